// IVF: a 32-byte header ("DKIF", version 0, header size, fourcc, width, height, time base rate and scale, frame
// count), then frames of a 12-byte header (size, 64-bit time stamp) and their data, all little-endian.
#include "platform/window/ivf_reader.h"

#include <fstream>
#include <iterator>

namespace er {

namespace {
// Loads a whole IVF file into memory and indexes its frames as offsets and sizes into the kept
// bytes. open reads the file and hands it to parse, which checks the header and then steps from
// one frame header to the next until the bytes end. A failure returns false with the reason in
// why, but may leave some fields and frames already filled, so the results count only after true.
constexpr std::size_t kFileHeader = 32, kFrameHeader = 12;

// Starts from the highest byte: 0x34 0x12 gives 0x1234. The cast keeps bytes above 127 from being
// sign-extended. The caller must have checked that the range lies inside b.
std::uint64_t little(std::string_view b, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + std::size_t(i)]);
  return v;
}
}  // namespace

bool IvfReader::open(const std::string& path, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be opened";
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    why = "cannot be read";
    return false;
  }
  return parse(std::move(bytes), why);
}

bool IvfReader::parse(std::string bytes, std::string& why) {
  bytes_ = std::move(bytes);
  frames_.clear();
  // Views the member, since the parameter has been moved from.
  const std::string_view b = bytes_;
  if (b.size() < kFileHeader || b.substr(0, 4) != "DKIF") {
    why = "not an IVF file";
    return false;
  }
  const std::uint64_t version = little(b, 4, 2), headerSize = little(b, 6, 2);
  if (version != 0) {
    why = "IVF version " + std::to_string(version) + " is not known";
    return false;
  }
  if (headerSize < kFileHeader || headerSize > b.size()) {
    why = "its IVF header size (" + std::to_string(headerSize) + ") does not fit the file";
    return false;
  }
  fourcc_ = std::string(b.substr(8, 4));
  width_ = int(little(b, 12, 2));
  height_ = int(little(b, 14, 2));
  const std::uint64_t rate = little(b, 16, 4), scale = little(b, 20, 4);
  if (rate == 0 || scale == 0) {
    why = "its time base (" + std::to_string(scale) + "/" + std::to_string(rate) + ") is not a time";
    return false;
  }
  // A rate of 30 and a scale of 1 make a tick of 1/30 second.
  tick_ = double(scale) / double(rate);
  // Frames start after the header size the file states, which may be more than 32.
  std::size_t at = headerSize;
  while (at < b.size()) {
    if (b.size() - at < kFrameHeader) {
      why = "frame " + std::to_string(frames_.size()) + " is cut off in its header";
      return false;
    }
    const std::uint64_t size = little(b, at, 4);
    const std::int64_t pts = std::int64_t(little(b, at + 4, 8));
    at += kFrameHeader;
    // Comparing with the bytes left keeps at within the file, so the subtractions here and in the
    // loop cannot wrap below zero.
    if (size == 0 || size > b.size() - at) {
      why = "frame " + std::to_string(frames_.size()) + " claims " + std::to_string(size) + " bytes, " +
            std::to_string(b.size() - at) + " are left";
      return false;
    }
    frames_.push_back({at, std::size_t(size), pts});
    at += size;
  }
  if (frames_.empty()) {
    why = "no frames";
    return false;
  }
  return true;
}

}  // namespace er
