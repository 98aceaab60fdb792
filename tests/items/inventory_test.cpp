// The strip: pick-up, selection, the detail view, zoom and the one combination.
#include <gtest/gtest.h>

#include "core/control_tap_object.h"
#include "items/inventory.h"
#include "items/tap_item_use.h"
#include "support/game_test.h"

namespace er {
namespace {

// Two items (A and B) with their strip images and details, a pick-up of A, the shared detail-view objects.
const char* kStrip = R"({"objects": [
  {"name": "M", "components": [{"type": "CameraManager"}]},
  {"name": "SE", "components": [{"type": "AudioSource"}, {"type": "PlaySE"}]},
  {"name": "Pickup", "components": [{"type": "TapItemGet", "EnableCameraPositionName": "1_1", "CoverPanel": "UI/Cover",
     "NA_ItemImage": "Strip/NA_A", "DetailItemImage": ["Details/A1", "Details/A2"], "MessageButton": "UI/Message",
     "ItemImageCloseButton": "UI/Close", "ItemName": "Jougi", "HideObjects": ["View/Shelf"], "ShowObjects": ["View/EmptyShelf"]}]},
  {"name": "View", "children": [{"name": "Shelf"}, {"name": "EmptyShelf", "active": false}]},
  {"name": "Strip", "children": [
    {"name": "NA_A", "active": false, "button": {"onClick": [{"call": "TapNonActiveItemImage.OnClick"}]},
     "components": [{"type": "TapNonActiveItemImage", "ActiveItemImage": "Strip/Sel_A"}]},
    {"name": "Sel_A", "active": false, "button": {"onClick": [{"call": "TapItemImage.OnClick"}]},
     "components": [{"type": "TapItemImage", "DetailItemImage": ["Details/A1", "Details/A2"], "ItemImageCloseButton": "UI/Close",
       "ZoomPanel": "UI/Zoom", "CoverPanel": "UI/Cover", "enableMessage": true, "enableJoin": false, "enableChange": false,
       "MessageButton": "UI/Message", "JoinButton": "UI/Join", "ChangeButtons": ["UI/Change"],
       "ChangeButtonsForNotChangeItem": ["UI/Other"], "ZoomBackButton": "UI/ZoomBack"}]},
    {"name": "NA_B", "button": {"onClick": [{"call": "TapNonActiveItemImage.OnClick"}]},
     "components": [{"type": "TapNonActiveItemImage", "ActiveItemImage": "Strip/Sel_B"}]},
    {"name": "Sel_B", "active": false, "button": {"onClick": [{"call": "TapItemImage.OnClick"}]},
     "components": [{"type": "TapItemImage", "DetailItemImage": ["Details/B1"], "ItemImageCloseButton": "UI/Close",
       "ZoomPanel": "UI/Zoom", "CoverPanel": "UI/Cover", "enableMessage": false, "enableJoin": true, "enableChange": true,
       "MessageButton": "UI/Message", "JoinButton": "UI/Join", "ChangeButtons": ["UI/Change"],
       "ChangeButtonsForNotChangeItem": ["UI/Other"], "ZoomBackButton": "UI/ZoomBack"}]}]},
  {"name": "Details", "children": [{"name": "A1", "active": false}, {"name": "A2", "active": false}, {"name": "B1", "active": false}]},
  {"name": "UI", "children": [{"name": "Cover", "active": false}, {"name": "Zoom", "active": false},
    {"name": "Message", "active": false}, {"name": "Join", "active": false}, {"name": "Change", "active": false},
    {"name": "Other"}, {"name": "ZoomBack"},
    {"name": "Close", "active": false, "components": [{"type": "TapItemImageCloseButton", "ItemImageCloseButton": "UI/Close",
      "CoverPanel": "UI/Cover", "ZoomPanel": "UI/Zoom", "MessageButton": "UI/Message", "JoinButton": "UI/Join",
      "ChangeButtons": ["UI/Change"], "ZoomBackButton": "UI/ZoomBack"}]}]}
]})";

