// What the window draws and where the pointer goes: screen culling, drawing order, the topmost target,
// panels that block, clicks from press and release, memo strokes and input fields.
#include "platform/window/draw_list.h"

#include <functional>

#include "platform/window/pointer_router.h"
#include "support/game_test.h"

namespace er {
namespace {

class DrawListTest : public testing::GameTest {
 protected:
  DrawList Build() { return DrawList::build({engine().sceneRoot(), engine().keepRoot()}); }
  std::vector<std::string> Names(const DrawList& l) {
    std::vector<std::string> out;
    for (auto& i : l.items()) out.push_back(i.obj->name());
    return out;
  }
  // A click handler that traces which object was clicked.
  void Listen(const std::string& name) {
    SceneObject* o = Find(name);
    auto note = [name] { Engine::get().trace().emit("clicked", name); };
    if (o->hitArea) o->hitArea->onClick.push_back(note);
    if (o->button) o->button->onClick.push_back(note);
  }
};

TEST_F(DrawListTest, KeepsShownObjectsOnTheScreenInDrawingOrder) {
  LoadSceneText(R"({"objects": [
    {"name": "Panel", "position": [2000, 0], "children": [
      {"name": "FarView", "size": [1080, 1440], "image": "a.png"},
      {"name": "Near", "position": [-2000, 0], "size": [100, 100], "image": "b.png"}]},
    {"name": "Edge", "position": [560, 0], "size": [100, 100], "image": "c.png"},
    {"name": "JustOff", "position": [600, 0], "size": [100, 100], "image": "c.png"},
    {"name": "Hidden", "active": false, "size": [100, 100], "image": "d.png", "children": [
      {"name": "UnderHidden", "size": [10, 10], "image": "e.png"}]},
    {"name": "Empty", "size": [100, 100]},
    {"name": "Text", "label": "hello"}
  ]})");
  // The panel's far view is off screen, its child near the centre is not; a hidden parent hides its subtree.
  EXPECT_EQ(Names(Build()), (std::vector<std::string>{"Near", "Edge", "Text"}));
}

TEST_F(DrawListTest, SignatureChangesWithWhatIsShownOnly) {
  LoadSceneText(R"({"objects": [
    {"name": "Pic", "size": [100, 100], "image": {"file": "", "color": [1, 0, 0, 1]}},
    {"name": "Off", "position": [3000, 0], "size": [100, 100], "image": "x.png"},
    {"name": "Words", "label": "a"}]})");
  const auto base = Build().signature();
  EXPECT_EQ(Build().signature(), base);
  Find("Off")->SetAlpha(0.5f);  // off screen: nothing drawn changes
  EXPECT_EQ(Build().signature(), base);
  Find("Pic")->SetAlpha(0.5f);
  const auto faded = Build().signature();
  EXPECT_NE(faded, base);
  Find("Words")->label->text = "b";
  EXPECT_NE(Build().signature(), faded);
}

// A frame is drawn again only when the signature changes: every change a player could see must change it, or the
// window would keep showing a stale frame; building again without a change must not.
TEST_F(DrawListTest, EveryVisibleKindOfChangeChangesTheSignature) {
  const std::string scene = R"({"objects": [
    {"name": "Pic", "position": [0, 300], "size": [200, 200], "image": "a.png", "children": [
      {"name": "Child", "active": false, "size": [50, 50], "image": "b.png"}]},
    {"name": "Words", "position": [0, -300], "size": [400, 100], "label": "a"},
    {"name": "Knob", "position": [300, 0], "size": [100, 100], "button": true},
    {"name": "Bar", "position": [-300, 0], "size": [200, 40], "slider": 0.5},
    {"name": "Memo", "position": [0, 0], "size": [200, 200], "canvas": true}]})";
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"moved", [this] { Find("Pic")->localPosition.x += 1; }},
      {"resized", [this] { Find("Pic")->size.x += 1; }},
      {"a child shown", [this] { Find("Pic/Child")->SetActive(true); }},
      {"hidden", [this] { Find("Words")->SetActive(false); }},
      {"faded", [this] { Find("Pic")->SetAlpha(0.5f); }},
      {"tinted", [this] { Find("Pic")->image->color.g = 0.5f; }},
      {"another picture", [this] { Find("Pic")->image->file = "c.png"; }},
      {"another text", [this] { Find("Words")->label->text = "b"; }},
      {"another text size", [this] { Find("Words")->label->fontSize += 2; }},
      {"another text colour", [this] { Find("Words")->label->color.r = 1; }},
      {"another alignment", [this] { Find("Words")->label->align = "left"; }},
      {"a button disabled", [this] { Find("Knob")->button->interactable = false; }},
      {"a slider moved", [this] { Find("Bar")->slider->value = 0.75f; }},
      {"a stroke begun",
       [this] {
         Find("Memo")->canvas->strokes.push_back({{0, 0}});
       }},
      {"a stroke drawn on",
       [this] {
         Find("Memo")->canvas->strokes.back().push_back({5, 5});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSceneText(scene);
    Find("Memo")->canvas->strokes.push_back({{0, 0}});
    const auto before = Build().signature();
    EXPECT_EQ(Build().signature(), before) << "nothing changed";
    c.change();
    EXPECT_NE(Build().signature(), before);
  }
}

