// The picture worker: jobs done off the calling thread and handed back only through take(), on-screen pictures
// before those asked for ahead, one job per key, and the browser's way without a thread.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "platform/window/picture_worker.h"

namespace er {
namespace {

// Feeds picture files to a PictureWorker as keyed jobs and checks what comes back, in which order
// and how often. Jobs go in through submit(), whose flag marks a picture wanted on screen, and
// results leave through take(); the test then owns their surfaces and releases them with Free().
// The first two tests wait for the worker by polling or with finish(). The last one builds it with
// false, so the work happens inside take() and the order can be checked exactly.
const std::string kArt = std::string(ER_SOURCE_DIR) + "/tests/window/data/art/";

PictureJob Job(const std::string& key, const std::string& file, int size = 64) {
  // The length test comes first because size() - 4 would wrap round on a shorter name and substr
  // would throw.
  return PictureJob{key, kArt + file, size, size, file.size() > 4 && file.substr(file.size() - 4) == ".svg"};
}

// Takes until the key's result is there (at most two seconds).
std::vector<PictureResult> TakeUntil(PictureWorker& w, const std::string& key) {
  std::vector<PictureResult> all;
  // Relies on a key staying pending until take() has handed over its result. Results of other keys
  // met on the way are returned too, and a timeout returns what came so far, so the caller must
  // check the count.
  for (int i = 0; i < 400 && w.pending(key); ++i) {
    for (PictureResult& r : w.take()) all.push_back(std::move(r));
    if (w.pending(key)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return all;
}

void Free(std::vector<PictureResult>& rs) {
  for (PictureResult& r : rs)
    if (r.surface) SDL_FreeSurface(r.surface);
}

TEST(PictureWorker, ResultsComeOnlyThroughTakeWithTheirSizeOrTheirReason) {
  PictureWorker w;
  w.submit(Job("blue", "blue_wall.svg", 96), true);
  w.submit(Job("red", "red_wall.png"), false);
  w.submit(Job("bad", "broken.png"), false);
  w.submit(Job("gone", "gone.png"), false);
  EXPECT_EQ(w.pendingCount(), 4u);
  std::vector<PictureResult> got = TakeUntil(w, "gone");
  // If blue already came with the first wait it is no longer pending, and this adds nothing.
  for (PictureResult& r : TakeUntil(w, "blue")) got.push_back(std::move(r));
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(w.pendingCount(), 0u);
  std::map<std::string, const PictureResult*> by;
  // The map points into got, so got must not grow or be freed before the last check.
  for (const PictureResult& r : got) by[r.key] = &r;
  ASSERT_TRUE(by["blue"]->surface);
  EXPECT_EQ(std::max(by["blue"]->surface->w, by["blue"]->surface->h), 96)
      << "a vector picture is rasterised to the size asked, in its own proportions";
  ASSERT_TRUE(by["red"]->surface);
  EXPECT_EQ(by["red"]->surface->w, 64) << "a PNG keeps its own size";
  EXPECT_EQ(by["bad"]->surface, nullptr);
  EXPECT_NE(by["bad"]->why.find("not a readable picture"), std::string::npos) << by["bad"]->why;
  EXPECT_NE(by["gone"]->why.find("no such file"), std::string::npos) << by["gone"]->why;
  Free(got);
}

TEST(PictureWorker, AKeyIsWorkedOnceAndFinishWaitsForIt) {
  PictureWorker w;
  for (int i = 0; i < 3; ++i) w.submit(Job("blue", "blue_wall.svg"), i == 2);
  EXPECT_EQ(w.pendingCount(), 1u);
  EXPECT_TRUE(w.finish("blue"));
  std::vector<PictureResult> got = w.take();
  ASSERT_EQ(got.size(), 1u) << "one result for the three asks";
  EXPECT_FALSE(w.pending("blue"));
  EXPECT_FALSE(w.finish("blue")) << "nothing left to wait for";
  Free(got);
}

TEST(PictureWorker, WithoutAThreadTheMainLoopWorksOnScreenPicturesFirstInSlices) {
  PictureWorker w(false);
  w.submit(Job("ahead1", "red_wall.png"), false);
  w.submit(Job("ahead2", "blue_wall.svg"), false);
  w.submit(Job("now", "blue_wall.svg", 32), true);
  w.submit(Job("ahead1", "red_wall.png"), true);  // now asked for on screen as well: it moves to the front
  // The queue is now ahead1, now, ahead2: the latest on-screen ask goes before the earlier one.
  std::vector<PictureResult> first = w.take(0);
  ASSERT_EQ(first.size(), 1u) << "a spent slice still does one job";
  EXPECT_EQ(first[0].key, "ahead1");
  std::vector<PictureResult> second = w.take(0);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].key, "now");
  std::vector<PictureResult> rest = w.take(1000);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].key, "ahead2");
  EXPECT_EQ(w.pendingCount(), 0u);
  Free(first);
  Free(second);
  Free(rest);
}

}  // namespace
}  // namespace er