class InventoryTest : public testing::GameTest {
 protected:
  // Also called by hand inside a loop to start a round again from a freshly loaded strip.
  void SetUp() override {
    GameTest::SetUp();
    LoadSceneText(kStrip, "Stage1Scene");
    Step();
  }
  // Reads the object's own switch and ignores its parents, unlike a check of what is visible in
  // the hierarchy.
  bool on(const char* p) { return Find(p)->activeSelf(); }
};

TEST_F(InventoryTest, PickUpSavesHasThenGetAndShowsThePictureRising) {
  Tap("Pickup");
  // Both keys are written by the one tap, possession first. The order is part of what is checked,
  // as the vectors are compared element by element.
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"hasJougi=1", "getJougi=1"}));
  EXPECT_TRUE(on("Strip/NA_A"));
  EXPECT_FALSE(on("Strip/Sel_A"));  // not selected
  // Only the first of the two detail pictures comes up; the second stays off until something else
  // shows it.
  EXPECT_TRUE(on("UI/Cover") && on("UI/Close") && on("UI/Message") && on("Details/A1"));
  EXPECT_FALSE(on("Details/A2"));
  EXPECT_FALSE(on("Pickup"));
  EXPECT_FALSE(on("View/Shelf"));
  EXPECT_TRUE(on("View/EmptyShelf"));
  // The picture of a pick-up uses the same cover and close button as the detail view, but does not
  // set the detail view's gate flag.
  EXPECT_FALSE(ControlTapObject::isOpenDetailImage);
  EXPECT_LT(Find("Details/A1")->localPosition.y, -20);  // set to -25 at the tap, one frame of the rise since
  WaitSeconds(0.25);
  // Halfway through, the picture need only have left its start at -25; by 0.5 seconds after the
  // tap it must rest exactly at the origin.
  EXPECT_GT(Find("Details/A1")->localPosition.y, -25);
  WaitSeconds(0.25);
  EXPECT_EQ(Find("Details/A1")->localPosition, (Vec3{0, 0, 0}));
  // Holds both pictures listed by the pick-up, the hidden A2 included, so that opening a detail
  // view later can clear them.
  EXPECT_EQ(TapItemImage::DetailItemImageOpenNow->size(), 2u);
  // The scene's PlaySE is given no clip for this sound, and the trace marks such a request as
  // silent.
  EXPECT_EQ(TraceTexts("se"), (std::vector<std::string>{"ItemGetSound silent"}));
}

TEST_F(InventoryTest, SelectingBringsThePreviousItemBackUnlessItWasUsedUp) {
  Tap("Pickup");
  for (bool usedUp : {false, true}) {
    // Reloads the strip so that the selection and the used-up item of one round do not reach the
    // next.
    SetUp();
    Tap("Pickup");
    Tap("Strip/NA_A");
    EXPECT_TRUE(on("Strip/Sel_A"));
    EXPECT_FALSE(on("Strip/NA_A"));
    if (usedUp) {
      // Sets up by hand what a finished use leaves behind: the flag raised and the selected image
      // hidden.
      TapItemUse::useItem = true;
      Find("Strip/Sel_A")->SetActive(false);
    }
    Tap("Strip/NA_B");
    // Selecting B normally puts A back among the unselected images. With useItem set, A is gone
    // for good and its slot must stay empty.
    EXPECT_EQ(on("Strip/NA_A"), !usedUp);
    EXPECT_FALSE(on("Strip/Sel_A"));
    EXPECT_TRUE(on("Strip/Sel_B"));
    // Selecting consumes the flag. If it stayed set, the next change of selection would also fail
    // to bring back an item that is still owned.
    EXPECT_FALSE(TapItemUse::useItem);
    // Both fields point at the unselected images of the strip (NA_), not at the selected ones
    // (Sel_).
    EXPECT_EQ(TapNonActiveItemImage::SelectedObject, Find("Strip/NA_B"));
    EXPECT_EQ(TapNonActiveItemImage::PreSelectedObject, Find("Strip/NA_A"));
  }
}

