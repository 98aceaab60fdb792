// Runs the window on its own Xvfb server on a small stage and checks its screenshots against the scene: the current
// view's picture fills its box, a faded image is drawn with its alpha, a missing picture shows a placeholder, a video
// shows on its surface until released, memo strokes follow the drag, texts and the disabled look are drawn.
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/view_graph.h"
#include "platform/window/draw_list.h"
#include "platform/window/screen_layout.h"
#include "support/game_test.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using Rgb = std::array<int, 3>;

struct Shot {
  SDL_Surface* s = nullptr;
  ScreenLayout layout;
  ~Shot() {
    if (s) SDL_FreeSurface(s);
  }
  Rgb at(Vec2 scene) const {
    const Vec2 p = layout.toPixels(scene);
    const int x = std::clamp(int(p.x), 0, s->w - 1), y = std::clamp(int(p.y), 0, s->h - 1);
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {px[0], px[1], px[2]};
  }
};

bool Near(Rgb a, Rgb b, int tol) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > tol) return false;
  return true;
}
// The text inside single quotes of a shell word.
std::string Quote(const std::string& s) {
  std::string out;
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out;
}
std::string Str(Rgb c) {
  return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + ")";
}

class WindowScreensTest : public testing::GameTest {
 protected:
  static void SetUpTestSuite() {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) {
      skip_ = "Xvfb is not installed (package xvfb): the window's screenshots are not checked";
      return;
    }
    dir_ = fs::temp_directory_path() / ("er-window-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(fs::path(ER_SOURCE_DIR) / "tests/window/data", dir_ / "data", fs::copy_options::recursive);
    // data/video/flash.ivf is yellow for three seconds: the tour shows it a fraction of a second in.
    // A screenshot of the player's from an earlier run: the tour's F12 must not replace it.
    fs::create_directories(dir_ / "shots");
    std::ofstream(dir_ / "shots" / "screenshot3.png") << "earlier";
    // Xvfb picks a free display itself and writes its number (tests run in parallel, each with its own server).
    const fs::path display = dir_ / "display";
    std::ostringstream cmd;
    cmd << "Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> " << display << " 2> /dev/null & xvfb=$!; "
        << "for i in $(seq 100); do [ -s " << display << " ] && break; sleep 0.05; done; "
        << "DISPLAY=:$(cat " << display << ") SDL_AUDIODRIVER=dummy " << ER_WINDOW_EXE << " --data " << dir_ / "data"
        << " --script " << fs::path(ER_SOURCE_DIR) / "tests/window/tour.sim"
        << " --screenshot-dir " << dir_ / "shots"
        << " --trace " << dir_ / "trace.txt"
        << " --window 600x900 --language ja-JP > " << dir_ / "out.txt"
        << " 2>&1; "
        << "rc=$?; kill $xvfb; wait $xvfb 2> /dev/null; exit $rc";
    exitCode_ = std::system(("bash -c '" + Quote(cmd.str()) + "'").c_str());
  }
  static void TearDownTestSuite() {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    GameTest::SetUp();
    ASSERT_EQ(exitCode_, 0) << Read("out.txt");
    engine().setDataDir((dir_ / "data").string());
    LoadDataScene("WindowTour");
    Step();
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The view shown when each screenshot was taken, from the window's trace.
  std::map<std::string, std::string> ViewsOfShots() {
    std::map<std::string, std::string> out;
    std::istringstream in(Read("trace.txt"));
    std::string view;
    for (std::string line; std::getline(in, line);) {
      std::istringstream w(line);
      std::string time, kind, text;
      w >> time >> kind >> text;
      if (kind == "view") view = text;
      if (kind == "shot") out[text] = view;
    }
    return out;
  }
  std::unique_ptr<Shot> Load(const std::string& name) {
    auto shot = std::make_unique<Shot>();
    SDL_Surface* raw = IMG_Load((dir_ / "shots" / (name + ".png")).string().c_str());
    EXPECT_NE(raw, nullptr) << name << ": " << IMG_GetError();
    if (!raw) return nullptr;
    shot->s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    shot->layout.resize(shot->s->w, shot->s->h);
    return shot;
  }
  // Shows the view as the window did, so that boxes are where the screenshot has them.
  void Show(const std::string& view) { Find("ParentPanel")->localPosition = ViewGraph::PositionOf(view); }
  SceneRect Box(const std::string& name) {
    SceneObject* o = Find(name);
    return {o->worldPosition().x, o->worldPosition().y, o->size.x, o->size.y};
  }
  // Grid points of a box that no other object of the scene covers (shown or not, on the panel or the UI).
  std::vector<Vec2> FreePoints(const std::string& name) {
    const SceneRect box = Box(name);
    std::vector<SceneRect> others;
    ForEachObject(*engine().sceneRoot(), [&](SceneObject& o) {
      if (o.parent() && o.name() != name && o.name() != "ParentPanel" &&
          (o.image || o.label || o.button || o.canvas || o.isInputField))
        others.push_back({o.worldPosition().x, o.worldPosition().y, o.size.x + 40, o.size.y + 40});
    });
    std::vector<Vec2> pts;
    for (float x = box.cx - box.w / 2 + 30; x < box.cx + box.w / 2 - 20; x += 60)
      for (float y = box.cy - box.h / 2 + 30; y < box.cy + box.h / 2 - 20; y += 60) {
        const Vec2 p{x, y};
        if (std::none_of(others.begin(), others.end(), [&](const SceneRect& r) { return r.contains(p); }))
          pts.push_back(p);
      }
    return pts;
  }
  // The share of the points whose pixel is near the colour.
  static double Share(const Shot& s, const std::vector<Vec2>& pts, Rgb c, int tol) {
    int hit = 0;
    for (Vec2 p : pts) hit += Near(s.at(p), c, tol);
    return pts.empty() ? 0 : double(hit) / double(pts.size());
  }

  static inline std::string skip_;
  static inline fs::path dir_;
  static inline int exitCode_ = -1;
};

const Rgb kRed{200, 60, 50}, kBlue{40, 80, 180}, kMagenta{217, 26, 191}, kYellow{240, 220, 20}, kWhite{255, 255, 255};

TEST_F(WindowScreensTest, TheCurrentViewsPictureFillsItsBoxInEveryShot) {
  const auto views = ViewsOfShots();
  const std::map<std::string, std::pair<std::string, Rgb>> expected = {{"view_1_1", {"1_1", kRed}},
                                                                       {"view_1_2", {"1_2", kBlue}},
                                                                       {"view_1_3", {"1_3", kMagenta}},
                                                                       {"view_1_2_released", {"1_2", kBlue}},
                                                                       {"view_1_1_memo", {"1_1", kRed}}};
  for (auto& [shot, want] : expected) {
    SCOPED_TRACE(shot);
    ASSERT_EQ(views.count(shot), 1u) << "the trace has no shot " << shot;
    EXPECT_EQ(views.at(shot), want.first);
    auto s = Load(shot);
    ASSERT_TRUE(s);
    // The game area keeps the portrait shape inside the wider window.
    EXPECT_EQ(s->s->h, 900);
    EXPECT_NEAR(s->s->w, 900 * 9 / 16, 1);
    Show(want.first);
    const auto pts = FreePoints("View_" + want.first);
    ASSERT_GT(pts.size(), 100u);
    // A placeholder is crossed out by thin lines; a picture is all its colour.
    EXPECT_GE(Share(*s, pts, want.second, 12), want.second == kMagenta ? 0.9 : 0.99)
        << "colour at the view's centre " << Str(s->at({0, 100}));
  }
}

TEST_F(WindowScreensTest, F12SavesAfterTheScreenshotsAlreadyThereAndReplacesNone) {
  std::ifstream earlier(dir_ / "shots" / "screenshot3.png");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(earlier)), std::istreambuf_iterator<char>()), "earlier");
  auto shot = Load("screenshot4");
  ASSERT_TRUE(shot);
  EXPECT_GT(shot->s->w, 100);
  EXPECT_FALSE(fs::exists(dir_ / "shots" / "screenshot5.png")) << "one file for one press held two frames";
  EXPECT_FALSE(fs::exists(dir_ / "shots" / "screenshot1.png"));
}

