/*
 * Runs the popup controller on small scenes built from rows of ids and options. Build registers
 * and loads the scene, lets the controller find its popups and keeps a pointer to it for the test.
 * Tests then open and close by id and step time, because the open flag changes at once while the
 * window's scale, the background's alpha and the object's active state follow over a short fade.
 * Registration order matters throughout: it decides which open popup counts as the top one.
 */
#include "tower/core/popup/S_PopUpController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "tests/common/LogCapture.h"
#include "tests/tower/core/TowerFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace towertest {
namespace {

using brisora::S_PopUpController;
using brisora::UI_PopUp;

// A dialog that takes a text as data.
class NoticePopUp : public UI_PopUp {
 public:
  std::string shown;
  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& data) override {
    // The pointer form of any_cast gives null for another type instead of throwing, so other data
    // leaves the text as it was and the popup still opens.
    if (const auto* text = std::any_cast<std::string>(&data)) shown = *text;
    UI_PopUp::OpenPopUp(data);
  }
};

struct PopUpRow {
  std::string id;
  // Picks the axis the window collapses along: true flattens y, false flattens x.
  bool vertical = true;
  // Chooses NoticePopUp over the plain UI_PopUp for this row.
  bool takesData = false;
};

class PopUpControllerTest : public TowerTest {
 protected:
  // Builds a scene whose controller holds the popups in this order, and runs its first frame.
  void Build(std::vector<PopUpRow> rows) {
    // The rows are copied into the builder, which runs when the scene is loaded and not here.
    app.scenes().Register("PopUps", [rows](platform::Scene&) {
      auto* root = platform::GameObject::Create("PopUpController");
      for (const PopUpRow& row : rows) {
        auto* object = platform::GameObject::Create(row.id, root);
        auto* back = platform::GameObject::Create("popUpBackImage", object)->AddComponent<platform::ui::Image>();
        auto* window = platform::GameObject::Create("popUpTrans", object);
        UI_PopUp* popUp = row.takesData ? object->AddComponent<NoticePopUp>() : object->AddComponent<UI_PopUp>();
        popUp->popUpId = row.id;
        popUp->isVertical = row.vertical;
        popUp->popUpBackImage = back;
        popUp->popUpTrans = window;
      }
      // The controller is added last, when its popups are already children with their ids and
      // parts set.
      root->AddComponent<S_PopUpController>();
    });
    app.scenes().LoadScene("PopUps");
    h.Step(2);
    controller = S_PopUpController::Instance();
    // ASSERT_NE returns without a value on failure, so Build has to stay void.
    ASSERT_NE(controller, nullptr);
  }
  // Gives null for an id that was not registered.
  UI_PopUp* PopUp(const char* id) { return controller->Find(id); }
  static platform::Vector3 Scale(UI_PopUp* p) { return p->popUpTrans->transform().localScale(); }

  S_PopUpController* controller = nullptr;
};

TEST_F(PopUpControllerTest, CloseLastLayerClosesTheLaterRegisteredOpenPopupFirst) {
  Build({{"MainStart"}, {"BuyHeart"}, {"Store"}});
  // BuyHeart is opened first but registered later than MainStart. Closing it first shows that
  // registration order decides, not the order of opening.
  controller->OpenPopUp("BuyHeart");
  controller->OpenPopUp("MainStart");
  h.StepSeconds(0.3);
  EXPECT_TRUE(controller->ClosePopUpLastLayer());
  EXPECT_FALSE(controller->IsNowOpen("BuyHeart"));
  EXPECT_TRUE(controller->IsNowOpen("MainStart"));
  EXPECT_TRUE(controller->ClosePopUpLastLayer());
  EXPECT_FALSE(controller->IsNowOpen("MainStart"));
  EXPECT_FALSE(controller->ClosePopUpLastLayer());
  // The open flags are already false here; the objects become inactive only when the closing fade
  // ends.
  h.StepSeconds(0.3);
  for (const char* id : {"MainStart", "BuyHeart", "Store"}) EXPECT_FALSE(PopUp(id)->gameObject()->activeSelf()) << id;
}

TEST_F(PopUpControllerTest, UnknownIdsAreIgnored) {
  Build({{"Exit"}});
  EXPECT_FALSE(controller->IsNowOpen("exit"));  // ids are case-sensitive
  controller->OnOffPopUp("Nowhere");
  // The overload with data must ignore an unknown id just as the toggle does.
  controller->OpenPopUp("Nowhere", std::string("x"));
  EXPECT_FALSE(controller->ClosePopUpLastLayer());
  controller->OnOffPopUp("Exit");
  EXPECT_TRUE(controller->IsNowOpen("Exit"));
  controller->OnOffPopUp("Exit");
  EXPECT_FALSE(controller->IsNowOpen("Exit"));
}

TEST_F(PopUpControllerTest, DataReachesOnlyPopupsThatTakeData) {
  Build({{"Exit"}, {"SimpleNotice", true, true}});
  // A popup that takes no data is not opened by the overload with data, so Exit stays closed
  // instead of opening without its text.
  controller->OpenPopUp("Exit", std::string("ignored"));
  controller->OpenPopUp("SimpleNotice", std::string("사진을 저장했습니다."));
  h.Step();
  EXPECT_FALSE(controller->IsNowOpen("Exit"));
  EXPECT_TRUE(controller->IsNowOpen("SimpleNotice"));
  EXPECT_EQ(static_cast<NoticePopUp*>(PopUp("SimpleNotice"))->shown, "사진을 저장했습니다.");
}