TEST_F(DrawListTest, ClicksGoToTheTopmostTargetAndPanelsBlock) {
  LoadSceneText(R"({"objects": [
    {"name": "Wall", "size": [1080, 1440], "image": "wall.png", "children": [
      {"name": "Spot", "position": [-300, 0], "size": [200, 200], "hitArea": true},
      {"name": "Gated", "position": [300, 0], "size": [200, 200], "hitArea": {"enabled": false}},
      {"name": "Diamond", "position": [0, 400], "size": [200, 200],
       "hitArea": {"polygon": [[0, 100], [100, 0], [0, -100], [-100, 0]]}},
      {"name": "Knob", "position": [0, -400], "size": [200, 100], "button": true, "children": [
        {"name": "Caption", "size": [200, 100], "image": {"file": "", "color": [0, 0, 0, 1]}}]},
      {"name": "Off", "position": [300, -400], "size": [200, 100], "button": {"interactable": false}}
    ]},
    {"name": "Popup", "active": false, "position": [-300, 0], "size": [400, 400], "image": "panel.png"}
  ]})");
  for (const char* n : {"Spot", "Gated", "Diamond", "Knob", "Off"}) Listen(n);
  Step();
  struct Case {
    Vec2 at;
    const char* target;  // "" for none
  } cases[] = {
      {{-300, 0}, "Spot"},
      {{300, 0}, ""},  // a disabled hit area lets the pointer through to the wall, which takes no clicks
      {{0, 400}, "Diamond"},
      {{80, 480}, ""},      // inside the box but outside the polygon
      {{0, -400}, "Knob"},  // a click on the caption goes up to its button
      {{300, -400}, ""},    // a button that is not interactable swallows the click
      {{0, 0}, ""},
  };
  for (const Case& c : cases) {
    SceneObject* t = Build().clickTargetAt(c.at);
    EXPECT_EQ(t ? t->name() : std::string(), c.target) << c.at.x << "," << c.at.y;
  }
  Find("Popup")->SetActive(true);
  EXPECT_EQ(Build().clickTargetAt({-300, 0}), nullptr) << "the panel over the spot blocks it";
}

TEST_F(DrawListTest, AClickIsAPressAndAReleaseOnTheSameTarget) {
  LoadSceneText(R"({"objects": [
    {"name": "A", "position": [-300, 0], "size": [200, 200], "hitArea": true},
    {"name": "B", "position": [300, 0], "size": [200, 200], "button": true}]})");
  Listen("A");
  Listen("B");
  PointerRouter r;
  r.down({-300, 0}, Build());
  EXPECT_EQ(TraceTexts("clicked"), std::vector<std::string>{}) << "nothing before the release";
  r.up({-290, 10}, Build());
  Step();
  EXPECT_EQ(TraceTexts("clicked"), std::vector<std::string>{"A"});
  EXPECT_EQ(TraceTexts("tap"), std::vector<std::string>{"A"});
  // Pressed on B, released on A: neither is clicked. B shows its pressed look while held.
  r.down({300, 0}, Build());
  EXPECT_EQ(r.pressed(), Find("B"));
  r.up({-300, 0}, Build());
  EXPECT_EQ(r.pressed(), nullptr);
  Step();
  EXPECT_EQ(TraceTexts("clicked"), std::vector<std::string>{"A"});
}

TEST_F(DrawListTest, APressBeginsInTheNextFrame) {
  LoadSceneText(R"({"objects": [{"name": "A", "size": [200, 200], "hitArea": true}]})");
  PointerRouter r;
  r.down({500, 500}, Build());  // even on nothing, a press is a press
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  engine().step();
  // Input state is per frame; the frame that ran has seen it and cleared it.
  r.down({0, 0}, Build());
  Input::beginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(DrawListTest, DraggingOnTheCanvasDrawsAStrokeInItsOwnUnits) {
  LoadSceneText(R"({"objects": [
    {"name": "Memo", "position": [0, -500], "size": [800, 400], "canvas": true},
    {"name": "Beside", "position": [0, 500], "size": [200, 200], "image": "x.png"}]})");
  PointerRouter r;
  r.down({-100, -500}, Build());
  r.move({-50, -480}, Build());
  r.move({-49, -480}, Build());  // too close to add a point
  r.up({100, -450}, Build());
  const auto& strokes = Find("Memo")->canvas->strokes;
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0], (std::vector<Vec2>{{-100, 0}, {-50, 20}, {100, 50}}));
  r.down({0, 500}, Build());  // elsewhere: no new stroke
  r.up({0, 500}, Build());
  EXPECT_EQ(strokes.size(), 1u);
}

TEST_F(DrawListTest, AnInputFieldTakesTheFocusAndTypedText) {
  LoadSceneText(R"({"objects": [
    {"name": "Field", "size": [500, 100], "inputField": true, "label": {"text": "ab", "align": "left"}},
    {"name": "Elsewhere", "position": [0, 400], "size": [500, 100], "image": "x.png"}]})");
  PointerRouter r;
  std::vector<std::string> focus;
  r.onFocusChange = [&](SceneObject* f) { focus.push_back(f ? f->name() : "none"); };
  r.down({0, 0}, Build());
  r.up({0, 0}, Build());
  ASSERT_EQ(r.focusedField(), Find("Field"));
  TypeInto(*r.focusedField(), "c漢");
  EraseInField(*r.focusedField());
  EXPECT_EQ(Find("Field")->label->text, "abc");
  r.down({0, 400}, Build());
  EXPECT_EQ(r.focusedField(), nullptr);
  Find("Field")->SetActive(false);
  r.setFocus(Find("Field"));
  r.validate(Build());  // a field no longer shown loses the focus
  EXPECT_EQ(focus, (std::vector<std::string>{"Field", "none", "Field", "none"}));
}

}  // namespace
}  // namespace er