TEST_F(WindowScreensTest, AFadedImageIsDrawnWithItsAlpha) {
  auto s = Load("view_1_1");
  ASSERT_TRUE(s);
  Show("1_1");
  const SceneRect sq = Box("FadedSquare");
  // Half of the green square over the red wall.
  const Rgb blend{(0 + kRed[0]) / 2, (255 + kRed[1]) / 2, (0 + kRed[2]) / 2};
  for (Vec2 p : {Vec2{sq.cx, sq.cy}, Vec2{sq.cx - 100, sq.cy + 100}, Vec2{sq.cx + 100, sq.cy - 100}})
    EXPECT_TRUE(Near(s->at(p), blend, 10)) << Str(s->at(p)) << " expected " << Str(blend);
}

TEST_F(WindowScreensTest, AVideoShowsOnItsSurfaceUntilReleased) {
  Show("1_2");
  const SceneRect v = Box("VideoSurface");
  auto playing = Load("view_1_2");
  auto released = Load("view_1_2_released");
  ASSERT_TRUE(playing && released);
  EXPECT_TRUE(Near(playing->at({v.cx, v.cy}), kYellow, 30)) << Str(playing->at({v.cx, v.cy}));
  EXPECT_TRUE(Near(released->at({v.cx, v.cy}), kWhite, 6)) << "the surface shows its own picture again";
}

