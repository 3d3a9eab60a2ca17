/*
 * Builds the widget tree of the short-answer screens in code and wires it to the manager. Build
 * makes one root that fills the contents area and carries the manager, then adds the setting and
 * answer screens as its children. Each panel and the manager point at each other: the manager can
 * show a panel, and the panel's buttons lead back to the manager. A texts or layout change belongs
 * here, while the behaviour after a press lives in the panels and the manager.
 */
#include "world/activities/quiz/SubjectiveAnswerScreensBuilder.h"

#include "world/activities/quiz/GiveawaySlot.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/QuizUi.h"
#include "world/activities/quiz/SubjectiveAnswerJoinPanel.h"
#include "world/activities/quiz/SubjectiveAnswerManager.h"
#include "world/activities/quiz/SubjectiveAnswerSettingPanel.h"

namespace brisora {

using platform::GameObject;
using Box = UiKit::Box;

SubjectiveAnswerManager* SubjectiveAnswerScreensBuilder::Build(GameObject* contents) {
  GameObject* root = UiKit::Rect("subjectiveAnswerScreens", contents, Box::Fill());
  auto* mgr = root->AddComponent<SubjectiveAnswerManager>();
  // The base class switches this object on and off as a whole, so hiding the root hides both
  // screens whichever of them is open.
  mgr->functionUIPanel = root;
  BuildSetting(*mgr, root);
  BuildJoin(*mgr, root);
  return mgr;
}

void SubjectiveAnswerScreensBuilder::BuildSetting(SubjectiveAnswerManager& mgr, GameObject* root) {
  // The title bar's close goes straight to the manager, which sits on the parent root and so
  // exists before either screen is built.
  GameObject* screen =
      QuizUi::Screen("SubjectiveSetting", root, "word_short_answer", [m = &mgr] { m->OnClickedClose(); });
  auto* panel = screen->AddComponent<SubjectiveAnswerSettingPanel>();
  panel->subjectiveAnswerMgr = &mgr;
  mgr.settingPanel = panel;
  // Offsets run down from the top edge. Each input lies 90 below its caption: -180 to -270 for the
  // question, -500 to -590 for the answer.
  QuizUi::Label("txtQuestionCaption", screen, Box::Pinned({0.5f, 1}, {880, 80}, {0, -180}))
      ->set_text(QuizTexts::Text("word_question"));
  panel->txtSubjectQuestion =
      QuizUi::Field("inputSubjectiveQuestion", screen, Box::Pinned({0.5f, 1}, {880, 200}, {0, -270}));
  QuizUi::Label("txtAnswerCaption", screen, Box::Pinned({0.5f, 1}, {880, 80}, {0, -500}))
      ->set_text(QuizTexts::Text("word_answer"));
  panel->txtSubjectAnswer =
      QuizUi::Field("inputSubjectiveAnswer", screen, Box::Pinned({0.5f, 1}, {880, 140}, {0, -590}));
  panel->giveaway = GiveawaySlot::Build("btnAddGiveawaySubjectiveAnswer", screen, {50, 90}, true);
  QuizUi::Action("btnCompleteSubjectiveAnswer", screen, Box::Pinned({0.5f, 0}, {420, 120}, {0, 100}),
                 QuizTexts::Text("word_done"), [panel] { panel->OnClickedComplete(); });
}

void SubjectiveAnswerScreensBuilder::BuildJoin(SubjectiveAnswerManager& mgr, GameObject* root) {
  GameObject* screen = QuizUi::Screen("SubjectiveJoin", root, "word_short_answer", [m = &mgr] { m->OnClickedClose(); });
  auto* panel = screen->AddComponent<SubjectiveAnswerJoinPanel>();
  // The answer screen gets the same two-way link as the setting screen.
  panel->subjectiveAnswerMgr = &mgr;
  mgr.joinPanel = panel;
  panel->txtQuestion =
      QuizUi::Label("txtSubjectiveJoinQuestion", screen, Box::Pinned({0.5f, 1}, {880, 300}, {0, -330}), 48);
  panel->inputAnswer =
      QuizUi::Field("inputSubjectiveAnswerJoin", screen, Box::Pinned({0.5f, 1}, {880, 140}, {0, -620}));
  QuizUi::Action("btnSendSubjectiveAnswer", screen, Box::Pinned({0.5f, 0}, {420, 120}, {0, 100}),
                 QuizTexts::Text("word_send"), [panel] { panel->OnClickedSend(); });
}

}  // namespace brisora
