// Reads an IVF file (the plain container of AV1 and VP9 streams): its header and the index of its frames.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace er {

class IvfReader {
 public:
  struct Frame {
    std::size_t offset = 0, size = 0;  // of the frame's data in the file
    std::int64_t pts = 0;              // in ticks of the time base
  };

  // Reads the whole file and checks every frame's size against it; on failure says why.
  bool open(const std::string& path, std::string& why);
  // The same from bytes already in memory.
  bool parse(std::string bytes, std::string& why);

  std::string_view fourcc() const { return fourcc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Seconds of one tick of the time stamps.
  double tick() const { return tick_; }
  const std::vector<Frame>& frames() const { return frames_; }
  std::string_view data(const Frame& f) const { return std::string_view(bytes_).substr(f.offset, f.size); }

 private:
  std::string bytes_;
  std::string fourcc_;
  int width_ = 0, height_ = 0;
  double tick_ = 0;
  std::vector<Frame> frames_;
};

}  // namespace er
