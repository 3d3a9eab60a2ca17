/*
 * Builds the three multiple-choice screens in code and wires them to one manager. Build creates
 * the root and the manager first, because each screen hangs under that root, stores the manager
 * for its callbacks and registers its own panel with it. All three screens lay out kSlots rows at
 * the same heights through RowY, and rows are appended in ascending order, so a row's place in its
 * panel's list equals its number. The panels fill in texts and hide unused rows later; here the
 * labels are only placed.
 */
#include "world/activities/quiz/MultipleChoiceScreensBuilder.h"

#include "world/activities/quiz/GiveawaySlot.h"
#include "world/activities/quiz/MultipleChoiceJoinPanel.h"
#include "world/activities/quiz/MultipleChoiceManager.h"
#include "world/activities/quiz/MultipleChoiceOptionPanel.h"
#include "world/activities/quiz/MultipleChoiceSettingOptionPanel.h"
#include "world/activities/quiz/MultipleChoiceSettingPanel.h"
#include "world/activities/quiz/MultipleChoiceStateOptionPanel.h"
#include "world/activities/quiz/MultipleChoiceStatePanel.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/QuizUi.h"

namespace brisora {

using platform::GameObject;
using K = UiKit;
using Box = UiKit::Box;

namespace {
// kRowGap is the step from one row to the next, not the space between them: rows 150 high at steps
// of 170 leave 20 free.
constexpr float kRowHeight = 150, kRowGap = 170, kFirstRowY = -470;

// Row 0 lies at -470 and row 3 at -470 - 3 * 170 = -980. A larger kSlots continues downwards at
// the same step, towards the done button at the bottom.
float RowY(int i) { return kFirstRowY - kRowGap * static_cast<float>(i); }

// Makes the background and the check icon that a QuizMark paints. The two boxes are separate so
// that the background can cover a whole row while the icon stays at its right end, as on the
// answer screen. The background starts in the mark's own inactive colour.
QuizMark Mark(GameObject* parent, const Box& ground, const Box& check) {
  QuizMark mark;
  mark.imgOptionAnswerBg = K::Picture("markBg", parent, ground, mark.inactiveColor);
  auto* icon = K::Text("checkIcon", parent, check, {.size = 64, .color = platform::Color{0.2f, 0.6f, 0.3f}}, "O");
  mark.imgOptionAnswerCheckIcon = icon->gameObject();
  return mark;
}
}  // namespace

MultipleChoiceManager* MultipleChoiceScreensBuilder::Build(GameObject* contents) {
  GameObject* root = K::Rect("multipleChoiceScreens", contents, Box::Fill());
  auto* mgr = root->AddComponent<MultipleChoiceManager>();
  // The manager's functionUIPanel is the root that holds all three screens, so they are shown and
  // hidden together through it.
  mgr->functionUIPanel = root;
  BuildSetting(*mgr, root);
  BuildJoin(*mgr, root);
  BuildState(*mgr, root);
  return mgr;
}

void MultipleChoiceScreensBuilder::BuildSetting(MultipleChoiceManager& mgr, GameObject* root) {
  // The close callback holds a plain pointer to the manager, which sits on root, the parent of
  // this screen.
  GameObject* screen =
      QuizUi::Screen("MultipleChoiceSetting", root, "word_multiple_choice", [m = &mgr] { m->OnClickedClose(); });
  auto* panel = screen->AddComponent<MultipleChoiceSettingPanel>();
  panel->multipleChoiceMgr = &mgr;
  mgr.settingPanel = panel;
  panel->inputQuestionText =
      QuizUi::Field("inputMultipleChoiceQuestion", screen, Box::Pinned({0.5f, 1}, {880, 160}, {0, -240}));
  // Slots must be added from 0 upwards: the setting panel uses the right option's curIdx as an
  // index into settingOptionPanels.
  for (int i = 0; i < kSlots; ++i) BuildSlot(*panel, screen, i);
  panel->giveaway = GiveawaySlot::Build("btnAddGiveawayMultipleChoice", screen, {50, 90}, false);
  QuizUi::Action("btnCompleteMultipleChoice", screen, Box::Pinned({0.5f, 0}, {420, 120}, {0, 100}),
                 QuizTexts::Text("word_done"), [panel] { panel->OnClickedCompleteBtn(); });
}

void MultipleChoiceScreensBuilder::BuildSlot(MultipleChoiceSettingPanel& panel, GameObject* parent, int i) {
  const std::string n = std::to_string(i);
  GameObject* row = K::Rect("multipleChoiceSlot" + n, parent, Box::Pinned({0.5f, 1}, {880, kRowHeight}, {0, RowY(i)}));
  auto* slot = row->AddComponent<MultipleChoiceSettingOptionPanel>();
  // curIdx is what the slot reports when it is marked right, and it becomes the option's Idx in
  // the sent list, so it has to be unique within the panel.
  slot->curIdx = i;
  slot->settingPanel = &panel;
  panel.settingOptionPanels.emplace_back(slot);
  // Everything used while the slot is switched on hangs under this object, so one SetActive call
  // hides the number, the input, the mark and the mark-right button together.
  GameObject* on = K::Rect("activeOption", row, Box::Fill());
  slot->activeMultipleChoiceOptionSettingObj = on;
  slot->txtNumberIdx = QuizUi::Label("txtNumberIdx", on, Box::Pinned({0, 0.5f}, {80, 120}, {40, 0}), 48);
  slot->inputQuestionOptionText =
      QuizUi::Field("inputMultipleChoiceOption" + n, on, Box::Pinned({0, 0.5f}, {560, 130}, {140, 0}));
  // The mark and the button share this box, so a tap on the mark is a tap on the button. The
  // button's colour has alpha 0, which leaves the mark visible beneath it.
  const Box right = Box::Pinned({1, 0.5f}, {130, 130}, {-20, 0});
  slot->mark = Mark(on, right, right);
  QuizUi::Action(
      "btnMultipleChoiceRight" + n, on, right, "", [slot] { slot->OnClickedSetCorrectAnswer(); },
      platform::Color{1, 1, 1, 0});
  // The wait button is a child of row, beside activeOption and not inside it, because the slot
  // shows one of the two while it hides the other.
  GameObject* wait = QuizUi::Action(
                         "btnMultipleChoiceWait" + n, row, Box::Fill(), "+",
                         [slot] { slot->OnClickedActiveMultipleChoiceOption(); }, platform::Color{0.8f, 0.82f, 0.88f})
                         ->gameObject();
  slot->waitMultipleChoiceOptionSettingObj = wait;
}

void MultipleChoiceScreensBuilder::BuildJoin(MultipleChoiceManager& mgr, GameObject* root) {
  GameObject* screen =
      QuizUi::Screen("MultipleChoiceJoin", root, "word_multiple_choice", [m = &mgr] { m->OnClickedClose(); });
  auto* panel = screen->AddComponent<MultipleChoiceJoinPanel>();
  panel->multipleChoiceMgr = &mgr;
  mgr.joinPanel = panel;
  panel->txtQuestion =
      QuizUi::Label("txtMultipleChoiceJoinQuestion", screen, Box::Pinned({0.5f, 1}, {880, 200}, {0, -250}), 48);
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = std::to_string(i);
    // The button is itself the row: its colour is fully transparent, so the look comes from the
    // mark's background, and the option component goes on the button's own object. Hiding an
    // unused option therefore hides its button as well.
    platform::ui::Button* b = QuizUi::Action(
        "btnMultipleChoiceOption" + n, screen, Box::Pinned({0.5f, 1}, {880, kRowHeight}, {0, RowY(i)}), "",
        [panel, i] { panel->OnClickedOption(i); }, platform::Color{1, 1, 1, 0});
    GameObject* row = b->gameObject();
    auto* option = row->AddComponent<MultipleChoiceOptionPanel>();
    // Must equal the i captured by the callback above, since OnClickedOption marks the option
    // whose idx matches the tapped number.
    option->idx = i;
    option->mark = Mark(row, Box::Fill(), Box::Pinned({1, 0.5f}, {120, 120}, {-20, 0}));
    option->txtNumberIdx = QuizUi::Label("txtNumberIdx", row, Box::Pinned({0, 0.5f}, {80, 120}, {40, 0}), 48);
    option->txtOption = QuizUi::Label("txtOption", row, Box::Pinned({0, 0.5f}, {560, 130}, {150, 0}));
    panel->optionPanels.emplace_back(option);
  }
  QuizUi::Action("btnDoneMultipleChoice", screen, Box::Pinned({0.5f, 0}, {420, 120}, {0, 100}),
                 QuizTexts::Text("word_done"), [panel] { panel->OnClickedDoneSelect(); });
}

