/*
 * Drives the studio's lists through taps and checks which list is open, which buttons it offers
 * and what a button does to the placed avatar. The fixture opens the studio before each test and
 * keeps a pointer to the list container; the tests then compare its list type, button pools and
 * marker with what the player can find on screen. Selection is the state that links the steps:
 * selecting an avatar image opens the pose list and uncovers the edit tabs, and selecting
 * something else or nothing returns to the avatar list.
 */
#include <gtest/gtest.h>

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "studio/lists/StudioListUIContainer.h"
#include "studio/objects/CharacterImage.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

// Adds list helpers to the studio kit. Expected counts come from two views of the same buttons:
// ShownButtons asks what can be found by name, Switched reads the pool's own switches.
class Lists : public StudioKit {
 protected:
  void SetUp() override {
    StudioKit::SetUp();
    Open();
    // The container belongs to the manager that this Open built. Another Open or a Restart builds
    // a new manager, so a test that calls either must fetch this pointer again.
    lists = manager->studioListUIContainer.get();
    // Open waits only until the manager reports that it has started; two more frames run before a
    // test reads the lists.
    h.Step(2);
  }
  StudioListType Shown() { return lists->nowListType; }
  bool EditTabs() { return lists->characterEditButtonList->IsActive(); }
  // Places the first slot's avatar; it is selected.
  CharacterImage* PlaceAvatar() {
    Tap("characterImageButton");
    Tap("characterImageButton0");
    return Find("CharacterImage0")->GetComponent<CharacterImage>();
  }
  // Tries each number below `pool` instead of stopping at the first gap, because entry 0 can be
  // absent while entry 1 is shown, as in the frame list. Buttons numbered `pool` or higher would
  // go uncounted.
  int ShownButtons(const char* prefix, int pool) {
    int n = 0;
    for (int i = 0; i < pool; ++i)
      if (Find(prefix + std::to_string(i))) ++n;
    return n;
  }
  template <class Pool>
  static int Switched(const Pool& pool) {
    // Reads each button's own switch, not whether it is visible, so a list can be counted while
    // its tab is closed.
    int n = 0;
    for (const auto& b : pool)
      if (b && b->gameObject()->activeSelf()) ++n;
    return n;
  }

  StudioListUIContainer* lists = nullptr;
};

TEST_F(Lists, AvatarEditTabsWorkOnlyWhileAnAvatarImageIsSelected) {
  EXPECT_FALSE(EditTabs());
  // With no avatar selected this button covers the tabs: the tap gives a notice and leaves the
  // avatar list open.
  Tap("poseMovementButton");
  EXPECT_EQ(Notice(), Text("studio_note_select_character"));
  EXPECT_EQ(Shown(), StudioListType::CHARACTER_LIST);
  PlaceAvatar();
  EXPECT_TRUE(EditTabs());
  EXPECT_EQ(Shown(), StudioListType::POSE_LIST);
  EXPECT_FALSE(Find("poseMovementButton")) << "the covers are gone";
  Tap("expresstionButton");
  EXPECT_EQ(Shown(), StudioListType::EXPRESSION_LIST);
  // Another kind selected: back to the avatar list, tabs covered.
  Drag(Find("CharacterImage0"), {300, 1100});
  // Placing an object also selects it, which takes the selection away from the avatar.
  Place("stickerButton", 3);
  EXPECT_FALSE(EditTabs());
  EXPECT_EQ(Shown(), StudioListType::CHARACTER_LIST);
  // The avatar went to (300, 1100) and the sticker goes to (800, 1400), so each can be tapped
  // without hitting the other.
  Drag(Find("Sticker0"), {800, 1400});
  Tap(Find("CharacterImage0"));
  Tap("emoticonButton");
  EXPECT_EQ(Shown(), StudioListType::EMOTICON_LIST);
  Tap(Find("Sticker0"));
  EXPECT_FALSE(EditTabs());
  EXPECT_EQ(Shown(), StudioListType::CHARACTER_LIST);
  // Releasing the selection (a tap on the bare background) leaves an avatar-edit list too.
  Tap(Find("CharacterImage0"));
  // Stops the test here if the pose list is not open, since the release below would then prove
  // nothing about leaving an avatar-edit list.
  ASSERT_EQ(Shown(), StudioListType::POSE_LIST);
  // The point is (540, 1550), away from both objects moved above, so the tap lands on the
  // background and clears the scaler's target.
  finger->Tap({540, 1850 - 300});
  EXPECT_EQ(Scaler()->Target(), nullptr);
  EXPECT_FALSE(EditTabs());
  EXPECT_EQ(Shown(), StudioListType::CHARACTER_LIST);
}

TEST_F(Lists, ChoosingTheOpenPoseTabAgainOnlyScrollsItUp) {
  PlaceAvatar();
  // The marker gets half a second to settle before its place is read; the same wait follows each
  // later tab tap.
  h.StepSeconds(0.5f);
  platform::GameObject* marker = Find("buttonSelectImage");
  const platform::Vector2 at = Screen(marker);
  Tap("poseButton");
  EXPECT_EQ(Shown(), StudioListType::POSE_LIST);
  EXPECT_EQ(lists->beforeListType, StudioListType::POSE_LIST);
  h.StepSeconds(0.5f);
  EXPECT_EQ(Screen(marker).x, at.x) << "the marker stays";
  Tap("expresstionButton");
  h.StepSeconds(0.5f);
  // The marker's resting place is derived from the tab: its x plus half its width, so a tab at 200
  // that is 100 wide puts it at 250. One unit of difference is allowed.
  EXPECT_NEAR(Screen(marker).x, Screen(Find("expresstionButton")).x + Find("expresstionButton")->GetComponent<platform::ui::RectTransform>()->size().x / 2, 1);
}

