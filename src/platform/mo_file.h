// A compiled gettext catalogue (MO file) read from bytes: every offset and length is checked against the size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace er {

class MoFile {
 public:
  // One message as msgfmt stores it: the original is "msgctxt\x04msgid" (or a bare msgid), a plural original
  // continues with "\0msgid_plural", and a plural translation holds its forms separated by "\0".
  struct Message {
    std::string_view original, translation;
  };

  // Takes the file's bytes; on bytes that are not a well-formed catalogue, ok() is false and why() says what is wrong.
  explicit MoFile(std::string bytes);
  MoFile(const MoFile&) = delete;
  MoFile& operator=(const MoFile&) = delete;

  bool ok() const { return why_.empty(); }
  const std::string& why() const { return why_; }
  // Messages in the file's order (msgfmt sorts them by original); the header is the one with an empty original.
  const std::vector<Message>& messages() const { return messages_; }
  // The translation of the empty original: "Name: value" lines.
  std::string_view header() const { return header_; }
  // One field of the header ("" when absent), without the line's end.
  std::string_view headerField(std::string_view name) const;

 private:
  bool parse();
  bool fail(std::string why);

  std::string bytes_;
  std::string why_;
  std::vector<Message> messages_;
  std::string_view header_;
};

}  // namespace er
