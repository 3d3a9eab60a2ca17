/*
 * Checks the character slots in the lobby: what a new one costs, how the selection moves and how
 * the figure slides in. WithSlots prepares the slots and the selection before the lobby opens, and
 * the tests then tap the lobby's buttons. Results are read from two sides, the player's slot data
 * and the objects on the screen, as a slot's button appears later than its data. The fourth slot
 * asks for a yes, later ones for a finished video, and at ten the add button is gone.
 */
#include <gtest/gtest.h>

#include "app/ads/AdManager.h"
#include "avatar/items/CharacterSlots.h"
#include "lobby/scene/LobbyManager.h"
#include "lobby/slots/LobbyCharacterSwap.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/ads/SimAdMediation.h"
#include "platform/core/GameObject.h"
#include "records/online/LocalDataLoader.h"
#include "tests/lobby/LobbyKit.h"

namespace testkit {
namespace {

using platform::ads::RewardedOutcome;

class LobbySlots : public LobbyKit {
 protected:
  // A returning player with `count` slots (the first selected) in the lobby, its popups closed.
  platform::App& WithSlots(int count) {
    platform::App& app = Player();
    {
      platform::App::Scope s(app);
      while (SlotCount(app) < count) SlotsOf(app).AddSlot(false);
      // Selected after the adding and before the lobby opens, so each test starts from the first
      // slot whatever the adding did to the selection.
      SlotsOf(app).SelectSlot(0);
    }
    SkipEntryPopups(app);
    OpenLobby(app);
    return app;
  }
  // One ready unit among the configured ones is enough.
  static bool VideoReady(platform::App& app) {
    platform::App::Scope s(app);
    for (const std::string& unit : brisora::AdManager::Instance()->rewardedAdUnitIds)
      if (platform::ads::SimAdMediation::Of(app).IsRewardedReady(unit)) return true;
    return false;
  }
  // The flag is read inverted: the advertisement counts as over once it is false.
  bool AdFinished(platform::App& app) {
    platform::App::Scope s(app);
    return !brisora::AdManager::Instance()->isStopAutoPlayAd;
  }
};

TEST_F(LobbySlots, TheFourthSlotIsFreeAfterYes) {
  platform::App& app = WithSlots(3);
  ASSERT_TRUE(Tap(app, "characterSlotAddButton"));
  ASSERT_TRUE(Shown(app, "YesOrNoPopup"));
  EXPECT_EQ(TextIn(app, "YesOrNoPopup", "Window/txtContents"), Tr(app, "popup_open_slot_contents_free"));
  ASSERT_TRUE(Tap(app, "btnNo"));
  EXPECT_EQ(SlotCount(app), 3) << "declining changes nothing";
  ASSERT_TRUE(Tap(app, "characterSlotAddButton"));
  ASSERT_TRUE(Tap(app, "btnYes"));
  EXPECT_EQ(SlotCount(app), 4);
  // Slots count from 0, so the fourth one is 3.
  EXPECT_EQ(SlotsOf(app).SelectSlot(), 3) << "the new slot is selected";
  ASSERT_TRUE(h.RunUntil([&] { return Shown(app, "slot3"); }, 120)) << "its button pops in";
}

// From the fifth slot on a finished rewarded video pays for it; a failed one adds nothing.
TEST_F(LobbySlots, TheFifthSlotNeedsAFinishedAdvertisement) {
  platform::App& app = WithSlots(4);
  auto& ads = platform::ads::SimAdMediation::Of(app);
  // The video needs time to load, so the tests wait for it before they tap the add button.
  ASSERT_TRUE(h.RunUntil([&] { return VideoReady(app); }, 1200));
  // Queued before the tap, as it settles how the next video ends.
  ads.QueueRewardedOutcome(RewardedOutcome::Failed);
  ASSERT_TRUE(Tap(app, "characterSlotAddButton"));
  ASSERT_TRUE(Shown(app, "ChoicePopup"));
  EXPECT_EQ(TextIn(app, "ChoicePopup", "Window/scriptText"), Tr(app, "popup_open_slot_contents_ad")) << Dump(app);
  ASSERT_TRUE(Tap(app, "leftButton"));
  // The count is read only after the failed video is over; read earlier, 4 would hold whatever the
  // outcome did.
  ASSERT_TRUE(h.RunUntil([&] { return AdFinished(app); }, 1200));
  EXPECT_EQ(SlotCount(app), 4);

  // The first video is used up, so a ready one is waited for again.
  ASSERT_TRUE(h.RunUntil([&] { return VideoReady(app); }, 1200));
  ads.QueueRewardedOutcome(RewardedOutcome::Completed);
  ASSERT_TRUE(Tap(app, "characterSlotAddButton"));
  ASSERT_TRUE(Tap(app, "leftButton"));
  ASSERT_TRUE(h.RunUntil([&] { return SlotCount(app) == 5; }, 1200)) << Dump(app);
  ASSERT_TRUE(h.RunUntil([&] { return AdFinished(app); }, 1200));
  // Steps on after the video has ended, so that a second slot added late would still be caught.
  h.Step(10);
  EXPECT_EQ(SlotCount(app), 5) << "one video, one slot";
}

TEST_F(LobbySlots, TheAddButtonIsHiddenAtTenSlots) {
  platform::App& app = WithSlots(10);
  EXPECT_FALSE(Shown(app, "characterSlotAddButton"));
  // The last of the ten is slot9, which shows that the row was filled and only the add button is
  // missing.
  EXPECT_TRUE(Shown(app, "slot9"));
}

// The arrows show where a neighbouring slot exists and step the selection.
TEST_F(LobbySlots, ArrowsFollowTheSelection) {
  platform::App& app = WithSlots(3);
  // Slot 0 of 0 to 2 is selected: there is a next one and no previous one. At slot 1 both arrows
  // show, at slot 2 only the previous one.
  EXPECT_TRUE(Shown(app, "nextButton"));
  EXPECT_FALSE(Shown(app, "previousButton"));
  ASSERT_TRUE(Tap(app, "nextButton"));
  EXPECT_TRUE(Shown(app, "nextButton"));
  EXPECT_TRUE(Shown(app, "previousButton"));
  ASSERT_TRUE(Tap(app, "nextButton"));
  EXPECT_EQ(SlotsOf(app).SelectSlot(), 2);
  EXPECT_FALSE(Shown(app, "nextButton"));
  ASSERT_TRUE(Tap(app, "previousButton"));
  EXPECT_EQ(SlotsOf(app).SelectSlot(), 1);
}

TEST_F(LobbySlots, OneSlotShowsNoArrow) {
  platform::App& app = WithSlots(1);
  // A single slot is both first and last, so it has no neighbour on either side.
  EXPECT_FALSE(Shown(app, "nextButton"));
  EXPECT_FALSE(Shown(app, "previousButton"));
}

// A later slot's figure comes in from the next place, an earlier one's from the previous place;
// the slot already selected does not move.
TEST_F(LobbySlots, TheFigureSlidesInFromTheSideOfTheNewSlot) {
  platform::App& app = WithSlots(3);
  // Looks the figure up on every call, so that it reads the current one after a swap.
  auto nowX = [&] {
    platform::App::Scope s(app);
    auto* swap = app.Find("lobbyCharacterSwap")->GetComponent<brisora::LobbyCharacterSwap>();
    return swap->NowCharacter()->transform().localPosition().x;
  };
  // Counted before the tap, since the trace may already hold this sound from earlier.
  const size_t sweeps = app.trace().Matching("sound Lobby_CharacterSweep").size();
  ASSERT_TRUE(Tap(app, "slot0"));
  EXPECT_EQ(nowX(), 0.0f);
  EXPECT_EQ(app.trace().Matching("sound Lobby_CharacterSweep").size(), sweeps + 1) << "the button's sound only";
  ASSERT_TRUE(Tap(app, "slot2"));
  // Read straight after the tap, while the figure is still on its way to 0.
  EXPECT_GT(nowX(), 0.0f) << "from the next place";
  // Waits for the slide to end, so that the next reading belongs to the next swap alone.
  ASSERT_TRUE(h.RunUntil([&] { return nowX() == 0.0f; }, 120));
  ASSERT_TRUE(Tap(app, "slot1"));
  // Going from slot 2 back to slot 1, the figure starts on the negative side.
  EXPECT_LT(nowX(), 0.0f) << "from the previous place";
}

}  // namespace
}  // namespace testkit