TEST_F(InventoryTest, OpeningTheDetailViewHidesEarlierPicturesAndSetsTheGate) {
  Tap("Pickup");
  Tap("Strip/NA_A");
  Tap("Strip/Sel_A");
  EXPECT_TRUE(ControlTapObject::isOpenDetailImage);
  // The list filled by the pick-up is emptied once its pictures have been dealt with.
  EXPECT_TRUE(TapItemImage::DetailItemImageOpenNow->empty());
  EXPECT_TRUE(on("UI/Zoom") && on("UI/Cover") && on("UI/Message") && on("Details/A1") && on("UI/Close"));
  // The alternatives are joined by "or" inside EXPECT_FALSE, so a single object left on fails the
  // check. ZoomBack and Other start active in the scene, so opening the view has to switch them
  // off.
  EXPECT_FALSE(on("UI/Join") || on("UI/ZoomBack") || on("UI/Other") || on("UI/Change"));  // change buttons left alone
  // Nothing in this scene's taps shows A2, so it is switched on by hand. It lets the later check
  // tell hiding all of A's pictures from hiding just the first.
  Find("Details/A2")->SetActive(true);  // the zoomed picture of A was shown
  Tap("UI/Close");
  EXPECT_FALSE(ControlTapObject::isOpenDetailImage);
  EXPECT_FALSE(on("UI/Zoom") || on("UI/Cover") || on("UI/Close"));
  EXPECT_TRUE(on("Strip/Sel_A"));  // closing keeps the selection
  Tap("Strip/NA_B");
  Tap("Strip/Sel_B");
  EXPECT_FALSE(on("Details/A1") || on("Details/A2"));  // every picture of the item opened before
  // B has enableJoin and enableChange set where A has neither, so these two buttons appear for B
  // alone.
  EXPECT_TRUE(on("Details/B1") && on("UI/Join") && on("UI/Change"));
  // The detail fields remember the selected image (Sel_), unlike SelectedObject and
  // PreSelectedObject, which hold the NA_ image.
  EXPECT_EQ(TapItemImage::PreSelectedDetailObject, Find("Strip/Sel_A"));
}

TEST_F(InventoryTest, NothingReactsWhileAnEventRuns) {
  Tap("Pickup");
  // Raised only after the pick-up, which has to go through first to give the strip image and the
  // close button to tap.
  ControlTapObject::onGoingEvent = true;
  // The pick-up has already logged its own sound, which would make the empty check at the end
  // fail.
  engine().trace().clear();
  Tap("Strip/NA_A");
  Tap("UI/Close");
  EXPECT_FALSE(on("Strip/Sel_A"));
  // The pick-up turned this button on, and a refused close must leave it on.
  EXPECT_TRUE(on("UI/Close"));
  EXPECT_TRUE(TraceTexts("se").empty());
}

