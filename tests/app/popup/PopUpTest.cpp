/*
 * Checks the popups as a player meets them: a request goes through the static PopUpManager calls,
 * the harness steps, a simulated finger taps a button, and the test looks at the popup's state,
 * its texts and the actions that ran. The fixture sets up a sound manager and a popup canvas in
 * one app. Other tests cover several managers or none, the top warning built by hand, and the
 * network check panel. The last one renders a question with a toast and samples points of the
 * picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popup/InternetCheckerManager.h"
#include "app/popup/PopUpCanvas.h"
#include "app/popup/PopUpManager.h"
#include "app/popup/ToastPopUp.h"
#include "app/popup/TopWorningPopUp.h"
#include "app/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Harness.h"
#include "platform/device/SimDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/common/TempDir.h"
#include "app/widgets/UiKit.h"
#include "app/widgets/UiPalette.h"
#include "tests/common/ScreenPicture.h"

using namespace brisora;
using platform::GameObject;

namespace {

// A short clip of zero samples, there so that showing a popup has a sound to play and trace. The
// lambda can use frames without capturing it because it is a const integer with a constant value;
// a length worked out at run time would need a capture.
std::shared_ptr<const platform::audio::AudioClip> Clip() {
  const int64_t frames = platform::audio::AudioClip::kRate / 10;
  return std::make_shared<const platform::audio::AudioClip>("PopUp", 1, frames,
                                                            [] { return std::vector<int16_t>(frames); });
}

// The scope is declared before the canvas and the constructor body, so everything built there
// belongs to this app.
struct PopUpTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  testkit::Finger finger{h, app, 3};
  GameObject* canvas = nullptr;

  // The sound manager gets its clip before the popups exist, and the closing step lets the new
  // objects start before a test sends its first request.
  PopUpTest() {
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    SoundManager::SoundResource popUp;
    popUp.sName = SoundName::PopUp;
    popUp.audio = Clip();
    sound->soundResources = {popUp};
    canvas = BuildPopUpCanvas();
    h.Step();
  }

  // A wrong path marks the test as failed but still returns null, so a caller that dereferences
  // the result at once needs a path that exists.
  GameObject* Obj(const std::string& path) const {
    GameObject* go = canvas->FindChild(path);
    EXPECT_TRUE(go) << path;
    return go;
  }
  std::string Text(const std::string& path) const { return Obj(path)->GetComponent<platform::ui::Label>()->text(); }
  // Taps the centre of a named object as a player would.
  void Tap(const std::string& path) { ASSERT_TRUE(finger.Tap(Obj(path))) << path; }
  // Counts from the start of the app, so two shows in one test give 2.
  size_t Sounds() const { return app.trace().Matching("sound PopUp EFFECT").size(); }
};

TEST_F(PopUpTest, AllPopupsStartHiddenAndUnknownRequestsDoNothing) {
  for (auto t : {PopUpType::WORLD_WORNING, PopUpType::TOAST, PopUpType::WORNING, PopUpType::NON_NETWORK_WORNING,
                 PopUpType::YES_OR_NO})
    EXPECT_FALSE(PopUpManager::CheckActivePopUp(t)) << PopUpTypeName(t);
  PopUpManager::ShowPopUp(PopUpType::WORNING, "text only");  // an overload this kind does not have
  PopUpManager::ShowPopUp(PopUpType::TOAST, "title", "contents");
  h.Step();
  EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::WORNING));
  EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::TOAST));
  // A refused request must not play the popup sound either.
  EXPECT_EQ(Sounds(), 0u);
}

TEST_F(PopUpTest, ToastShownTwiceReplacesItsTextAndHidesDurationAfterTheSecondShow) {
  auto* toast = Obj("ToastPopUp")->GetComponent<ToastPopUp>();
  PopUpManager::ShowPopUp(PopUpType::TOAST, "first");
  h.StepSeconds(1);
  EXPECT_EQ(Text("ToastPopUp/bgImg/txtToast"), "first");
  EXPECT_EQ(toast->bgImg->color(), toast->bgColor) << "faded in after 0.2 s";
  PopUpManager::ShowPopUp(PopUpType::TOAST, "second");
  h.Step();
  EXPECT_EQ(Text("ToastPopUp/bgImg/txtToast"), "second");
  // The time runs from the second show. The first show came 1 s earlier, so if its timer still
  // counted, the toast would have been hidden about 0.9 s before the next check.
  h.StepSeconds(toast->duration - 0.1);
  EXPECT_TRUE(PopUpManager::CheckActivePopUp(PopUpType::TOAST)) << "the first show's timer no longer fires";
  h.StepSeconds(0.2);
  EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::TOAST));
  EXPECT_EQ(toast->bgImg->color().a, 0.0f);
  EXPECT_EQ(toast->txtToast->color().a, 0.0f);
  EXPECT_EQ(Sounds(), 2u);
  EXPECT_EQ(app.trace().Matching("toast "), (std::vector<std::string>{"toast \"first\"", "toast \"second\""}));
}

TEST_F(PopUpTest, TapUnderAShownToastReachesTheScreenBeneath) {
  GameObject* screen = UiKit::Canvas("Screen", nullptr, 0);
  int clicks = 0;
  // Placed where the toast appears, so the tap below lands on both.
  auto* button = UiKit::Button("btnUnder", screen, {{600, 200}, {0, -520}}, UiPalette::kButtonConfirm);
  button->onClick.Add(button, [&] { ++clicks; });
  h.Step();
  PopUpManager::ShowPopUp(PopUpType::TOAST, "a notice over the button");
  h.StepSeconds(0.5);
  ASSERT_TRUE(PopUpManager::CheckActivePopUp(PopUpType::TOAST));
  EXPECT_TRUE(finger.Tap(button->gameObject()));
  // A toast that caught the tap would leave this at 0.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PopUpTest, YesOrNoAnswersTheTappedButtonAndCloses) {
  struct Case {
    const char* button;
    CallbackResult answer;
  };
  for (const Case c : {Case{"btnYes", CallbackResult::YES}, Case{"btnNo", CallbackResult::NO}}) {
    std::vector<CallbackResult> answers;
    PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, "Quit?", "Really quit?",
                            [&](CallbackResult r) { answers.push_back(r); });
    h.Step();
    EXPECT_EQ(Text("YesOrNoPopup/Window/txtTitle"), "Quit?");
    // A failed assertion inside Tap leaves only Tap, not the test, so the checks below still run
    // and report their own failures.
    Tap(std::string("YesOrNoPopup/Window/") + c.button);
    // Comparing the whole list also catches a button that answers twice.
    EXPECT_EQ(answers, std::vector<CallbackResult>{c.answer}) << c.button;
    EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::YES_OR_NO)) << c.button;
  }
  // Pins the numeric values, so reordering the enum or adding an entry before these fails here.
  EXPECT_EQ(static_cast<int>(CallbackResult::YES), 7);
  EXPECT_EQ(static_cast<int>(CallbackResult::NO), 8);
}

TEST_F(PopUpTest, SecondQuestionReplacesTheFirstCallersAction) {
  std::vector<std::string> calls;
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, "first", "?", [&](CallbackResult) { calls.push_back("first"); });
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, "second", "?", [&](CallbackResult) { calls.push_back("second"); });
  h.Step();
  EXPECT_EQ(Text("YesOrNoPopup/Window/txtTitle"), "second");
  Tap("YesOrNoPopup/Window/btnYes");
  // The first caller is not told anything: its action is dropped without a call.
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // A question shown without an action just closes.
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, "third", "?", PopUpManager::ResultAction{});
  h.Step();
  Tap("YesOrNoPopup/Window/btnNo");
  EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::YES_OR_NO));
}

TEST_F(PopUpTest, WarningConfirmRunsTheActionOrCloses) {
  struct Case {
    PopUpType type;
    const char* path;
    bool withAction;
    int runsAfterTwoPresses;
    bool openAfterFirstPress;
  };
  // A WORNING with an action stays open and runs it on each press, so two presses give 2. A
  // WORLD_WORNING closes on the first press and gives 1. Without an action both kinds just close.
  const Case cases[] = {
      {PopUpType::WORNING, "WorningPopUp/Window/btnConfirm", true, 2, true},
      {PopUpType::WORNING, "WorningPopUp/Window/btnConfirm", false, 0, false},
      {PopUpType::WORLD_WORNING, "WorldWorningPopUp/Window/btnConfirm", true, 1, false},
      {PopUpType::WORLD_WORNING, "WorldWorningPopUp/Window/btnConfirm", false, 0, false},
  };
  for (const Case& c : cases) {
    int runs = 0;
    if (c.withAction)
      PopUpManager::ShowPopUp(c.type, "t", "c", [&] { ++runs; });
    else
      PopUpManager::ShowPopUp(c.type, "t", "c");
    h.Step();
    Tap(c.path);
    EXPECT_EQ(PopUpManager::CheckActivePopUp(c.type), c.openAfterFirstPress) << c.path << c.withAction;
    // Pressed again only if the popup is still open, as a closed one has no button to tap.
    if (c.openAfterFirstPress) Tap(c.path);
    EXPECT_EQ(runs, c.runsAfterTwoPresses) << c.path << c.withAction;
    // Closes what the first case leaves open, so the next case starts from a hidden popup.
    PopUpManager::ClosePopUp(c.type);
  }
  EXPECT_EQ(app.trace().Matching("popup WORNING").front(), "popup WORNING \"t\" \"c\"");
}

TEST_F(PopUpTest, WarningShownAgainWithoutActionOnlyCloses) {
  int runs = 0;
  PopUpManager::ShowPopUp(PopUpType::WORNING, "t", "c", [&] { ++runs; });
  // Closes the popup without a press, so the first action has not run. If the next show, which
  // passes none, kept it, the tap would raise runs to 1.
  PopUpManager::ClosePopUp(PopUpType::WORNING);
  PopUpManager::ShowPopUp(PopUpType::WORNING, "t", "c");
  h.Step();
  Tap("WorningPopUp/Window/btnConfirm");
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::WORNING));
}

// An action whose owner is destroyed before the tap never runs: the button just closes the popup.
TEST_F(PopUpTest, ActionOfAGoneOwnerIsDroppedAndTheButtonOnlyCloses) {
  struct Case {
    PopUpType type;
    const char* button;
  };
  for (const Case c : {Case{PopUpType::WORNING, "WorningPopUp/Window/btnConfirm"},
                       Case{PopUpType::WORLD_WORNING, "WorldWorningPopUp/Window/btnConfirm"},
                       Case{PopUpType::YES_OR_NO, "YesOrNoPopup/Window/btnYes"}}) {
    // The round with a living owner shows that the action does run, so the 0 in the other round
    // comes from the missing owner.
    for (const bool ownerGone : {false, true}) {
      GameObject* owner = GameObject::Create("Asker");
      int runs = 0;
      if (c.type == PopUpType::YES_OR_NO)
        PopUpManager::ShowPopUp(c.type, owner, "t", "c", [&](CallbackResult) { ++runs; });
      else
        PopUpManager::ShowPopUp(c.type, owner, "t", "c", [&] { ++runs; });
      // The owner goes after the popup is shown but before the tap, so the popup already holds the
      // action at that moment.
      if (ownerGone) platform::Destroy(owner);
      h.Step();
      Tap(c.button);
      EXPECT_EQ(runs, ownerGone ? 0 : 1) << c.button << ownerGone;
      // Checked only for a gone owner: with a living one, a WORNING stays open after its action
      // has run.
      if (ownerGone) {
        EXPECT_FALSE(PopUpManager::CheckActivePopUp(c.type)) << c.button;
      }
      PopUpManager::ClosePopUp(c.type);
      if (!ownerGone) platform::Destroy(owner);
    }
  }
}

TEST_F(PopUpTest, NoNetworkNoticeStaysUntilClosedAndSwallowsTaps) {
  PopUpManager::ShowPopUp(PopUpType::NON_NETWORK_WORNING, "No network", "Check your connection");
  // Long enough to show that no timer hides this notice; the tap on its window must not close it
  // either.
  h.StepSeconds(5);
  Tap("NonNetworkPopUp/Window");
  EXPECT_TRUE(PopUpManager::CheckActivePopUp(PopUpType::NON_NETWORK_WORNING));
  EXPECT_EQ(Text("NonNetworkPopUp/Window/txtContents"), "Check your connection");
  PopUpManager::ClosePopUp(PopUpType::NON_NETWORK_WORNING);
  EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::NON_NETWORK_WORNING));
}

// A manager registers when it is made, and only if no other is registered at that time. The second
// canvas is made while the first lives, so it stays out for good, even after the first is
// destroyed; the third is made later and takes over.
TEST_F(PopUpTest, LaterManagerTakesOverOnceTheFirstIsGone) {
  GameObject* second = BuildPopUpCanvas();
  h.Step();
  PopUpManager::ShowPopUp(PopUpType::WORNING, "t", "c");
  EXPECT_TRUE(canvas->FindChild("WorningPopUp")->activeSelf()) << "the first live manager answers";
  platform::Destroy(canvas);
  // Lets the destruction take effect before the next request looks for a manager.
  h.Step();
  PopUpManager::ShowPopUp(PopUpType::WORNING, "t", "c");  // registered anew when made after
  EXPECT_FALSE(second->FindChild("WorningPopUp")->activeSelf()) << "a later copy stays unregistered";
  GameObject* third = BuildPopUpCanvas();
  h.Step();
  PopUpManager::ShowPopUp(PopUpType::WORNING, "t", "c");
  EXPECT_TRUE(third->FindChild("WorningPopUp")->activeSelf()) << "made after the first is gone: registered";
  EXPECT_FALSE(second->FindChild("WorningPopUp")->activeSelf());
}

TEST_F(PopUpTest, TopWarningShownTwiceHidesWhenTheFirstTimerRunsOut) {
  GameObject* go = GameObject::Create("TopWorningPopUp", canvas);
  auto* top = go->AddComponent<TopWorningPopUp>();
  top->txtPopUp = GameObject::Create("txtPopUp", go)->AddComponent<platform::ui::Label>();
  top->duration = 2;
  // Called once the label and the duration are set; it also hides the popup, as the next check
  // shows.
  top->InitPopUp();
  EXPECT_FALSE(go->activeSelf());
  top->ShowPopup("first");
  h.StepSeconds(1.5);
  top->ShowPopup("second");
  // 2.1 s after the first show and 0.6 s after the second. With a duration of 2, a restarted timer
  // would have kept the popup up until 3.5 s. A toast behaves the other way and starts its time
  // anew.
  h.StepSeconds(0.6);
  EXPECT_FALSE(go->activeSelf()) << "the first show's timer still runs";
  EXPECT_EQ(top->txtPopUp->text(), "second");
}

// Written without the fixture, which would build a manager. The calls pass if they return without
// a crash.
TEST(PopUpNoManagerTest, StaticCallsWithoutAManagerDoNothing) {
  platform::Harness h;
  platform::App::Scope scope(h.AddApp());
  PopUpManager::ShowPopUp(PopUpType::TOAST, "x");
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, "t", "c", [](CallbackResult) {});
  PopUpManager::ClosePopUp(PopUpType::TOAST);
  EXPECT_FALSE(PopUpManager::CheckActivePopUp(PopUpType::TOAST));
}

TEST_F(PopUpTest, NetworkCheckPanelKeepsCheckingUntilTheNetworkReturns) {
  auto& device = platform::device::SimDevice::Of(app);
  auto* checker = InternetCheckerManager::Instance();
  ASSERT_TRUE(checker);
  // The network is up, so the answer is true, yet with these arguments the panel still opens and
  // waits for its confirm button.
  EXPECT_TRUE(checker->CheckInternetConnection(true, true));
  h.Step();
  Tap("InternetCheckerPanel/Window/btnConfirm");
  EXPECT_FALSE(Obj("InternetCheckerPanel")->activeSelf()) << "network up: confirm closes";

  device.SetReachability(platform::device::Reachability::NotReachable);
  // The answer follows the device's state at the time of the call.
  EXPECT_FALSE(checker->CheckInternetConnection(true, true));
  h.Step();
  // Confirm checks the network again instead of just closing, so the panel stays while the device
  // is offline.
  Tap("InternetCheckerPanel/Window/btnConfirm");
  EXPECT_TRUE(Obj("InternetCheckerPanel")->activeSelf()) << "still no network";
  // A carrier connection is enough for the next confirm to close the panel.
  device.SetReachability(platform::device::Reachability::ViaCarrier);
  Tap("InternetCheckerPanel/Window/btnConfirm");
  EXPECT_FALSE(Obj("InternetCheckerPanel")->activeSelf());
}

// $BRISORA_POPUP_PNG keeps the picture of a question under a toast.
TEST(PopUpLookTest, ScreenshotOfQuestionAndToast) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto& renderer = platform::render::Renderer::Create(app, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok());
  BuildPopUpCanvas();
  h.Step();
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, "Leave the world?", "Your friends will miss you.",
                          [](CallbackResult) {});
  PopUpManager::ShowPopUp(PopUpType::TOAST, "Copied your user id");
  // Past the toast's fade-in of 0.2 s, so its text is fully drawn in the picture.
  h.StepSeconds(0.5);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("popup.png", "BRISORA_POPUP_PNG"), shot));
  // In these points y grows upwards: the title at 1210 lies above the buttons at 760, and the
  // toast at 438 below them.
  EXPECT_TRUE(shot.Is({940, 1260}, UiPalette::kWindow)) << "the question's window";
  EXPECT_TRUE(shot.Is({600, 760}, UiPalette::kButtonConfirm)) << "yes";
  EXPECT_TRUE(shot.Is({240, 760}, UiPalette::kButtonNo)) << "no";
  EXPECT_TRUE(shot.Is({20, 20}, platform::Color(0, 0, 0), 40)) << "the screen below is dimmed";
  EXPECT_TRUE(shot.HasMarks({540, 1210}, {600, 80})) << "the title is written";
  EXPECT_TRUE(shot.HasMarks({540, 438}, {500, 60})) << "the toast is written below the window";
}

}  // namespace
