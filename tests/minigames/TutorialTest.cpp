/*
 * Covers the guided dialog of the mini-game list, the help popups inside two games, and the red
 * dot that points to the list. The tests start from a player who has seen none of these, tap
 * through them, and read the stored flags that decide whether they appear again. The help popups
 * also hold the game back, so several tests let time pass and check that the board stays empty
 * until the popup is closed. The preset test needs no app and checks only how the guides are
 * dressed.
 */
#include <gtest/gtest.h>

#include "minigames/oncegame/screen/OnceGameScreen.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "minigames/tutorial/InMiniGameTutorialPopup.h"
#include "minigames/tutorial/MiniGameTutorialManager.h"
#include "minigames/tutorial/MiniGameTutorialRedDot.h"
#include "minigames/tutorial/TutorialCharacter.h"
#include "minigames/tutorial/TutorialCharacterControl.h"
#include "platform/core/Time.h"
#include "records/online/LocalDataLoader.h"
#include "tests/common/Finger.h"
#include "tests/minigames/MiniGameKit.h"

namespace brisora {
namespace {

class Tutorials : public testkit::MiniGameKit {
 protected:
  static bool Stored(platform::App& app, const std::string& key) {
    platform::App::Scope s(app);
    return LocalDataLoader::Instance().GetLocalBooleanData(key);
  }
  // Adds up the boxes of each line. It needs the three-sort scene open, since the game it finds is
  // used without a check.
  static int BoxesOnBoard(platform::App& app) {
    platform::App::Scope s(app);
    auto* game = app.FindObjectOfType<ArrangeBoxGame>();
    int n = 0;
    for (int line = 0; line < ArrangeBoxContainer::lineCount; ++line) n += game->Board().board.GetLineCount(line);
    return n;
  }
};

TEST(GuidePresets, APresetDressesItsSlotsAndHairAndLeavesTheRest) {
  CharacterData before;
  before.acc_head = 280005;
  before.skinColorIndex = 3;
  // The result is a new value and `before` stays as it was, which the last comparison of this test
  // relies on.
  const CharacterData one = TutorialCharacter::WithPreset(before, 1);
  EXPECT_EQ(one.frontHair, 120037);
  EXPECT_EQ(one.onepiece, 250023);
  EXPECT_EQ(one.socks, 270015);
  // The skin colour belongs to the preset: the 3 set above is replaced by 0.
  EXPECT_EQ(one.skinColorIndex, 0);
  EXPECT_NEAR(one.backHairSkinColor.g, 233 / 255.0f, 1e-6);
  EXPECT_EQ(one.acc_head, 280005) << "a slot the preset does not list is kept";
  // Applied on top of the first preset's result, so whatever the second one doesn't list must
  // still show the first one's values.
  const CharacterData two = TutorialCharacter::WithPreset(one, 2);
  EXPECT_EQ(two.outer, 220039);
  EXPECT_EQ(two.pant, 230020);
  EXPECT_EQ(two.onepiece, 250023) << "preset 2 lists no one-piece";
  // A number without a preset gives the outfit back unchanged.
  EXPECT_EQ(TutorialCharacter::WithPreset(before, 3), before);
}

TEST_F(Tutorials, TheListDialogRunsOncePerDevice) {
  // False asks for a player who has not seen the tutorials yet; the three-sort tests use the
  // default for one who has.
  platform::App& app = Player(false);
  ASSERT_TRUE(Open(app, "MiniGameList"));
  EXPECT_EQ(Text(app, "dialogText"), "Welcome to the mini-games!");
  // Finds the guide again on each call. It may only be used while the dialog is up, because the
  // control that holds the guides goes away with it.
  const auto guide = [&app](int i) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<TutorialCharacterControl>()->tutorialCharacters[static_cast<size_t>(i)].get();
  };
  EXPECT_TRUE(guide(0)->gameObject()->activeSelf());
  EXPECT_FALSE(guide(1)->gameObject()->activeSelf()) << "one code: one guide";
  EXPECT_EQ(guide(0)->transform().localPosition().x, 0) << "in the middle";
  EXPECT_EQ(guide(0)->NowPreset(), 1);
  // The dialog has four rows, so four taps end it. This tap brings the second row, with both
  // guides; the next brings the third, with the lit entries; the one after that brings the last.
  ASSERT_TRUE(Tap(app, "dialogNextButton"));
  ASSERT_TRUE(guide(1)->gameObject()->activeSelf());
  EXPECT_LT(guide(0)->transform().localPosition().x, 0);
  EXPECT_GT(guide(1)->transform().localPosition().x, 0);
  EXPECT_LT(guide(1)->transform().localScale().x, 0) << "the second guide is mirrored";
  EXPECT_EQ(guide(1)->NowPreset(), 2);
  EXPECT_EQ(guide(1)->Outfit().outer, 220039);
  ASSERT_TRUE(Tap(app, "dialogNextButton"));
  EXPECT_TRUE(app.Find("tutorialDim0")) << "the row about the entries lights them";
  ASSERT_TRUE(Tap(app, "dialogNextButton"));
  EXPECT_FALSE(app.Find("tutorialDim0"));
  EXPECT_FALSE(Stored(app, MiniGameTutorialManager::HAS_TUTORIAL_KEY)) << "seen only at its end";
  ASSERT_TRUE(Tap(app, "dialogNextButton"));
  EXPECT_FALSE(app.Find("dialogNextButton")) << "the last row's tap ends it";
  EXPECT_TRUE(Stored(app, MiniGameTutorialManager::HAS_TUTORIAL_KEY));
  EXPECT_FALSE(app.Find("tutorialCharacterControl")) << "the guides go with the dialog";
  // Leaves and comes back with the same player, so only the stored flag can keep the dialog away.
  ASSERT_TRUE(Open(app, "Lobby"));
  ASSERT_TRUE(Open(app, "MiniGameList"));
  EXPECT_FALSE(app.Find("dialogNextButton"));
  EXPECT_TRUE(Tap(app, "threeSortRulesButton")) << "nothing covers the list";
  ASSERT_TRUE(Tap(app, "rulesCloseButton"));
  ASSERT_TRUE(Tap(app, "leaveButton"));
  EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "Lobby"); }, 30)) << "the list leads back to the lobby";
}

