// The worker's queue, its thread and the picture reader it runs.
#include "platform/window/picture_worker.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace er {

// Picture files become trimmed SDL surfaces, away from the main loop when there is a thread. A job
// goes from submit() through queue_ to run(), which reads and trims, then waits in finished_ until
// take() hands it over. mutex_ guards queue_, running_, finished_ and stop_ against the thread,
// while pending_ is left to the calling side and needs no lock. A key stays in pending_ from
// submit() until take(), which keeps a second job for it out.
SDL_Surface* ReadPicture(const std::string& path, int w, int h, bool vector, std::string& why) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    why = "no such file " + path;
    return nullptr;
  }
  SDL_Surface* s = vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  // SDL keeps its error text per thread, so this is the reader's own.
  if (!s) why = std::string("not a readable picture (") + IMG_GetError() + ")";
  return s;
}

PictureTrim TrimTransparentBorder(SDL_Surface*& s) {
  PictureTrim t;
  // Pixels are read below as whole Uint32 values, so other depths, surfaces without alpha and ones
  // that need locking are left as they are.
  if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask || SDL_MUSTLOCK(s)) return t;
  const Uint32 amask = s->format->Amask;
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
    int first = -1, last = -1;
    for (int x = 0; x < s->w; ++x)
      if (row[x] & amask) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) {
    x0 = y0 = x1 = y1 = 0;  // nothing drawn at all: one clear pixel is enough
  } else {
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(s->w - 1, x1 + 1), y1 = std::min(s->h - 1, y1 + 1);
  }
  const SDL_Rect part{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  // Of a 100x100 picture, a 75x100 part gives 30000 against 30000 and is cut; 76x100 gives 30400
  // and is left whole. 64 bits keep the products of large pictures from overflowing.
  if (std::int64_t(part.w) * part.h * 4 > std::int64_t(s->w) * s->h * 3) return t;
  SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, s->format->format);
  if (!cut) return t;
  // A blending blit onto the clear target would change colours and alpha; this mode copies the
  // pixels as they are.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  SDL_Rect src = part;
  SDL_BlitSurface(s, &src, cut, nullptr);
  t = PictureTrim{part, s->w, s->h};
  SDL_FreeSurface(s);
  s = cut;
  return t;
}

PictureWorker::PictureWorker(bool threaded) : threaded_(threaded) {
  if (threaded_) thread_ = std::thread([this] { loop(); });
}

PictureWorker::~PictureWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // A job already running still puts its result into finished_, so the surfaces are freed only
  // after the join.
  if (thread_.joinable()) thread_.join();
  for (PictureResult& r : finished_)
    if (r.surface) SDL_FreeSurface(r.surface);
}

PictureResult PictureWorker::run(const PictureJob& job) {
  PictureResult r{job.key, nullptr, {}, {}};
  r.surface = ReadPicture(job.path, job.w, job.h, job.vector, r.why);
  r.trim = TrimTransparentBorder(r.surface);
  return r;
}

void PictureWorker::submit(PictureJob job, bool urgent) {
  const bool known = pending_.count(job.key) > 0;
  std::lock_guard lock(mutex_);
  if (known) {
    if (!urgent) return;
    // Asked for on screen now: a queued twin moves to the front; a running or finished one is left as it is.
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const PictureJob& j) { return j.key == job.key; });
    if (it == queue_.end() || it == queue_.begin()) return;
    PictureJob moved = std::move(*it);
    queue_.erase(it);
    queue_.push_front(std::move(moved));
    return;
  }
  pending_.insert(job.key);
  if (urgent) queue_.push_front(std::move(job));
  else queue_.push_back(std::move(job));
  wake_.notify_one();
}

void PictureWorker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    PictureJob job = std::move(queue_.front());
    queue_.pop_front();
    running_ = job.key;
    // The slow read runs unlocked so submit() and take() are not held up; running_ tells finish()
    // and idle() about the job meanwhile.
    lock.unlock();
    PictureResult r = run(job);
    lock.lock();
    // Cleared under the same lock as the push, so finish() cannot see the job as neither running
    // nor finished.
    running_.clear();
    finished_.push_back(std::move(r));
    done_.notify_all();
  }
}

std::vector<PictureResult> PictureWorker::take(double sliceMs) {
  std::vector<PictureResult> out;
  if (!threaded_) {
    // The main loop does the work itself, one job after another until its slice is spent.
    const auto start = std::chrono::steady_clock::now();
    while (!queue_.empty()) {
      PictureJob job = std::move(queue_.front());
      queue_.pop_front();
      finished_.push_back(run(job));
      // The time is checked after a job, so one runs even with a slice of 0.
      if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= sliceMs) break;
    }
  }
  {
    std::lock_guard lock(mutex_);
    out.swap(finished_);
  }
  for (const PictureResult& r : out) pending_.erase(r.key);
  return out;
}

bool PictureWorker::idle() {
  std::lock_guard lock(mutex_);
  return queue_.empty() && running_.empty();
}

bool PictureWorker::finish(const std::string& key) {
  if (!pending_.count(key)) return false;
  std::unique_lock lock(mutex_);
  auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const PictureJob& j) { return j.key == key; });
  if (queued != queue_.end()) {
    // Not started yet: quicker to do it here than to wait behind the others.
    PictureJob job = std::move(*queued);
    queue_.erase(queued);
    lock.unlock();
    PictureResult r = run(job);
    lock.lock();
    finished_.push_back(std::move(r));
    return true;
  }
  // Pending but not queued means running or already finished; if finished, the wait returns at
  // once. The result still has to be collected with take().
  done_.wait(lock, [&] { return running_ != key; });
  return true;
}

}  // namespace er