// The combination: zoomed Impact picture plus the selected broken screwdriver gives the impact driver.
const char* kJoin = R"({"objects": [
  {"name": "Strip", "children": [{"name": "NA_Impact", "active": false}, {"name": "Selected_Impact"},
    {"name": "NA_ImpactDriver", "active": false}, {"name": "Selected_ImpactDriver", "active": false},
    {"name": "NA_ScrewDriverBroken", "active": false}, {"name": "Selected_ScrewDriverBroken"}]},
  {"name": "Detail", "children": [{"name": "Impact"}, {"name": "ZoomImpact", "active": false},
    {"name": "ZoomImpactSet", "active": false}, {"name": "ImpactDriver", "active": false}]},
  {"name": "Buttons", "children": [
    {"name": "Change", "button": {"onClick": [{"call": "TapItemChange.OnClick"}]}, "components": [{"type": "TapItemChange",
      "Detail_Impact": "Detail/Impact", "Detail_Zoom_Impact": "Detail/ZoomImpact", "Detail_Zoom_ImpactSet": "Detail/ZoomImpactSet",
      "Detail_ImpactDriver": "Detail/ImpactDriver", "JoinButton": "Buttons/Join", "ChangeButton": "Buttons/Change",
      "ZoomBackButton": "Buttons/ZoomBack"}]},
    {"name": "ZoomBack", "active": false, "button": {"onClick": [{"object": "Buttons/Change", "call": "TapItemChange.ChangeBack"}]}},
    {"name": "Join", "active": false, "button": {"onClick": [{"call": "TapItemJoin.OnClick"}]}, "components": [{"type": "TapItemJoin",
      "NA_Impact": "Strip/NA_Impact", "Selected_Impact": "Strip/Selected_Impact", "Detail_Zoom_Impact": "Detail/ZoomImpact",
      "Detail_Zoom_ImpactSet": "Detail/ZoomImpactSet", "NA_ImpactDriver": "Strip/NA_ImpactDriver",
      "Selected_ImpactDriver": "Strip/Selected_ImpactDriver", "NA_ScrewDriverBroken": "Strip/NA_ScrewDriverBroken",
      "Selected_ScrewDriverBroken": "Strip/Selected_ScrewDriverBroken"}]}]}
]})";

TEST_F(InventoryTest, ZoomAndJoinTheImpactDriver) {
  LoadSceneText(kJoin);
  Step();
  // The button starts hidden and is normally revealed by the zoom. Showing it by hand makes it
  // possible to tap it in the unzoomed state.
  Find("Buttons/Join")->SetActive(true);
  Tap("Buttons/Join");  // not zoomed: nothing, no sound
  EXPECT_TRUE(TraceTexts("save").empty());
  EXPECT_TRUE(TraceTexts("se").empty());
  // Hidden again, so that finding it on after the next tap proves that the zoom shows it.
  Find("Buttons/Join")->SetActive(false);
  Tap("Buttons/Change");
  EXPECT_TRUE(on("Detail/ZoomImpact") && on("Buttons/Join") && on("Buttons/ZoomBack"));
  EXPECT_FALSE(on("Detail/Impact") || on("Buttons/Change"));
  Tap("Buttons/Join");
  // The two parts are given up before the combined item is granted, and the join flag comes last.
  EXPECT_EQ(TraceTexts("save"), (std::vector<std::string>{"hasImpact=0", "hasScrewDriverBroken=0", "hasImpactDriver=1",
                                                          "joinImpactDriver=1"}));
  EXPECT_TRUE(on("Detail/ZoomImpactSet") && on("Strip/NA_ImpactDriver"));
  EXPECT_FALSE(on("Strip/Selected_Impact") || on("Strip/Selected_ScrewDriverBroken") || on("Buttons/Join"));
  // The new item comes out already selected: its NA_ image goes into SelectedObject and its
  // Selected_ image into SelectedDetailObject, the same split that tapping the strip makes.
  EXPECT_EQ(TapNonActiveItemImage::SelectedObject, Find("Strip/NA_ImpactDriver"));
  EXPECT_EQ(TapItemImage::SelectedDetailObject, Find("Strip/Selected_ImpactDriver"));
  // This button calls ChangeBack on the Change object, which the zoom switched off, so the call
  // has to work on an inactive object.
  Tap("Buttons/ZoomBack");
  // After the join, leaving the zoom leads to the combined item's picture and not back to the
  // Impact one.
  EXPECT_TRUE(on("Detail/ImpactDriver") && on("Buttons/Change"));
  EXPECT_FALSE(on("Detail/ZoomImpactSet") || on("Buttons/ZoomBack"));
}

}  // namespace
}  // namespace er