// The way to the list carries a red dot until the list's dialog has been seen.
TEST_F(Tutorials, TheRedDotMarksTheWayUntilTheDialogIsSeen) {
  platform::App& app = Player(false);
  {
    platform::App::Scope s(app);
    // A bare scene with one button is enough to carry the dot. It is built again on each opening,
    // so the second visit decides afresh whether the dot is due.
    app.scenes().Register("Way", [](platform::Scene&) {
      platform::GameObject* canvas = UiKit::Canvas("WayCanvas", nullptr, 0);
      MiniGameTutorialRedDot::AddTo(UiKit::Button("miniGameButton", canvas, {{300, 200}, {}}, UiPalette::kButton)->gameObject());
    });
  }
  ASSERT_TRUE(Open(app, "Way"));
  EXPECT_TRUE(app.Find("miniGameTutorialRedDot"));
  ASSERT_TRUE(Open(app, "MiniGameList"));
  // One tap for each of the dialog's four rows; with fewer the flag would not be stored and the
  // dot would remain.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tap(app, "dialogNextButton"));
  ASSERT_TRUE(Open(app, "Way"));
  EXPECT_FALSE(app.Find("miniGameTutorialRedDot"));
}

TEST_F(Tutorials, TheHelpPopupHoldsGameTimeUntilClosedOncePerGame) {
  platform::App& app = Player(false);
  ASSERT_TRUE(Open(app, "ThreeSort"));
  ASSERT_TRUE(app.Find("helpPopup"));
  // The harness's time runs on for six seconds while game time stands still, so the opening makes
  // no progress.
  h.StepSeconds(6);
  EXPECT_EQ(BoxesOnBoard(app), 0) << "the opening waits in game time";
  ASSERT_TRUE(Tap(app, "helpCloseButton"));
  // Three rows of three boxes make the nine.
  EXPECT_TRUE(h.RunUntil([&] { return BoxesOnBoard(app) == 9; }, 600)) << "the game opens with three rows";
  EXPECT_TRUE(Stored(app, InMiniGameTutorialPopup::TutorialKey(MiniGameType::THREE_SORT)));
  // Each game has its own key, so closing this help must not mark the block game's as seen.
  EXPECT_FALSE(Stored(app, InMiniGameTutorialPopup::TutorialKey(MiniGameType::BLOCK_POP)));
  ASSERT_TRUE(Open(app, "ThreeSort"));
  EXPECT_FALSE(app.Find("helpPopup"));
  EXPECT_TRUE(h.RunUntil([&] { return BoxesOnBoard(app) == 9; }, 600));
}

TEST_F(Tutorials, TheBlockGamesHelpHoldsItsBoardUntilClosedApartFromTheColourSorts) {
  platform::App& app = Player(false);
  ASSERT_TRUE(Open(app, "OnceGame"));
  ASSERT_TRUE(app.Find("helpPopup"));
  const auto blocks = [&app] {
    platform::App::Scope s(app);
    return app.FindObjectOfType<OnceGameScreen>()->Game().board.BlockCount();
  };
  h.StepSeconds(4);
  EXPECT_EQ(blocks(), 0) << "no deal while the help is up";
  EXPECT_TRUE(app.Find("notTouchCover")) << "nor the opening";
  ASSERT_TRUE(Tap(app, "helpCloseButton"));
  // Waits for both the full deal of 121 blocks and the end of the opening, which is when the cover
  // goes.
  EXPECT_TRUE(h.RunUntil([&] { return blocks() == 121 && !app.Find("notTouchCover"); }, 600));
  EXPECT_TRUE(Stored(app, InMiniGameTutorialPopup::TutorialKey(MiniGameType::BLOCK_POP)));
  EXPECT_FALSE(Stored(app, InMiniGameTutorialPopup::TutorialKey(MiniGameType::THREE_SORT)));
  ASSERT_TRUE(Open(app, "OnceGame"));
  EXPECT_FALSE(app.Find("helpPopup"));
}

// Leaving with the popup up gives game time back and shows the popup again next time.
TEST_F(Tutorials, LeavingWithTheHelpUpGivesTimeBack) {
  platform::App& app = Player(false);
  ASSERT_TRUE(Open(app, "ThreeSort"));
  // Changes the scene without touching the close button, so the popup must restore the time scale
  // as it goes. Otherwise the next scene would start with its game time stopped.
  ASSERT_TRUE(Open(app, "MiniGameList"));
  {
    platform::App::Scope s(app);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
  }
  ASSERT_TRUE(Open(app, "ThreeSort"));
  // Only closing the popup marks it as seen, so leaving has stored nothing.
  EXPECT_TRUE(app.Find("helpPopup"));
}

}  // namespace
}  // namespace brisora
