// The progress model reads components by the roles their types declare, not by their type names.
#include <gtest/gtest.h>

#include <string>

#include "check/progress_model.h"
#include "core/tap_collider.h"
#include "platform/registry.h"

namespace er {
namespace {

// Two pick-up-like types of this test's own: one declares the role, the other only has the same fields.
struct ShelfPickUp : TapCollider {
  std::string ItemName;
};
// It has the same base and field as ShelfPickUp, so the missing role is the one difference that
// can keep it out of the model.
struct LookAlike : TapCollider {
  std::string ItemName;
};

// Both tests call this, in whichever order they run. The registry outlives a single test, so the
// types are added on the first call and found on later ones.
void RegisterTestTypes() {
  std::string why;
  check::SceneModel::parse("{\"objects\": []}", "none.json", why);  // registers the game first
  // One lookup stands for both types, because they are registered together below.
  if (Registry::get().find("TestShelfPickUp")) return;
  TapTargetType<ShelfPickUp>("TestShelfPickUp").role("pick-up").field("ItemName", &ShelfPickUp::ItemName).done();
  TapTargetType<LookAlike>("TestLookAlike").field("ItemName", &LookAlike::ItemName).done();
}

TEST(ProgressRoles, AComponentIsReadByTheRoleItsTypeDeclares) {
  RegisterTestTypes();
  std::string why;
  // Both objects carry a view and an item. If LookAlike were read by its field names, a second
  // action for Houki would appear beside the one for Jougi.
  auto scene = check::SceneModel::parse(R"({"objects": [
    {"name": "Shelf", "components": [{"type": "TestShelfPickUp", "EnableCameraPositionName": "1_2", "ItemName": "Jougi"}]},
    {"name": "Other", "components": [{"type": "TestLookAlike", "EnableCameraPositionName": "1_2", "ItemName": "Houki"}]}]})",
                                        "Roles.json", why);
  ASSERT_TRUE(scene) << why;
  check::Report report;
  const check::ProgressModel m = check::ProgressModel::build(*scene, check::CodeFacts::game(), report);
  EXPECT_TRUE(report.clean()) << report.text();
  // An ASSERT, since the next line takes element 0 and must not run on an empty list.
  ASSERT_EQ(m.actions().size(), 1u) << "only the type that declares a role is an action";
  const check::ProgressAction& a = m.actions()[0];
  EXPECT_EQ(a.kind, check::ProgressAction::Kind::PickUp);
  // The key is "get" followed by the ItemName value: "Jougi" gives "getJougi".
  EXPECT_EQ(a.key, "getJougi");
  EXPECT_EQ(a.views, (std::vector<std::string>{"1_2"}));
  EXPECT_EQ(scene->object(a.object).name, "Shelf");
}

TEST(ProgressRoles, TheGameDeclaresARoleForEveryKindOfProgress) {
  // Needed here for the game's own types, which the parse inside it registers; the two test types
  // play no part below.
  RegisterTestTypes();
  const struct {
    const char* type;
    const char* role;
  } kinds[] = {{"TapItemGet", "pick-up"}, {"TapItemUse", "use"},           {"TapItemUseAndGet", "use and get"},
               {"TapFaucet", "faucet"},   {"TapCameraMove", "hot spot"},   {"JudgeChokeBox", "lock"},
               {"JudgeAltar", "lock"},    {"InitializeStatus", "start-up"}};
  for (auto& k : kinds) {
    const TypeInfo* t = Registry::get().find(k.type);
    // Stops at a type that is not registered, before the pointer is used for hasRole.
    ASSERT_NE(t, nullptr) << k.type;
    EXPECT_TRUE(t->hasRole(k.role)) << k.type << " should be a " << k.role;
  }
}

}  // namespace
}  // namespace er
