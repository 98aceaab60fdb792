// Writes small test videos of solid colours with libavcodec's MPEG-4 encoder, so tests need no video files.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <array>
#include <string>
#include <vector>

namespace er::testing {

// Turns a list of colours with frame counts into a Matroska file: the function opens muxer and
// encoder, fills one YUV frame per picture and passes the packets on after each. Frame times run
// on through the parts, so a part starts where the one before it ended. A failure in opening the
// encoder or the output is kept as text, which skips the encoding but still reaches the clean-up
// at the end.
struct VideoPart {
  std::array<int, 3> rgb;
  int frames;
};

// A Matroska file of the parts one after another at `fps`; "" on success, else what failed.
inline std::string WriteTestVideo(const std::string& path, const std::vector<VideoPart>& parts, int fps = 10,
                                  int w = 64, int h = 48) {
  AVFormatContext* oc = nullptr;
  if (avformat_alloc_output_context2(&oc, nullptr, "matroska", path.c_str()) < 0) return "no matroska muxer";
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!codec) return "no MPEG-4 encoder";
  AVStream* st = avformat_new_stream(oc, nullptr);
  AVCodecContext* cc = avcodec_alloc_context3(codec);
  cc->width = w;
  cc->height = h;
  cc->time_base = {1, fps};
  cc->framerate = {fps, 1};
  cc->pix_fmt = AV_PIX_FMT_YUV420P;
  cc->gop_size = 5;
  cc->bit_rate = 800000;
  // Must be set before the encoder opens: such a container wants the codec headers once in its own
  // header, not in the packets.
  if (oc->oformat->flags & AVFMT_GLOBALHEADER) cc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  std::string err;
  if (avcodec_open2(cc, codec, nullptr) < 0) err = "encoder does not open";
  if (err.empty()) {
    avcodec_parameters_from_context(st->codecpar, cc);
    st->time_base = cc->time_base;
    if (avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(oc, nullptr) < 0) err = "cannot write " + path;
  }
  AVFrame* f = av_frame_alloc();
  AVPacket* pkt = av_packet_alloc();
  auto drain = [&] {
    while (avcodec_receive_packet(cc, pkt) == 0) {
      // Writing the file header may change the stream's time base: with 1/1000, frame 3 at 10 a
      // second becomes 300.
      av_packet_rescale_ts(pkt, cc->time_base, st->time_base);
      pkt->stream_index = st->index;
      av_interleaved_write_frame(oc, pkt);
    }
  };
  if (err.empty()) {
    f->format = cc->pix_fmt;
    f->width = w;
    f->height = h;
    av_frame_get_buffer(f, 0);
    int pts = 0;
    for (const VideoPart& p : parts) {
      const double r = p.rgb[0], g = p.rgb[1], b = p.rgb[2];
      // RGB to video-range YUV: 240, 220, 20 gives Y 190, U 37, V 150.
      const int Y = int(16 + 0.257 * r + 0.504 * g + 0.098 * b), U = int(128 - 0.148 * r - 0.291 * g + 0.439 * b),
                V = int(128 + 0.439 * r - 0.368 * g - 0.071 * b);
      for (int i = 0; i < p.frames; ++i) {
        // The encoder may still hold the last frame's buffer; if so, this gives the frame a new
        // one to paint on.
        av_frame_make_writable(f);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) f->data[0][y * f->linesize[0] + x] = std::uint8_t(Y);
        for (int y = 0; y < h / 2; ++y)
          for (int x = 0; x < w / 2; ++x) {
            f->data[1][y * f->linesize[1] + x] = std::uint8_t(U);
            f->data[2][y * f->linesize[2] + x] = std::uint8_t(V);
          }
        f->pts = pts++;
        avcodec_send_frame(cc, f);
        drain();
      }
    }
    // A null frame ends the input, so that packets the encoder held back come out before the
    // trailer.
    avcodec_send_frame(cc, nullptr);
    drain();
    av_write_trailer(oc);
  }
  av_packet_free(&pkt);
  av_frame_free(&f);
  avcodec_free_context(&cc);
  if (oc->pb) avio_closep(&oc->pb);
  avformat_free_context(oc);
  return err;
}

}  // namespace er::testing
