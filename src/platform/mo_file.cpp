// The MO layout as the gettext manual gives it: a magic number that also tells the byte order, a revision, the
// message count, and two tables of (length, offset) pairs for the originals and the translations.
#include "mo_file.h"

#include <cstring>

namespace er {

namespace {
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kHeaderSize = 28;  // magic, revision, count, two table offsets, hash size and offset

std::uint32_t swap(std::uint32_t v) { return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24); }
}  // namespace

MoFile::MoFile(std::string bytes) : bytes_(std::move(bytes)) {
  if (!parse()) messages_.clear();
}

bool MoFile::fail(std::string why) {
  why_ = std::move(why);
  return false;
}

bool MoFile::parse() {
  const std::uint64_t size = bytes_.size();
  if (size < kHeaderSize) return fail("too short for a catalogue header (" + std::to_string(size) + " bytes)");
  bool swapped = false;
  auto word = [&](std::uint64_t at) {
    std::uint32_t v;
    std::memcpy(&v, bytes_.data() + at, 4);
    return swapped ? swap(v) : v;
  };
  const std::uint32_t magic = word(0);
  if (magic == kMagicSwapped) swapped = true;
  else if (magic != kMagic) return fail("not a compiled catalogue (no MO magic number)");
  // Revision 1 only adds strings for system-dependent formats, which the fixed tables still carry for us.
  const std::uint32_t revision = word(4);
  if ((revision >> 16) > 1) return fail("unknown catalogue revision " + std::to_string(revision >> 16));
  const std::uint64_t count = word(8), originals = word(12), translations = word(16);
  for (std::uint64_t table : {originals, translations})
    if (table > size || count * 8 > size - table)
      return fail("its message table (" + std::to_string(count) + " messages at byte " + std::to_string(table) +
                  ") runs past the end of the file (" + std::to_string(size) + " bytes)");
  auto string = [&](std::uint64_t entry, std::string_view& out) {
    const std::uint64_t length = word(entry), offset = word(entry + 4);
    // msgfmt writes a NUL after every string; it must be inside the file too.
    if (offset > size || length >= size - offset) return false;
    out = std::string_view(bytes_.data() + offset, length);
    return true;
  };
  messages_.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    Message m;
    if (!string(originals + i * 8, m.original) || !string(translations + i * 8, m.translation))
      return fail("message " + std::to_string(i) + " points past the end of the file");
    if (m.original.empty() && header_.empty()) header_ = m.translation;
    messages_.push_back(m);
  }
  return true;
}

std::string_view MoFile::headerField(std::string_view name) const {
  std::string_view rest = header_;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      line.remove_prefix(name.size() + 1);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      return line;
    }
  }
  return {};
}

}  // namespace er
