// Reads a video file's AV1 picture stream from IVF (our own reader, dav1d for the frames) as RGBA frames on a clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/ivf_reader.h"

struct Dav1dContext;
struct Dav1dPicture;
struct Dav1dData;

namespace er {

class VideoDecoder {
 public:
  // Frames wider than this are scaled down as they are converted.
  static constexpr int kMaxWidth = 1280;

  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens the file and decodes its first frame; on failure says why.
  bool open(const std::string& path, bool loop, std::string& why);
  int width() const { return outW_; }
  int height() const { return outH_; }
  // Moves the clock on; true when the frame to show has changed (the first frame counts once).
  bool advance(double seconds);
  // The frame to show now, width * height RGBA pixels.
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }
  // Past the last frame of a video that does not loop.
  bool finished() const { return finished_; }
  double clock() const { return clock_; }

 private:
  bool readFrame();  // the next decoded picture into picture_; false at the end or on a broken stream
  double framePts() const;
  bool convert(std::string* why = nullptr);
  bool rewind();
  void close();

  IvfReader ivf_;
  Dav1dContext* dav1d_ = nullptr;
  std::unique_ptr<Dav1dPicture> picture_;
  std::unique_ptr<Dav1dData> data_;  // what the decoder has not taken yet of the frame last read
  std::size_t next_ = 0;             // the next IVF frame to send
  double startPts_ = 0, frameLength_ = 0;
  int outW_ = 0, outH_ = 0;
  bool loop_ = false, pending_ = false, finished_ = false, fresh_ = false;
  double clock_ = 0, loopOffset_ = 0, lastPts_ = 0;
  std::vector<std::uint8_t> planes_;  // the picture's Y, U and V planes packed as SDL's IYUV
  std::vector<std::uint8_t> full_;    // RGBA at the picture's size, when it is scaled down
  std::vector<std::uint8_t> rgba_;
};

}  // namespace er