void MultipleChoiceScreensBuilder::BuildState(MultipleChoiceManager& mgr, GameObject* root) {
  GameObject* screen =
      QuizUi::Screen("MultipleChoiceState", root, "word_quiz_state", [m = &mgr] { m->OnClickedClose(); });
  auto* panel = screen->AddComponent<MultipleChoiceStatePanel>();
  panel->multipleChoiceMgr = &mgr;
  mgr.statePanel = panel;
  panel->txtQuestion =
      QuizUi::Label("txtMultipleChoiceStateQuestion", screen, Box::Pinned({0.5f, 1}, {880, 200}, {0, -250}), 48);
  // Tally rows are plain rectangles without a callback, as they only display. The answer text and
  // the bar share the same width of 560 and the same left offset of 140, with the text at the top
  // of the row and the bar at the bottom.
  for (int i = 0; i < kSlots; ++i) {
    GameObject* row = K::Rect("multipleChoiceState" + std::to_string(i), screen,
                              Box::Pinned({0.5f, 1}, {880, kRowHeight}, {0, RowY(i)}));
    auto* r = row->AddComponent<MultipleChoiceStateOptionPanel>();
    r->txtNumberIdx = QuizUi::Label("txtNumberIdx", row, Box::Pinned({0, 0.5f}, {80, 120}, {40, 0}), 48);
    r->txtAnswer = QuizUi::Label("txtAnswer", row, Box::Pinned({0, 1}, {560, 70}, {140, -10}));
    r->imgStateBar = QuizUi::Bar("imgStateBar", row, Box::Pinned({0, 0}, {560, 40}, {140, 20}));
    r->txtState = QuizUi::Label("txtState", row, Box::Pinned({1, 0.5f}, {120, 120}, {-20, 0}), 48);
    panel->stateOptionPanels.emplace_back(r);
  }
}

}  // namespace brisora