TEST_F(WindowScreensTest, MemoStrokesFollowTheDragAndTextsAreDrawn) {
  auto s = Load("view_1_1_memo");
  ASSERT_TRUE(s);
  Show("1_1");
  int ink = 0, paper = 0;
  for (float x = -380; x <= 380; x += 20) {
    const Rgb on = s->at({x, -760}), off = s->at({x, -680});
    ink += on[0] < 80 && on[1] < 80 && on[2] < 90;
    paper += Near(off, {242, 237, 217}, 8);
  }
  EXPECT_EQ(ink, 39) << "the stroke runs along the drag";
  EXPECT_EQ(paper, 39) << "and nowhere else";
  // Texts: light pixels of the greeting on the red wall, dark pixels of the typed name in its white field.
  auto count = [&](const SceneRect& r, auto pred) {
    int n = 0;
    for (float x = r.cx - r.w / 2; x < r.cx + r.w / 2; x += 4)
      for (float y = r.cy - r.h / 2; y < r.cy + r.h / 2; y += 4) n += pred(s->at({x, y}));
    return n;
  };
  EXPECT_GT(count(Box("Greeting"), [](Rgb c) { return c[1] > 200 && c[2] > 200; }), 200);
  EXPECT_GT(count(Box("NameField"), [](Rgb c) { return c[0] < 100; }), 20);
}

TEST_F(WindowScreensTest, ADisabledButtonIsDimmed) {
  auto s = Load("view_1_1");
  ASSERT_TRUE(s);
  const SceneRect b = Box("OffButton");
  // White tinted to 0.78 at half alpha over the dark top bar.
  const Rgb bar{31, 26, 26};
  const Rgb want{(199 + bar[0]) / 2, (199 + bar[1]) / 2, (199 + bar[2]) / 2};
  EXPECT_TRUE(Near(s->at({b.cx, b.cy}), want, 10)) << Str(s->at({b.cx, b.cy}));
}

TEST_F(WindowScreensTest, MissingAndBrokenPicturesAreReportedByFileAndObject) {
  const std::string out = Read("out.txt");
  EXPECT_NE(out.find("image 'art/gone.png' of object 'ParentPanel/View_1_3' cannot be loaded"), std::string::npos)
      << out;
  EXPECT_NE(out.find("image 'art/broken.png' of object 'ParentPanel/View_1_3/Poster' cannot be loaded"),
            std::string::npos);
  auto s = Load("view_1_3");
  ASSERT_TRUE(s);
  Show("1_3");
  const SceneRect p = Box("Poster");
  EXPECT_TRUE(Near(s->at({p.cx + 60, p.cy + 20}), kMagenta, 12)) << "the broken poster has its placeholder too";
}

// Nothing changes: at most the caret's blink is drawn; a video plays: its new frames are drawn.
TEST_F(WindowScreensTest, AFrameIsDrawnWhenSomethingChangedAndNotOtherwise) {
  const std::string out = Read("out.txt");
  std::vector<int> drawn;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(" frames, ");
    if (line.rfind("idle: ", 0) == 0 && at != std::string::npos) drawn.push_back(std::stoi(line.substr(at + 9)));
  }
  ASSERT_EQ(drawn.size(), 2u) << out;
  EXPECT_LE(drawn[0], 1) << "an unchanged view is not drawn again";
  EXPECT_GE(drawn[1], 3) << "a playing video's frames are drawn";
}

}  // namespace
}  // namespace er
