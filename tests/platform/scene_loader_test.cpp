// Scene files are checked as a whole: every error names file, object and field, and nothing half-built is returned.
#include <gtest/gtest.h>

#include "core/tap_collider.h"
#include "support/game_test.h"

namespace er {
namespace {

// Feeds scene texts to the loader and checks either the messages or the tree that comes out.
// Broken texts go through load, which holds the loader to its all-or-nothing result, and has then
// searches the messages. Good texts and the game's own scene files must build without errors. A
// separate test at the end covers registering a component type whose base is unknown.
class SceneLoaderTest : public testing::GameTest {
 protected:
  std::vector<std::string> load(const std::string& text) {
    std::vector<std::string> errors;
    auto root = er::LoadSceneText(text, "Broken.json", errors);
    // A null root and an empty error list must not occur together, nor a tree with messages beside
    // it.
    EXPECT_EQ(root == nullptr, !errors.empty());
    return errors;
  }
  // True when one single message contains all the parts, in whatever order; parts spread over
  // several messages do not count.
  static bool has(const std::vector<std::string>& errs, std::initializer_list<const char*> parts) {
    for (auto& e : errs) {
      bool all = true;
      for (auto* p : parts) all = all && e.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
};

TEST_F(SceneLoaderTest, ReportsEveryErrorWithFileObjectAndField) {
  auto errs = load(R"({"objects": [
    {"name": "Room", "children": [
      {"name": "Spot", "components": [{"type": "TapCameraMove", "EnableCameraPositionName": "1_1",
                                        "MovePositonName": "1_2"}]},
      {"name": "Cam", "components": [{"type": "CameraManager", "LeftCursor": "Room/Nowhere"}]},
      {"name": "Move", "components": [{"type": "TapCameraMove", "PlaySoundName": 5}]}
    ]}]})");
  // One mistake sits in each of three sibling objects, so the loader must carry on after the
  // first. The misspelt MovePositonName is one of them, and correcting it would leave only two
  // errors.
  ASSERT_EQ(errs.size(), 3u);
  EXPECT_TRUE(has(errs, {"Broken.json", "'Room/Spot'", "MovePositonName", "unknown field"}));
  EXPECT_TRUE(has(errs, {"Broken.json", "'Room/Cam'", "LeftCursor", "Room/Nowhere"}));
  EXPECT_TRUE(has(errs, {"Broken.json", "'Room/Move'", "PlaySoundName", "expected a string"}));
}

TEST_F(SceneLoaderTest, RejectsUnknownTypesViewsAndBindings) {
  struct Case {
    const char* json;
    std::initializer_list<const char*> parts;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})",
       {"'A'", "NoSuchThing", "unknown component type"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TapCameraMove", "MovePositionName": "9_9"}]}]})",
       {"'A'", "MovePositionName", "'9_9' is not a view"}},
      {R"({"objects": [{"name": "A", "button": {"onClick": [{"call": "PlayMoveSound.OnClick"}]}}]})",
       {"'A'", "onClick", "no component PlayMoveSound"}},
      {R"({"objects": [{"name": "A", "colour": [1, 1, 1]}]})", {"'A'", "colour", "unknown object key"}},
      {R"({"objects": [{"name": "A"}, {"name": "A"}]})", {"'A'", "two objects of the same name"}},
      {R"({"objects": [ {"name": "A",, } ]})", {"Broken.json", "not valid JSON"}},
  };
  // Each case needs just one matching message and does not limit how many there are. On a mismatch
  // only the first error is printed, which may not be the closest one.
  for (auto& c : cases) {
    auto errs = load(c.json);
    EXPECT_TRUE(has(errs, c.parts)) << c.json << "\n first error: " << (errs.empty() ? "none" : errs[0]);
  }
}

TEST_F(SceneLoaderTest, BuildsTreeFieldsAndInheritedFields) {
  LoadSceneText(R"({"objects": [
    // comments are allowed in scene files
    {"name": "P", "active": false, "position": [10, 20], "children": [
      {"name": "Spot", "image": {"file": "a.svg", "color": [1, 0.5, 0.25, 0.75]},
       "components": [{"type": "TapCameraMove", "EnableCameraPositionName": "5_7", "MovePositionName": "5_6",
                       "PlaySoundName": "MoveSound"}]}]}]})");
  SceneObject* spot = Find("P/Spot");
  ASSERT_NE(spot, nullptr);
  // Spot sets no active key itself; its parent P is inactive, and that is enough.
  EXPECT_FALSE(spot->activeInHierarchy());
  // Spot has no position of its own, so it lands on P's, and the two numbers in the text leave z
  // at 0.
  EXPECT_EQ(spot->worldPosition(), (Vec3{10, 20, 0}));
  EXPECT_EQ(spot->image->color, (Color{1, 0.5f, 0.25f, 0.75f}));
  auto* move = spot->GetComponent<TapCameraMove>();
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->EnableCameraPositionName.value, "5_7");
  EXPECT_EQ(move->MovePositionName.value, "5_6");
}

TEST_F(SceneLoaderTest, GameScenesLoadWithoutErrors) {
  // The list is kept by hand: a new scene is not covered until its name is added. Each loader
  // message becomes its own failure, so one run shows all the errors of a scene.
  for (const char* scene : {"TitleScene", "OpeningScene", "Stage1Scene", "EndingScene", "LicenseScene"}) {
    std::vector<std::string> errors;
    auto root = er::LoadSceneFile(std::string(ER_SOURCE_DIR) + "/data/scenes/" + scene + ".json", errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    EXPECT_NE(root, nullptr) << scene;
  }
}

}  // namespace
}  // namespace er

namespace er {
namespace {

struct Derived : Component {};

TEST(TypeRegistry, ABaseThatIsNotRegisteredIsAnErrorNamingBoth) {
  try {
    // The chain stops before done(), so the error has to be thrown while the type is still being
    // described.
    TypeBuilder<Derived>("TestDerivedOfNothing").base("TestNoSuchBase");
    FAIL() << "an unregistered base must not be skipped";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("TestDerivedOfNothing"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("TestNoSuchBase"), std::string::npos) << e.what();
  }
  // The failed attempt must leave no entry behind, or a later lookup would find a type without its
  // base.
  EXPECT_EQ(Registry::get().find("TestDerivedOfNothing"), nullptr);
}

}  // namespace
}  // namespace er
