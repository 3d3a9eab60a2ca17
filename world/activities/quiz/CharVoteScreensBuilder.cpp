/*
 * Builds the vote's window in code: one root holding the manager and three screens, with manager
 * and screens pointing at each other. Rows are not made up front; the screens get makeRow
 * functions that their CandidateRows pools call when a row is first needed, and a tap on a
 * candidate runs from the button through the row's tapped to the screen.
 * CharVoteMgr::InitWorldFunctionUIMgr puts the screens into their idle state and needs this wiring
 * done first.
 */
#include "world/activities/quiz/CharVoteScreensBuilder.h"

#include "world/activities/quiz/CandidatePanel.h"
#include "world/activities/quiz/CharVoteJoinMgr.h"
#include "world/activities/quiz/CharVoteMgr.h"
#include "world/activities/quiz/CharVoteSettingMgr.h"
#include "world/activities/quiz/CharVoteShowProgressMgr.h"
#include "world/activities/quiz/ProfileFace.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/QuizUi.h"

namespace brisora {

using platform::GameObject;
using Box = UiKit::Box;

namespace {
constexpr float kCellWidth = 280, kCellHeight = 110, kCellGap = 16, kGridTop = -460;
constexpr float kRowHeight = 80, kRowGap = 12, kListTop = -380;
}  // namespace

CharVoteMgr* CharVoteScreensBuilder::Build(GameObject* contents) {
  GameObject* root = UiKit::Rect("charVoteScreens", contents, Box::Fill());
  auto* mgr = root->AddComponent<CharVoteMgr>();
  mgr->functionUIPanel = root;
  BuildSetting(*mgr, root);
  BuildJoin(*mgr, root);
  BuildProgress(*mgr, root);
  return mgr;
}

CandidatePanel* CharVoteScreensBuilder::CandidateCell(GameObject* parent, const std::string& name, int i,
                                                      std::function<void(CandidatePanel&)> tapped) {
  // Column 1 lands on x 0, with column 0 at -296 and column 2 at 296. The row number comes from an
  // integer division made before the cast, so y is -460 for the first row and -586 for the second.
  const float x = (static_cast<float>(i % kColumns) - 1) * (kCellWidth + kCellGap);
  const float y = kGridTop - static_cast<float>(i / kColumns) * (kCellHeight + kCellGap);
  // The button gets no action yet because its handler needs the row, which is added to the
  // button's own object below. Its colour has zero alpha, so the mark picture serves as the
  // visible background.
  auto* button =
      QuizUi::Action(name + std::to_string(i), parent, Box::Pinned({0.5f, 1}, {kCellWidth, kCellHeight}, {x, y}), "",
                     {}, platform::Color{1, 1, 1, 0});
  GameObject* go = button->gameObject();
  auto* row = go->AddComponent<CandidatePanel>();
  row->mark.imgOptionAnswerBg = UiKit::Picture("markBg", go, Box::Fill(), row->mark.inactiveColor);
  row->face = ProfileFace::Build("face", go, {kCellHeight - 20, kCellHeight - 20}, {10, 0}, {0, 0.5f});
  // The name is 280 - 110 = 170 wide; with the 90 wide face and the offsets of 10 and 6 this takes
  // 276 of the cell's 280.
  row->txtName = QuizUi::Label("txtName", go, Box::Pinned({1, 0.5f}, {kCellWidth - kCellHeight, kCellHeight}, {-6, 0}), 30);
  row->mark.imgOptionAnswerCheckIcon = UiKit::Text("checkIcon", go, Box::Pinned({1, 1}, {50, 50}, {-4, -4}),
                                                   {.size = 40, .color = platform::Color{0.2f, 0.6f, 0.3f}}, "O")
                                           ->gameObject();
  row->tapped = std::move(tapped);
  // The handler looks up tapped at each tap, so a row made without one ignores taps.
  button->onClick.Add(row, [row] {
    if (row->tapped) row->tapped(*row);
  });
  go->SetActive(false);
  return row;
}

void CharVoteScreensBuilder::BuildSetting(CharVoteMgr& mgr, GameObject* root) {
  GameObject* screen = QuizUi::Screen("CharVoteSetting", root, "word_popular_vote", [] {});
  auto* panel = screen->AddComponent<CharVoteSettingMgr>();
  panel->charVoteMgr = &mgr;
  mgr.settingMgr = panel;
  // The panel exists only once the screen does, so Screen is given an empty handler and the close
  // action is added here. The button is found by name, btnClose plus the screen's name, so the two
  // must be renamed together.
  screen->FindChild("btnCloseCharVoteSetting")->GetComponent<platform::ui::Button>()->onClick.Add(panel, [panel] {
    panel->OnClickedCloseBtn();
  });
  panel->iuputTopic = QuizUi::Field("inputVoteTopic", screen, Box::Pinned({0.5f, 1}, {880, 140}, {0, -190}));
  QuizUi::Action("btnAllCandidates", screen, Box::Pinned({0.5f, 1}, {300, 90}, {290, -350}),
                 QuizTexts::Text("word_all_candidates"), [panel] { panel->OnClickedAllCandidatesBtn(); });
  // The pool calls this long after BuildSetting has returned, so the pointers are captured by
  // value.
  panel->candidateRows.makeRow = [screen, panel](int i) {
    return CandidateCell(screen, "candidateSetting", i,
                         [panel](CandidatePanel& row) { panel->OnClickedCandidatePanel(row); });
  };
  QuizUi::Action("btnCompleteCharVote", screen, Box::Pinned({0.5f, 0}, {420, 120}, {0, 100}),
                 QuizTexts::Text("word_done"), [panel] { panel->OnClickdCompleteSettingBtn(); });
}

void CharVoteScreensBuilder::BuildJoin(CharVoteMgr& mgr, GameObject* root) {
  GameObject* screen = QuizUi::Screen("CharVoteJoin", root, "word_popular_vote", [] {});
  auto* panel = screen->AddComponent<CharVoteJoinMgr>();
  panel->charVoteMgr = &mgr;
  mgr.joinMgr = panel;
  screen->FindChild("btnCloseCharVoteJoin")->GetComponent<platform::ui::Button>()->onClick.Add(panel, [panel] {
    panel->OnClickedCloseBtn();
  });
  panel->txtTopic = QuizUi::Label("txtVoteJoinTopic", screen, Box::Pinned({0.5f, 1}, {880, 200}, {0, -200}), 48);
  // Same cells as on the setting screen, but here a tap goes to OnClickedCandidateBtn, which keeps
  // a single pick.
  panel->candidateRows.makeRow = [screen, panel](int i) {
    return CandidateCell(screen, "candidateVote", i,
                         [panel](CandidatePanel& row) { panel->OnClickedCandidateBtn(row); });
  };
  QuizUi::Action("btnDoneCharVote", screen, Box::Pinned({0.5f, 0}, {420, 120}, {0, 100}), QuizTexts::Text("word_vote"),
                 [panel] { panel->OnClickedDoneVoteBtn(); });
}

void CharVoteScreensBuilder::BuildProgress(CharVoteMgr& mgr, GameObject* root) {
  GameObject* screen = QuizUi::Screen("CharVoteProgress", root, "word_quiz_state", [] {});
  auto* panel = screen->AddComponent<CharVoteShowProgressMgr>();
  panel->charVoteMgr = &mgr;
  mgr.showProgressMgr = panel;
  screen->FindChild("btnCloseCharVoteProgress")->GetComponent<platform::ui::Button>()->onClick.Add(panel, [panel] {
    panel->OnClickedCloseBtn();
  });
  panel->txtTopic = QuizUi::Label("txtVoteProgressTopic", screen, Box::Pinned({0.5f, 1}, {880, 160}, {0, -190}), 48);
  // Only the screen is captured, as a result row has no tap to report.
  panel->candidateRows.makeRow = [screen](int i) {
    // Rows step down by 80 + 12 = 92, giving -380, -472, -564 and so on.
    const float y = kListTop - static_cast<float>(i) * (kRowHeight + kRowGap);
    GameObject* go =
        UiKit::Rect("candidateResult" + std::to_string(i), screen, Box::Pinned({0.5f, 1}, {880, kRowHeight}, {0, y}));
    auto* row = go->AddComponent<CandidateResultPanel>();
    // From left to right over the 880 width: rank up to 60, face from 70 to 150, name above bar
    // from 160 to 720, and the count in the last 120.
    row->txtRank = QuizUi::Label("txtRank", go, Box::Pinned({0, 0.5f}, {60, kRowHeight}, {0, 0}), 40);
    row->face = ProfileFace::Build("face", go, {kRowHeight, kRowHeight}, {70, 0}, {0, 0.5f});
    row->txtCharNick = QuizUi::Label("txtCharNick", go, Box::Pinned({0, 1}, {560, 44}, {160, 0}), 34);
    row->voteRateBar = QuizUi::Bar("voteRateBar", go, Box::Pinned({0, 0}, {560, 26}, {160, 4}));
    row->txtResult = QuizUi::Label("txtResult", go, Box::Pinned({1, 0.5f}, {120, kRowHeight}, {0, 0}), 40);
    go->SetActive(false);
    return row;
  };
}

}  // namespace brisora
