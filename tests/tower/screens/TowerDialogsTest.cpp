/*
 * Opens the tower's dialogs one after another, by the popup controller, the back key or the lobby
 * buttons, and checks what each does when pressed, closed and reopened. A window stays on screen
 * while it closes, so many cases press a button during that time and check that the action runs
 * once, not at all, or still runs, depending on the dialog. Others follow the opening and closing
 * movements frame by frame. Objects are looked up inside their dialog, since names such as the
 * close button's are shared by several.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "platform/ui/RectTransform.h"
#include "tower/core/achievements/UI_PopUp_AchievementList.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/dialogs/UI_PopUp_ButtonNotice.h"
#include "tower/core/dialogs/UI_PopUp_BuyHeart.h"
#include "tower/core/dialogs/UI_PopUp_Credit.h"
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"
#include "tower/core/dialogs/UI_PopUp_Exit.h"
#include "tower/core/dialogs/UI_PopUp_RateUs.h"
#include "tower/core/dialogs/UI_PopUp_SimpleNotice.h"
#include "tower/core/dialogs/UI_PopUp_Store.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/rankings/UI_PopUp_Ranking.h"
#include "tower/core/scene/TowerLobbyStandInBuilder.h"

namespace {

using namespace brisora;

class TowerDialogsTest : public towertest::TowerScreensTest {
 protected:
  S_PopUpController& popUps() { return *S_PopUpController::Instance(); }
  bool IsOpen(const char* id) { return popUps().IsNowOpen(id); }
  // Empty data takes the overload without data, so the dialog opens as it would for a caller that
  // has none to give. The 20 frames let the opening movement finish before a test presses
  // something.
  void OpenAndSettle(const char* id, const UI_PopUp::SendData& data = {}) {
    data.has_value() ? popUps().OpenPopUp(id, data) : popUps().OpenPopUp(id);
    h.Step(20);
  }
  // The close button of the dialog `id`'s window.
  platform::GameObject* CloseOf(const char* id) { return In(id, "popUpWindow/btnClose"); }
  // The path is relative to the dialog's own object. The dialog has to be known to the controller,
  // open or not.
  platform::GameObject* In(const char* id, const char* path) {
    return popUps().Find(id)->gameObject()->FindChild(path);
  }
  // Escape is what the app takes as the back key; the two frames let the press be read and acted
  // on.
  void Back() {
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
    h.Step(2);
  }
};

TEST_F(TowerDialogsTest, ExitQuitsOnceAndNotWhileClosing) {
  Back();  // nothing open: the back key toggles "Exit"
  ASSERT_TRUE(IsOpen(UI_PopUp_Exit::kId));
  h.Step(20);
  ASSERT_TRUE(finger.Tap(CloseOf(UI_PopUp_Exit::kId)));
  // The quit button is still on screen while the window collapses; a press there does nothing.
  ASSERT_TRUE(finger.Tap("btnQuit"));
  EXPECT_FALSE(app.quitRequested());

  // A fresh opening makes the quit button work again after the ignored press.
  OpenAndSettle(UI_PopUp_Exit::kId);
  ASSERT_TRUE(finger.Tap("btnQuit"));
  EXPECT_TRUE(app.quitRequested());
}

TEST_F(TowerDialogsTest, NoticesShowTheirDataAndActOncePerOpening) {
  OpenAndSettle(UI_PopUp_SimpleNotice::kId);
  EXPECT_EQ(In(UI_PopUp_SimpleNotice::kId, "popUpWindow/contentText")->GetComponent<platform::ui::Label>()->text(), "");
  popUps().ClosePopUp(UI_PopUp_SimpleNotice::kId);
  // Reopened without waiting for the close to end, so the new text must replace the empty one even
  // in the middle of closing.
  OpenAndSettle(UI_PopUp_SimpleNotice::kId, std::string("saved"));
  EXPECT_EQ(In(UI_PopUp_SimpleNotice::kId, "popUpWindow/contentText")->GetComponent<platform::ui::Label>()->text(), "saved");
  popUps().ClosePopUp(UI_PopUp_SimpleNotice::kId);
  h.Step(20);

  int runs = 0;
  // The message, the button's label and the callback, in that order. The callback counts into a
  // local, so it must not run after the test has ended.
  const ButtonNoticeData data{"Go on?", "Go", [&] { ++runs; }};
  OpenAndSettle(UI_PopUp_ButtonNotice::kId, data);
  EXPECT_EQ(In(UI_PopUp_ButtonNotice::kId, "popUpWindow/btnNoticeAction/Text")->GetComponent<platform::ui::Label>()->text(), "Go");
  ASSERT_TRUE(finger.Tap(CloseOf(UI_PopUp_ButtonNotice::kId)));
  EXPECT_EQ(runs, 0);  // closing never runs the callback
  h.Step(20);
  OpenAndSettle(UI_PopUp_ButtonNotice::kId, data);
  ASSERT_TRUE(finger.Tap("btnNoticeAction"));
  ASSERT_TRUE(finger.Tap("btnNoticeAction"));  // a second press while it closes
  EXPECT_EQ(runs, 1);
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen(UI_PopUp_ButtonNotice::kId); }));
}

TEST_F(TowerDialogsTest, RateUsOpensTheStorePageOncePerOpening) {
  M_GameManager::Instance()->rateLinkAOS = "https://store.example/tower";
  OpenAndSettle(UI_PopUp_RateUs::kId);
  ASSERT_TRUE(finger.Tap("btnRate"));
  ASSERT_TRUE(finger.Tap("btnRate"));
  // The trace keeps the opened addresses, so two presses with one entry prove that the second was
  // dropped.
  EXPECT_EQ(app.trace().Matching("url https://store.example/tower").size(), 1u);
  EXPECT_FALSE(IsOpen(UI_PopUp_RateUs::kId));
}

TEST_F(TowerDialogsTest, DuplicateLoginIgnoresTheBackKeyAndQuits) {
  OpenAndSettle(UI_PopUp_DuplicateLogin::kId);
  // The close button is hidden because quitting is the only way out of this dialog.
  EXPECT_FALSE(In(UI_PopUp_DuplicateLogin::kId, "popUpWindow/btnClose")->activeSelf());
  Back();
  EXPECT_TRUE(IsOpen(UI_PopUp_DuplicateLogin::kId));
  // With nothing open the back key brings up the exit dialog; here it must not stack that on top
  // either.
  EXPECT_FALSE(IsOpen(UI_PopUp_Exit::kId));
  ASSERT_TRUE(finger.Tap("btnDuplicateOk"));
  EXPECT_TRUE(app.quitRequested());
}

// Unlike the exit dialog, this one still honours its button while it closes. The store then opens
// focused on the currency packs.
TEST_F(TowerDialogsTest, AssetlessLeadsToTheStoreOnItsCurrencyPacksEvenAfterClose) {
  OpenAndSettle(UI_PopUp_Assetless::kId, AssetType::Gem);
  ASSERT_TRUE(finger.Tap(CloseOf(UI_PopUp_Assetless::kId)));
  ASSERT_TRUE(finger.Tap("btnGoStore"));  // still on screen while it collapses
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(UI_PopUp_Store::kId); }));
  EXPECT_EQ(app.FindObjectOfType<UI_PopUp_Store>(true)->focus, StoreFocusType::Asset);
}

TEST_F(TowerDialogsTest, CreditOpensFromTheLobbySettings) {
  ASSERT_TRUE(finger.Tap("btnTowerSetting"));
  ASSERT_TRUE(finger.Tap("btnCredit"));
  EXPECT_TRUE(IsOpen(UI_PopUp_Credit::kId));
}

}  // namespace

namespace {

TEST_F(TowerDialogsTest, TheLobbyInvitesARatingOnceAfterTheFirstQuestReward) {
  M_GameManager* game = M_GameManager::Instance();
  game->isTurnRateUs = true;  // as the first quest's reward leaves it
  app.scenes().Register("TowerLobby", [](platform::Scene&) { TowerLobbyStandInBuilder::Build([](std::string_view) {}); });
  app.scenes().LoadScene("TowerLobby");
  // The controller is checked for null first, as there may be none for a moment while the scene
  // changes.
  ASSERT_TRUE(h.RunUntil([&] { return S_PopUpController::Instance() && IsOpen(UI_PopUp_RateUs::kId); }));
  EXPECT_EQ(M_GameManager::Instance(), game);  // kept across the load, with its flags
  // The flag is cleared by the showing, which keeps a later lobby from inviting again.
  EXPECT_FALSE(game->isTurnRateUs);
}

TEST_F(TowerDialogsTest, AssetlessDecorationPopsInAfterTheWindowOnEveryOpening) {
  // Two passes, because the decoration must be back at scale 0 for the second opening to pop in
  // like the first.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    popUps().OpenPopUp(UI_PopUp_Assetless::kId, AssetType::Coin);
    platform::GameObject* deco = In(UI_PopUp_Assetless::kId, "popUpWindow/topDeco");
    int frames = 0;
    ASSERT_TRUE(h.RunUntil([&] {
      ++frames;
      return deco->transform().localScale().x > 0;
    }));
    // Counts the frames up to the first visible scale and compares them with the pause at 60
    // frames a second.
    EXPECT_GE(frames, static_cast<int>(UI_PopUp_Assetless::kDecoPause * 60)) << "after the window's own opening";
    // An exact comparison: the movement has to end on 1 itself, not near it.
    ASSERT_TRUE(h.RunUntil([&] { return deco->transform().localScale().x == 1; }));
    popUps().ClosePopUp(UI_PopUp_Assetless::kId);
    // Being closed for the controller is not enough; the scale is read once the object is hidden
    // as well.
    ASSERT_TRUE(h.RunUntil([&] { return !IsOpen(UI_PopUp_Assetless::kId) && !deco->activeInHierarchy(); }));
    EXPECT_EQ(deco->transform().localScale().x, 0);
  }
}

// The tall list dialogs slide up from below the screen and back down, and hide once down.
TEST_F(TowerDialogsTest, ListDialogsSlideInAndOut) {
  for (const char* id : {UI_PopUp_Ranking::kId, UI_PopUp_AchievementList::kId}) {
    SCOPED_TRACE(id);
    auto* window = In(id, "popUpWindow")->GetComponent<platform::ui::RectTransform>();
    // The resting place is read before the first opening and is what the window must return to.
    const float closed = window->anchoredPosition().y;
    EXPECT_LT(closed, -1000) << "waits below the screen";
    popUps().OpenPopUp(id);
    h.Step();
    EXPECT_GT(window->anchoredPosition().y, closed);
    EXPECT_EQ(window->transform().localScale().y, 1) << "slides, does not grow";
    // Reaching exactly 0 is the end of the slide; a movement that stopped just short would time
    // out here.
    ASSERT_TRUE(h.RunUntil([&] { return window->anchoredPosition().y == 0; }));
    popUps().ClosePopUp(id);
    h.Step();
    EXPECT_TRUE(popUps().Find(id)->gameObject()->activeSelf()) << "shown while it slides down";
    ASSERT_TRUE(h.RunUntil([&] { return !popUps().Find(id)->gameObject()->activeSelf(); }));
    // Exact again, so that repeated openings do not drift.
    EXPECT_EQ(window->anchoredPosition().y, closed);
  }
}

// No heart is bought in between, so the free count has to read 5/5 on both openings.
TEST_F(TowerDialogsTest, BuyHeartShowsItsPriceAndFreeCountEachOpeningWithTheButtonsHidden) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    popUps().OpenPopUp(UI_PopUp_BuyHeart::kId);
    ASSERT_TRUE(Revealed(UI_PopUp_BuyHeart::kId));
    auto text = [&](const char* name) { return In(UI_PopUp_BuyHeart::kId, name)->GetComponent<platform::ui::Label>()->text(); };
    // Looks for the number within the text, so whatever surrounds the price does not matter here.
    EXPECT_NE(text("popUpWindow/buyHeartToGemPriceText").find("200"), std::string::npos);
    EXPECT_EQ(text("popUpWindow/buyHeartToAdsRemainCountText"), "5/5");
    EXPECT_FALSE(In(UI_PopUp_BuyHeart::kId, "popUpWindow/btnBuyHeartGem")->activeSelf());
    EXPECT_FALSE(In(UI_PopUp_BuyHeart::kId, "popUpWindow/btnBuyHeartAds")->activeSelf());
    EXPECT_FLOAT_EQ(In(UI_PopUp_BuyHeart::kId, "popUpWindow/fullHeart")->transform().localScale().x, 0.9f);
    popUps().ClosePopUp(UI_PopUp_BuyHeart::kId);
    // Waits until the dialog is hidden, so the second pass is a real opening and not a reversal of
    // the close.
    ASSERT_TRUE(h.RunUntil([&] { return !popUps().Find(UI_PopUp_BuyHeart::kId)->gameObject()->activeSelf(); }));
  }
}

}  // namespace
