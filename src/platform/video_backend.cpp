// The process-wide video backend slot.
#include "video_backend.h"

namespace er {

namespace {
std::unique_ptr<VideoBackend>& slot() {
  static std::unique_ptr<VideoBackend> b = std::make_unique<SilentVideo>();
  return b;
}
}  // namespace

VideoBackend& Video() { return *slot(); }
void SetVideoBackend(std::unique_ptr<VideoBackend> backend) {
  slot() = backend ? std::move(backend) : std::make_unique<SilentVideo>();
}

}  // namespace er
