// Frame-by-frame decoding: the IVF frames go to dav1d on the main loop (one thread, no frame delay, so nothing
// runs beside the game), and a picture is converted to RGBA by SDL once its time has come on the clock.
#include "platform/window/video_decoder.h"

#include <SDL.h>
#include <dav1d/dav1d.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace er {

namespace {
void quiet(void*, const char*, va_list) {}  // failures come back as return codes and are reported with the file

std::string layoutName(const Dav1dPictureParameters& p) {
  static const char* const names[] = {"monochrome", "4:2:0", "4:2:2", "4:4:4"};
  return std::string(names[std::clamp(int(p.layout), 0, 3)]) + " " + std::to_string(p.bpc) + "-bit";
}

// The conversion matrix and range the stream's sequence header asks for; BT.601 studio range when it says nothing.
SDL_YUV_CONVERSION_MODE conversionOf(const Dav1dPicture& p) {
  if (p.seq_hdr && p.seq_hdr->color_range) return SDL_YUV_CONVERSION_JPEG;
  if (p.seq_hdr && p.seq_hdr->mtrx == DAV1D_MC_BT709) return SDL_YUV_CONVERSION_BT709;
  return SDL_YUV_CONVERSION_BT601;
}
}  // namespace

VideoDecoder::VideoDecoder() : picture_(std::make_unique<Dav1dPicture>()), data_(std::make_unique<Dav1dData>()) {
  *picture_ = {};
  *data_ = {};
}

VideoDecoder::~VideoDecoder() { close(); }

void VideoDecoder::close() {
  dav1d_picture_unref(picture_.get());
  dav1d_data_unref(data_.get());
  if (dav1d_) dav1d_close(&dav1d_);
}

bool VideoDecoder::open(const std::string& path, bool loop, std::string& why) {
  close();
  loop_ = loop;
  finished_ = pending_ = fresh_ = false;
  next_ = 0;
  loopOffset_ = lastPts_ = 0;
  if (!ivf_.open(path, why)) return false;
  if (ivf_.fourcc() != "AV01") {
    why = "the video is \"" + std::string(ivf_.fourcc()) + "\", not AV1";
    return false;
  }
  Dav1dSettings s;
  dav1d_default_settings(&s);
  s.n_threads = 1;
  s.max_frame_delay = 1;
  s.logger.callback = quiet;
  if (dav1d_open(&dav1d_, &s) < 0) {
    why = "the AV1 decoder cannot be opened";
    return false;
  }
  const auto& frames = ivf_.frames();
  startPts_ = double(frames.front().pts) * ivf_.tick();
  frameLength_ = frames.size() > 1 ? double(frames[1].pts - frames[0].pts) * ivf_.tick() : 0;
  if (frameLength_ <= 0) frameLength_ = 1.0 / 30;
  if (!readFrame()) {
    why = "no picture could be decoded";
    return false;
  }
  const Dav1dPictureParameters& p = picture_->p;
  if (p.w <= 0 || p.h <= 0) {
    why = "the video has no picture size";
    return false;
  }
  outW_ = std::min(p.w, kMaxWidth);
  outH_ = std::max(1, p.h * outW_ / p.w);
  rgba_.assign(std::size_t(outW_) * outH_ * 4, 0);
  if (!convert(&why)) return false;
  pending_ = false;
  fresh_ = true;
  clock_ = 0;
  return true;
}

double VideoDecoder::framePts() const { return double(picture_->m.timestamp) * ivf_.tick() - startPts_ + loopOffset_; }

bool VideoDecoder::readFrame() {
  const auto& frames = ivf_.frames();
  while (true) {
    if (data_->sz == 0 && next_ < frames.size()) {
      const IvfReader::Frame& f = frames[next_++];
      std::uint8_t* buffer = dav1d_data_create(data_.get(), f.size);
      if (!buffer) return false;
      std::memcpy(buffer, ivf_.data(f).data(), f.size);
      data_->m.timestamp = f.pts;
    }
    // The decoder may take a frame in parts and hand a picture back in between (EAGAIN): the rest waits in data_.
    int sent = 0;
    if (data_->sz > 0) {
      sent = dav1d_send_data(dav1d_, data_.get());
      if (sent < 0 && sent != DAV1D_ERR(EAGAIN)) {
        dav1d_data_unref(data_.get());
        return false;  // a broken stream
      }
    }
    Dav1dPicture next = {};
    const int got = dav1d_get_picture(dav1d_, &next);
    if (got == 0) {
      dav1d_picture_unref(picture_.get());
      *picture_ = next;
      pending_ = true;
      lastPts_ = framePts();
      return true;
    }
    if (got != DAV1D_ERR(EAGAIN) || sent == DAV1D_ERR(EAGAIN)) return false;  // broken, or stuck on both sides
    if (data_->sz == 0 && next_ >= frames.size()) return false;               // the end
  }
}

bool VideoDecoder::convert(std::string* why) {
  const Dav1dPicture& pic = *picture_;
  const Dav1dPictureParameters& p = pic.p;
  if (p.layout != DAV1D_PIXEL_LAYOUT_I420 || p.bpc != 8) {
    if (why) *why = "its pictures are " + layoutName(p) + "; the game plays 8-bit 4:2:0";
    return false;
  }
  const int w = p.w, h = p.h, cw = (w + 1) / 2, ch = (h + 1) / 2;
  planes_.resize(std::size_t(w) * h + 2 * std::size_t(cw) * ch);
  std::uint8_t* out = planes_.data();
  auto pack = [&](const void* plane, std::ptrdiff_t stride, int rowBytes, int rows) {
    const auto* in = static_cast<const std::uint8_t*>(plane);
    for (int y = 0; y < rows; ++y, out += rowBytes) std::memcpy(out, in + y * stride, std::size_t(rowBytes));
  };
  pack(pic.data[0], pic.stride[0], w, h);
  pack(pic.data[1], pic.stride[1], cw, ch);
  pack(pic.data[2], pic.stride[1], cw, ch);
  SDL_SetYUVConversionMode(conversionOf(pic));
  const bool scaled = w != outW_ || h != outH_;
  if (scaled) full_.resize(std::size_t(w) * h * 4);
  std::uint8_t* rgba = scaled ? full_.data() : rgba_.data();
  if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_IYUV, planes_.data(), w, SDL_PIXELFORMAT_ABGR8888, rgba, w * 4) != 0) {
    if (why) *why = std::string("its pictures cannot be converted: ") + SDL_GetError();
    return false;
  }
  if (scaled) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(full_.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba_.data(), outW_, outH_, 32, outW_ * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool ok = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (!ok) {
      if (why) *why = std::string("its pictures cannot be scaled: ") + SDL_GetError();
      return false;
    }
  }
  return true;
}

bool VideoDecoder::rewind() {
  const double length = lastPts_ + frameLength_;
  dav1d_flush(dav1d_);
  dav1d_data_unref(data_.get());
  next_ = 0;
  loopOffset_ = length;
  return readFrame();
}

bool VideoDecoder::advance(double seconds) {
  if (!dav1d_ || finished_) return std::exchange(fresh_, false);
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
