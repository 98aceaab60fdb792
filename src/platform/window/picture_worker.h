// Pictures decoded and rasterised away from the drawing thread; finished surfaces are handed back on the main loop.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace er {

struct PictureJob {
  std::string key;   // the texture cache's key: one job per key at a time
  std::string path;  // the file on disk
  int w = 0, h = 0;  // the pixel size a vector picture is rasterised to
  bool vector = false;
};

// Where a trimmed picture's pixels lie within the whole picture, whose transparent border was cut off.
struct PictureTrim {
  SDL_Rect part{0, 0, 0, 0};
  int fullW = 0, fullH = 0;  // 0: not trimmed
  bool trimmed() const { return fullW > 0; }
};

struct PictureResult {
  std::string key;
  SDL_Surface* surface = nullptr;  // owned by the taker; null when the file could not be read
  std::string why;                 // why it could not
  PictureTrim trim;
};

// Reads a picture file: SVG rasterised to the size, anything else decoded as it is. Safe on any thread.
SDL_Surface* ReadPicture(const std::string& path, int w, int h, bool vector, std::string& why);
// Many pictures are overlays as large as a view with a small drawing on them: their transparent border is cut
// off (keeping one clear pixel, so edges filter as before) when that saves at least a quarter of the pixels.
// Replaces the surface with the trimmed one. Safe on any thread.
PictureTrim TrimTransparentBorder(SDL_Surface*& surface);

// One background thread works through the queue, the pictures asked for on screen before those asked for ahead.
// With no thread (a build without threads, such as the browser's), take() does the jobs itself on the main loop,
// a slice at a time.
class PictureWorker {
 public:
  explicit PictureWorker(bool threaded = true);
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  // Queues a job unless one for its key is queued or running; `urgent` puts it (or moves its queued twin)
  // ahead of everything asked for ahead of time.
  void submit(PictureJob job, bool urgent);
  // Asked for and not yet taken (main loop).
  bool pending(const std::string& key) const { return pending_.count(key) > 0; }
  std::size_t pendingCount() const { return pending_.size(); }
  // Nothing queued or being worked on (the finished may still wait to be taken).
  bool idle();
  // The finished jobs, in the order they finished (main loop). Without a thread, first works on the queue
  // for up to `sliceMs` milliseconds (at least one job).
  std::vector<PictureResult> take(double sliceMs = 4);
  // Waits until the job of the key has finished (a screenshot must show every picture); false when it was
  // never asked for.
  bool finish(const std::string& key);

 private:
  void loop();
  static PictureResult run(const PictureJob& job);

  bool threaded_;
  std::set<std::string> pending_;  // main loop only
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<PictureJob> queue_;
  std::vector<PictureResult> finished_;
  std::string running_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace er
