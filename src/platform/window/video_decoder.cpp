// Packet-by-packet decoding: a frame is converted once its time has come on the decoder's clock.
#include "platform/window/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

namespace er {

namespace {
std::string averr(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return buf;
}
}  // namespace

VideoDecoder::~VideoDecoder() { close(); }

void VideoDecoder::close() {
  if (sws_) sws_freeContext(sws_);
  if (frame_) av_frame_free(&frame_);
  if (packet_) av_packet_free(&packet_);
  if (codec_) avcodec_free_context(&codec_);
  if (fmt_) avformat_close_input(&fmt_);
  sws_ = nullptr;
}

bool VideoDecoder::open(const std::string& path, bool loop, std::string& why) {
  close();
  loop_ = loop;
  int rc = avformat_open_input(&fmt_, path.c_str(), nullptr, nullptr);
  if (rc < 0) {
    why = averr(rc);
    return false;
  }
  if ((rc = avformat_find_stream_info(fmt_, nullptr)) < 0) {
    why = averr(rc);
    return false;
  }
  const AVCodec* dec = nullptr;
  stream_ = av_find_best_stream(fmt_, AVMEDIA_TYPE_VIDEO, -1, -1, &dec, 0);
  if (stream_ < 0 || !dec) {
    why = "no video stream";
    return false;
  }
  AVStream* st = fmt_->streams[stream_];
  codec_ = avcodec_alloc_context3(dec);
  if (!codec_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0 || (rc = avcodec_open2(codec_, dec, nullptr)) < 0) {
    why = "the decoder cannot be opened" + (rc < 0 ? ": " + averr(rc) : std::string());
    return false;
  }
  timeBase_ = av_q2d(st->time_base);
  startPts_ = st->start_time == AV_NOPTS_VALUE ? 0 : double(st->start_time) * timeBase_;
  frame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (codec_->width <= 0 || codec_->height <= 0) {
    why = "the video has no picture size";
    return false;
  }
  outW_ = std::min(codec_->width, kMaxWidth);
  outH_ = std::max(1, codec_->height * outW_ / codec_->width);
  rgba_.assign(std::size_t(outW_) * outH_ * 4, 0);
  if (!readFrame()) {
    why = "no picture could be decoded";
    return false;
  }
  convert();
  pending_ = false;
  fresh_ = true;
  clock_ = 0;
  return true;
}

double VideoDecoder::framePts() const {
  const std::int64_t ts = frame_->best_effort_timestamp;
  return (ts == AV_NOPTS_VALUE ? 0 : double(ts) * timeBase_ - startPts_) + loopOffset_;
}

bool VideoDecoder::readFrame() {
  while (true) {
    int rc = avcodec_receive_frame(codec_, frame_);
    if (rc == 0) {
      pending_ = true;
      lastPts_ = framePts();
      return true;
    }
    if (rc != AVERROR(EAGAIN)) return false;  // the end, or a broken stream
    if (flushed_) return false;
    rc = av_read_frame(fmt_, packet_);
    if (rc < 0) {
      avcodec_send_packet(codec_, nullptr);  // drain the frames the decoder still holds
      flushed_ = true;
      continue;
    }
    if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
  }
}

void VideoDecoder::convert() {
  sws_ = sws_getCachedContext(sws_, frame_->width, frame_->height, AVPixelFormat(frame_->format), outW_, outH_,
                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!sws_) return;
  std::uint8_t* dst[4] = {rgba_.data(), nullptr, nullptr, nullptr};
  int stride[4] = {outW_ * 4, 0, 0, 0};
  sws_scale(sws_, frame_->data, frame_->linesize, 0, frame_->height, dst, stride);
}

bool VideoDecoder::rewind() {
  const double length = lastPts_ + (codec_->framerate.num ? av_q2d(av_inv_q(codec_->framerate)) : 1.0 / 30);
  if (av_seek_frame(fmt_, stream_, fmt_->streams[stream_]->start_time == AV_NOPTS_VALUE ? 0 : fmt_->streams[stream_]->start_time,
                    AVSEEK_FLAG_BACKWARD) < 0)
    return false;
  avcodec_flush_buffers(codec_);
  flushed_ = false;
  loopOffset_ = length;
  return readFrame();
}

bool VideoDecoder::advance(double seconds) {
  if (!fmt_ || finished_) return std::exchange(fresh_, false);
  clock_ += seconds;
  bool changed = std::exchange(fresh_, false);
  // Frames whose time has passed are skipped; the latest due one is shown.
  while (true) {
    if (!pending_ && !readFrame()) {
      if (!loop_ || !rewind()) {
        finished_ = true;
        break;
      }
    }
    if (framePts() > clock_) break;
    convert();
    pending_ = false;
    changed = true;
  }
  return changed;
}

}  // namespace er
