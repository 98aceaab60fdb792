// The web build's video decoder until the clips' own decoder is built for wasm: every clip fails to open,
// and the window shows the failed-video placeholder where the clip would play.
#include "platform/window/video_decoder.h"

namespace er {

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(const std::string& path, bool, std::string& why) {
  why = path + ": this build has no video decoder";
  return false;
}

bool VideoDecoder::advance(double) { return false; }

}  // namespace er
