// Reads a video file's picture stream through FFmpeg (libavformat, libavcodec, libswscale) as RGBA frames on a clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace er {

class VideoDecoder {
 public:
  // Frames wider than this are scaled down as they are converted.
  static constexpr int kMaxWidth = 1280;

  VideoDecoder() = default;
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
  bool readFrame();  // the next decoded frame into frame_; false at the end
  double framePts() const;
  void convert();
  bool rewind();
  void close();

  AVFormatContext* fmt_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* sws_ = nullptr;
  int stream_ = -1;
  double timeBase_ = 0, startPts_ = 0;
  int outW_ = 0, outH_ = 0;
  bool loop_ = false, flushed_ = false, pending_ = false, finished_ = false, fresh_ = false;
  double clock_ = 0, loopOffset_ = 0, lastPts_ = 0;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace er
