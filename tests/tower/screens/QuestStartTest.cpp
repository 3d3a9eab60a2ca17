/*
 * Plays the quest start dialog from the lobby button through its key countdown, to either a
 * started quest or a return to the dialog. Two recorders stand in for real effects: one notes the
 * currency bar's fades, the other counts quest starts in place of the scene change. OpenWith has
 * to come first, because it sets the key balance and installs the counter on the dialog it has
 * opened; RunShow then presses start and samples the dialog frame by frame. The cases cover a full
 * payment, too few keys, a take that fails after the countdown began, and a start with no scene to
 * go to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_QuestStart.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/widgets/AssetBarInput.h"

namespace {

using namespace brisora;

class QuestStartTest : public towertest::TowerScreensTest {
 protected:
  C_AssetData& assets() { return M_DataManager::Instance()->dbUser.assetData; }
  UI_PopUp_QuestStart* popUp() { return app.FindObjectOfType<UI_PopUp_QuestStart>(true); }
  std::string KeyText() { return app.Find("nowKeyText")->GetComponent<platform::ui::Label>()->text(); }
  bool IsOpen() { return S_PopUpController::Instance()->IsNowOpen(UI_PopUp_QuestStart::kId); }

  // The currency bar's fades, as the lobby would run them.
  QuestStartTest() {
    // The handler captures the fixture, so it may run no longer than the test object lives.
    AssetBarInput::Of(app).fadeTopAsset = [this](bool isActive, float seconds) { fades.push_back({isActive, seconds}); };
  }
  static bool BarTakesPresses() { return AssetBarInput::Of().isTouchPossible; }
  struct Fade {
    bool isActive;
    float seconds;
    // Lets a test compare whole fade lists; the seconds are compared exactly, which holds while
    // the dialog passes its constant through unchanged.
    bool operator==(const Fade&) const = default;
  };
  std::vector<Fade> fades;

  // Opens the dialog with `keys` and counts the starts of the quest.
  void OpenWith(int keys) {
    // The balance is set before the tap so that the dialog already opens on it.
    assets().SetAssetAmount(AssetType::Key, keys);
    ASSERT_TRUE(finger.Tap("btnTowerQuest"));
    ASSERT_TRUE(finger.WaitFor("btnQuestStart"));
    // Replaces the dialog's scene change, so a start shows up as a count and the test scene stays.
    popUp()->startQuest = [this] { ++starts; };
    ASSERT_TRUE(Revealed(UI_PopUp_QuestStart::kId));
  }

  // Runs the key show from a start press to its end, noting each counter text and the counter
  // text at which each key took off.
  struct Show {
    std::vector<std::string> counts, flights;
  };
  // Samples before stepping, so the state left by the press itself is the first entry. The loop
  // ends when the quest starts, when the dialog drops isStarted, or after 600 frames; a caller
  // that expects a failure still has to check isStarted itself.
  Show RunShow(const std::function<void()>& midway = {}) {
    Show show;
    EXPECT_TRUE(finger.Tap("btnQuestStart"));
    // Starting from false makes a picture that is already showing in the first sample count as a
    // flight.
    std::vector<bool> wasActive(UI_PopUp_QuestStart::kKeyPictures, false);
    for (int frame = 0; frame < 600 && starts == 0 && popUp()->isStarted; ++frame) {
      const std::string text = KeyText();
      if (show.counts.empty() || show.counts.back() != text) show.counts.push_back(text);
      for (int i = 0; i < UI_PopUp_QuestStart::kKeyPictures; ++i) {
        const bool active = popUp()->keyObjectPool[i]->gameObject()->activeSelf();
        // A flight is a picture going from hidden to shown, so a pooled picture can count again
        // once it has been seen hidden. The text is cut at the slash: "9/10" is noted as "9".
        if (active && !wasActive[i]) show.flights.push_back(text.substr(0, text.find('/')));
        wasActive[i] = active;
      }
      // Runs once, well into the countdown, and not at all if the show ends before frame 30.
      if (frame == 30 && midway) midway();
      h.Step();
    }
    return show;
  }
  int starts = 0;
};

TEST_F(QuestStartTest, TenKeysCountDownFlyAtMultiplesOfThreeAndAreTakenBeforeTheQuest) {
  OpenWith(10);
  EXPECT_EQ(KeyText(), "10/10");
  EXPECT_TRUE(BarTakesPresses());
  const Show show = RunShow([&] {
    ASSERT_TRUE(finger.Tap("btnClose"));  // ignored while the start runs
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(BarTakesPresses()) << "the currency bar is off from the start press on";
  });
  EXPECT_EQ(fades, (std::vector<Fade>{{false, 0.1f}})) << "the bar faded out once, before the scene change";
  EXPECT_FALSE(BarTakesPresses());
  EXPECT_EQ(show.counts, (std::vector<std::string>{"9/10", "8/10", "7/10", "6/10", "5/10", "4/10", "3/10",
                                                   "2/10", "1/10", "0/10"}));
  EXPECT_EQ(show.flights, (std::vector<std::string>{"9", "6", "3", "0"}));
  EXPECT_EQ(starts, 1);
  // RunShow returns right after the step in which the quest started, so this is the balance at
  // that moment and not some later one.
  EXPECT_EQ(assets().Amount(AssetType::Key), 0);
  // Half a minute's worth of nothing is not needed: 30 more frames are enough to show a second
  // start that trails the first.
  h.Step(30);
  EXPECT_EQ(starts, 1);
}

TEST_F(QuestStartTest, TooFewKeysShowTheShareAndIgnoreThePress) {
  OpenWith(7);
  EXPECT_EQ(KeyText(), "7/10");
  EXPECT_FLOAT_EQ(popUp()->keyGauge->rectTransform()->sizeDelta().x, 0.7f * UI_PopUp_QuestStart::kGaugeWidth);
  ASSERT_TRUE(finger.Tap("btnQuestStart"));
  // Gives a wrongly accepted press time to show itself before the checks.
  h.Step(60);
  EXPECT_FALSE(popUp()->isStarted);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(assets().Amount(AssetType::Key), 7);
  EXPECT_EQ(KeyText(), "7/10");
}

TEST_F(QuestStartTest, AFailedTakeKeepsThePlayerOnTheDialog) {
  // Two ways the take fails: the document refuses it, or the keys went below the price meanwhile.
  for (const bool refusedWrite : {true, false}) {
    SCOPED_TRACE(refusedWrite ? "write refused" : "keys spent meanwhile");
    auto store = std::make_unique<towertest::MemoryStore>(app);
    store->failWrites = refusedWrite;
    // The store belongs to this pass of the loop, so the user data may hold the pointer only until
    // the pass ends.
    M_DataManager::Instance()->dbUser.set_store(store.get());
    OpenWith(12);
    RunShow([&] {
      // The press was accepted with 12 keys; dropping to 5, below the price of 10, makes the later
      // take fail.
      if (!refusedWrite) assets().SetAssetAmount(AssetType::Key, 5);
    });
    ASSERT_TRUE(h.RunUntil([&] { return !popUp()->isStarted; }));
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(IsOpen());
    const int keys = refusedWrite ? 12 : 5;
    EXPECT_EQ(assets().Amount(AssetType::Key), keys);
    EXPECT_EQ(KeyText(), std::to_string(keys) + "/10");
    EXPECT_TRUE(BarTakesPresses()) << "back on the dialog, the bar is the player's again";
    ASSERT_FALSE(fades.empty());
    EXPECT_TRUE(fades.back().isActive);
    // Emptied so that the next pass has to produce a fade-in of its own.
    fades.clear();
    // Detached before the unique_ptr frees the store at the end of the pass, or the user data
    // would keep a dangling pointer.
    M_DataManager::Instance()->dbUser.set_store(nullptr);
    S_PopUpController::Instance()->ClosePopUp(UI_PopUp_QuestStart::kId);
    h.Step(30);
  }
}

}  // namespace

namespace {

// With the counter removed, starts stays 0, so the show can end only by the dialog giving up or by
// the frame limit.
TEST_F(QuestStartTest, WithoutAQuestSceneTheKeysStay) {
  OpenWith(10);
  popUp()->startQuest = nullptr;  // the tower's own scene change, and no "QuestGame" here
  RunShow();
  ASSERT_TRUE(h.RunUntil([&] { return !popUp()->isStarted; }));
  EXPECT_EQ(assets().Amount(AssetType::Key), 10);
  EXPECT_TRUE(IsOpen());
}

}  // namespace