TEST_F(PopUpControllerTest, PopupsStartHiddenCollapsedAlongTheirAxisAndOpenWhole) {
  Build({{"Tall", true}, {"Wide", false}});
  const struct {
    const char* id;
    // The collapsed scale has 0 on the popup's own axis and 1 on the others, so Tall hides as (1,
    // 0, 1).
    platform::Vector3 hidden;
  } cases[] = {{"Tall", {1, 0, 1}}, {"Wide", {0, 1, 1}}};
  for (const auto& c : cases) {
    UI_PopUp* p = PopUp(c.id);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << c.id;
    EXPECT_EQ(Scale(p), c.hidden) << c.id;
    EXPECT_FLOAT_EQ(p->popUpBackImage->color().a, 0) << c.id;
    controller->OpenPopUp(c.id);
    // 0.3 s covers the whole fade in either direction, so the values read next are the final ones.
    h.StepSeconds(0.3);
    EXPECT_EQ(Scale(p), (platform::Vector3{1, 1, 1})) << c.id;
    EXPECT_NEAR(p->popUpBackImage->color().a, 0.7f, 1e-4) << c.id;
    controller->ClosePopUp(c.id);
    h.StepSeconds(0.3);
    EXPECT_EQ(Scale(p), c.hidden) << c.id;
    EXPECT_FALSE(p->gameObject()->activeSelf()) << c.id;
  }
}

TEST_F(PopUpControllerTest, ReopeningDuringTheClosingFadeLeavesThePopupShown) {
  Build({{"Ranking"}});
  controller->OpenPopUp("Ranking");
  h.StepSeconds(0.3);
  controller->ClosePopUp("Ranking");
  // The reopening falls inside the closing fade, before the object has been hidden.
  h.StepSeconds(0.1);
  controller->OpenPopUp("Ranking");
  // This wait outlasts the interrupted fade. If its ending still ran, it would deactivate the
  // reopened popup and the checks below would fail.
  h.StepSeconds(0.5);
  UI_PopUp* p = PopUp("Ranking");
  EXPECT_TRUE(p->isNowOpen);
  EXPECT_TRUE(p->gameObject()->activeSelf());
  EXPECT_NEAR(p->popUpBackImage->color().a, 0.7f, 1e-4);
  EXPECT_EQ(Scale(p), (platform::Vector3{1, 1, 1}));
}

TEST_F(PopUpControllerTest, ADuplicateIdIsReportedAsAFaultOfTheScene) {
  // The capture has to exist before Build, since the fault is logged while the scene starts.
  testkit::LogCapture logs;
  Build({{"Exit"}, {"Store"}, {"Exit"}, {"Ranking"}});
  EXPECT_TRUE(logs.Has(platform::LogLevel::Error, "scene fault: two tower popups share the id \"Exit\""));
  EXPECT_EQ(controller->RegisteredCount(), 2u);  // registration stopped at the repeat
  // Ranking comes after the second Exit, so it was not reached, though its own id is unique.
  EXPECT_EQ(PopUp("Ranking"), nullptr);
}

TEST_F(PopUpControllerTest, TheBackKeyClosesTheTopDialogThenTogglesExitUnlessAnIgnoredOneIsOpen) {
  Build({{"GameResult"}, {"Store"}, {"Exit"}});
  // While a popup with one of these ids is open, the back key does nothing, even to other open
  // dialogs.
  controller->ClaimBackKey({"GameResult"});
  const struct {
    std::vector<const char*> open;
    std::vector<const char*> openAfter;
  } cases[] = {
      {{}, {"Exit"}},                          // nothing open: the exit question
      {{"Exit"}, {}},                          // it closes again
      {{"Store"}, {}},                         // the top dialog closes, no exit question
      {{"Store", "GameResult"}, {"Store", "GameResult"}},  // ignored while the result shows
  };
  // The rows share one controller, so each row must leave every popup closed for the next.
  for (const auto& c : cases) {
    for (const char* id : c.open) controller->OpenPopUp(id);
    h.StepSeconds(0.3);
    platform::input::Input::Of(app).InjectKey(platform::input::Key::Escape);
    h.StepSeconds(0.3);
    for (const char* id : {"GameResult", "Store", "Exit"}) {
      // The ids are compared as std::string, because comparing two const char pointers would
      // compare addresses and not text.
      const bool expected = std::find_if(c.openAfter.begin(), c.openAfter.end(),
                                         [&](const char* o) { return std::string(o) == id; }) != c.openAfter.end();
      EXPECT_EQ(controller->IsNowOpen(id), expected) << id << " after " << c.open.size() << " open";
    }
    // Closes whatever the row left open; the wait after it lets the fades finish before the next
    // row.
    for (const char* id : {"GameResult", "Store", "Exit"}) controller->ClosePopUp(id);
    h.StepSeconds(0.3);
  }
}

}  // namespace
}  // namespace towertest