TEST_F(Lists, ObjectListsOfferTheCatalogueAndTheGalleryWhereItBelongs) {
  struct Case {
    const char* tab;
    bool gallery;
    int catalogue;  // entries from 1 in the studio atlas
  } cases[] = {{"backgroundButton", true, 6}, {"stickerButton", true, 8}, {"frameButton", false, 4},
               {"speechBubbleButton", false, 4}};
  for (const Case& c : cases) {
    Tap(c.tab);
    SCOPED_TRACE(c.tab);
    platform::GameObject* first = Find("studioObjectButton0");
    const bool bubbleZero = std::string(c.tab) == "speechBubbleButton";
    // Entry 0 exists only where it has a special meaning: the gallery for backgrounds and
    // stickers, the empty bubble for speech bubbles. Frames start at entry 1, so nothing is found
    // there.
    EXPECT_EQ(first != nullptr, c.gallery || bubbleZero);
    if (c.gallery) {
      EXPECT_TRUE(Child(first, "galaryIcon")->activeSelf());
    }
    if (bubbleZero) {
      EXPECT_TRUE(Child(first, "emptySpeechBubbleIcon")->activeSelf());
    }
    // Catalogue entries plus entry 0 where it exists: backgrounds 6 + 1 = 7, stickers 8 + 1 = 9,
    // frames 4, bubbles 4 + 1 = 5. Changing the studio atlas means changing these numbers.
    EXPECT_EQ(ShownButtons("studioObjectButton", 20), c.catalogue + (first ? 1 : 0));
  }
}

TEST_F(Lists, ExpressionsAndEmoticonsFollowTheirAtlasesAndChangeOnlyThePlacedAvatar) {
  int emoges = 0, emotions = 0;
  {
    platform::App::Scope s(*app);
    emoges = CharacterSpriteContainer::Instance()->GetEmogeCount();
    emotions = CharacterSpriteContainer::Instance()->GetEmotionCount();
  }
  // One button more than the atlas has pictures, because button 0 stands for no expression; it
  // shows as a fully transparent image.
  EXPECT_EQ(Switched(lists->expressionButtonList->expresstionButtonPool), emoges + 1);
  EXPECT_EQ(Switched(lists->emoticonButtonList->emotionButtonPool), emotions + 1);
  EXPECT_EQ(lists->expressionButtonList->expresstionButtonPool[0]->emogeImage->color().a, 0) << "no expression";
  EXPECT_EQ(lists->expressionButtonList->expresstionButtonPool[1]->emogeImage->color().a, 1);
  CharacterImage* image = PlaceAvatar();
  User& user = Player(*app);
  // A copy, not a reference, so the comparison further down is with the slot as it was before the
  // edits.
  const CharacterData slot = user.characterSlots->CharacterPartsDataList()[0];
  Tap("expresstionButton");
  Tap("expressionButton3");
  Tap("emoticonButton");
  Tap("emoticonButton2");
  // The edits make the image load again, so its data is read only after loading has ended.
  ASSERT_TRUE(h.RunUntil([&] { return !image->IsLoading(); }, 30));
  EXPECT_EQ(image->GetCharacterData().expressionIndex, 3);
  // The two lists store different things: expression button 3 gives index 3, but emoticon button 2
  // gives 610002 rather than 2.
  EXPECT_EQ(image->GetCharacterData().emoticonIndex, 610002);
  EXPECT_EQ(user.characterSlots->CharacterPartsDataList()[0], slot) << "the avatar slot is left alone";
  Tap("poseButton");
  Tap("poseButton2");
  ASSERT_TRUE(h.RunUntil([&] { return !image->IsLoading(); }, 30));
  EXPECT_EQ(image->PoseName(), lists->poseButtonList->poseNames[2]);
  EXPECT_EQ(image->GetCharacterData().expressionIndex, 3) << "a pose keeps the expression";
}

TEST_F(Lists, PoseButtonsShowEveryPoseResourceInA256Picture) {
  PoseButtonList* poses = lists->poseButtonList.get();
  // An empty list would let the loop below pass without checking a single button.
  ASSERT_FALSE(poses->poseNames.empty());
  EXPECT_EQ(poses->poseNames.size(), poses->PoseList().size());
  for (size_t i = 0; i < poses->poseNames.size(); ++i) {
    // Pool and names run in parallel: button i shows the pose poseNames[i], the same pairing that
    // tapping poseButton2 relies on.
    auto* button = poses->poseButtonPool[i].get();
    ASSERT_NE(button->buttonImage->texture(), nullptr) << poses->poseNames[i];
    EXPECT_EQ(button->buttonImage->texture()->width(), 256);
    EXPECT_EQ(button->buttonImage->texture()->height(), 256);
  }
}

}  // namespace
}  // namespace brisora::test
