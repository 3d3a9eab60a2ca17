/*
 * Puts the quest mode's scene together in code and wires it to one QuestGameScreen, which later
 * draws the game's state into the objects made here. Build makes the managers and the screen
 * first, then the canvas with the board, the display, the buttons, the opening, the fade and the
 * dialogs. BuildHud stores the panels and labels in the screen's fields and returns the pieces the
 * opening moves. Button callbacks hold the screen weakly and do nothing once it is gone.
 */
#include "minigames/questgame/screen/QuestGameSceneBuilder.h"

#include <string>
#include <string_view>

#include "app/base/LanguageManager.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/blocks/view/BlockGameOpening.h"
#include "minigames/blocks/view/SceneFade.h"
#include "minigames/questgame/screen/QuestGameScreen.h"
#include "minigames/questgame/screen/UI_PopUp_GameOver.h"
#include "minigames/questgame/screen/UI_PopUp_QuestClear.h"
#include "platform/ui/Button.h"
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/scene/TowerLobbyStandInBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;

// Every quest kind, equally likely.
std::vector<QuestProbability> QuestWeights() {
  // The loop starts at 0, which leaves None (-1) out, and gives 11 rows with a total weight of
  // 110. It relies on PopOneHitBlocks staying the highest kind and on the values having no gaps.
  std::vector<QuestProbability> rows;
  for (int kind = 0; kind <= static_cast<int>(PlumQuestType::PopOneHitBlocks); ++kind)
    rows.push_back({static_cast<PlumQuestType>(kind), 10});
  return rows;
}

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// The display's top: two background layers and the quest's pane, which the opening slides in.
struct Top {
  GameObject *backgroundFront, *backgroundBack, *questAimPane;
};

Top BuildHud(QuestGameScreen* screen, GameObject* canvas) {
  Top top{};
  top.backgroundBack = K::Image("backgroundBack", canvas, {{1080, 420}, {0, 640}}, Color::FromBytes(205, 214, 240))->gameObject();
  top.backgroundFront = K::Image("backgroundFront", canvas, {{1040, 260}, {0, 600}}, Color::FromBytes(248, 250, 255))->gameObject();
  // The pane is a plain parent around the quest panel: the opening slides the pane while the
  // screen scales the panel inside it, so the two motions don't work on the same transform.
  top.questAimPane = K::Rect("questAimPane", canvas, {{960, 150}, {0, 600}});
  GameObject* quest = K::Image("questPanel", top.questAimPane, {{960, 150}, {}}, P::kWindow)->gameObject();
  screen->questPanel = quest;
  screen->questText = K::Text("questText", quest, {{920, 130}, {}}, {.size = 46, .color = P::kInkTitle, .shrinkTo = 30});
  GameObject* group = K::Image("focusingBlockCountPanel", canvas, {{360, 100}, {0, 450}}, P::kWindow)->gameObject();
  screen->focusingBlockIconImage = K::Picture("focusingBlockIconImage", group, {{64, 64}, {-110, 0}}, Color::White());
  screen->focusingBlockCountText =
      K::Text("focusingBlockCountText", group, {{220, 90}, {40, 0}}, {.size = 50, .color = P::kInkTitle});
  screen->focusingBlockCountPanel = group;
  GameObject* alarm = K::Image("questAlarmPanel", canvas, {{960, 260}, {0, 0}}, Color(1, 1, 1, 0.92f))->gameObject();
  screen->questAlarmPanel = alarm;
  screen->questAlarmText = K::Text("questAlarmText", alarm, {{900, 220}, {}}, {.size = 56, .color = P::kBrand, .shrinkTo = 36});
  // The panels start with no height, in step with the display's state, where nothing is shown yet.
  // The screen opens them when that state changes.
  for (GameObject* panel : {quest, group, alarm}) panel->transform().set_localScale({1, 0, 1});
  screen->bannerText = K::Text("bannerText", canvas, {{1000, 220}, {0, 250}}, {.size = 130, .color = P::kBrand});
  return top;
}

// The opening: the backgrounds and the quest's pane slide down to their places, then the way out grows in.
void BuildOpening(GameObject* root, const Top& top, GameObject* settingButton) {
  auto* opening = root->AddComponent<BlockGameOpening>();
  RevealSequence& main = opening->tracks.emplace_back();
  // The offsets point upwards, so a piece begins above its resting place and comes down to it.
  main.AddSlide(top.backgroundFront, {0, 420}, 0.4f, 0.2f);
  main.AddSlide(top.backgroundBack, {0, 460}, 0.4f, 0.2f);
  main.AddSlide(top.questAimPane, {0, 500}, 0.3f, 0.2f);
  // The object passed in as settingButton is the lobby button made in Build. It grows in place
  // instead of sliding.
  main.Add(settingButton, RevealSequence::Kind::Scale, 0.4f, 0);
  main.Collapse();
}

}  // namespace

GameObject* QuestGameSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  TowerLobbyStandInBuilder::BuildManagers();
  auto* screen = GameObject::Create("QuestGame")->AddComponent<QuestGameScreen>();
  screen->moveScene = moveScene;
  // These are set after the component is added, so Awake must not count on them; the screen copies
  // the weights to the flow in Start.
  screen->questProbability = QuestWeights();

  GameObject* canvas = K::Canvas("QuestGameCanvas", nullptr, 0);
  K::Panel("background", canvas, Color::FromBytes(230, 236, 250));
  const float side = BlockBoardView::kCell * BlockBoardView::kFullSide;
  // The backing is 20 units larger than the board in both directions at the same position, so it
  // shows as a border.
  K::Image("boardBack", canvas, {{side + 20, side + 20}, {0, -170}}, Color::FromBytes(40, 44, 70));
  GameObject* board = K::Rect("board", canvas, {{side, side}, {0, -170}});
  auto* view = board->AddComponent<BlockBoardView>();
  // The first figure is 11 x 11 x 2 = 242, twice the number of cells. The size_t at the front
  // makes the whole product unsigned.
  view->Build(size_t{O_Board_QuestGame::kSide} * O_Board_QuestGame::kSide * 2, O_Board_QuestGame::kSide);
  screen->view = view;
  const Top top = BuildHud(screen, canvas);
  const platform::Weak<QuestGameScreen> weak(screen);
  auto* lobby = K::Button("goLobbyButton", canvas, {{180, 80}, {-440, 735}}, P::kPanelMist,
                          {.text = Tr("word_lobby"), .look = {.size = 36}});
  // The click goes through the weak handle twice: once as the listener's owner and once inside the
  // lambda, before the screen is used.
  lobby->onClick.Add(weak, [weak] {
    if (QuestGameScreen* s = weak.get()) s->ClickGoLobby();
  });
#ifdef BRISORA_DEVELOPER
  // Developer builds: the board's dead end at once.
  K::Button("btnDevQuestEnd", canvas, {{180, 80}, {440, 735}}, P::kPanelMist, {.text = "End", .look = {.size = 36}})
      ->onClick.Add(weak, [weak] {
        // The button does nothing unless isPossibleTouch is set, so it can't start the dead end at
        // a moment when the board has that flag off.
        if (QuestGameScreen* s = weak.get(); s && s->Game().board.isPossibleTouch) s->Game().board.ClearPopBlockCor();
      });
#endif
  // This comes after the display and the lobby button, because the opening moves objects that have
  // to exist already.
  BuildOpening(screen->gameObject(), top, lobby->gameObject());
  auto* fade = screen->gameObject()->AddComponent<SceneFade>();
  // The image is made fully opaque black. ClickGoLobby uses this same fade on the way out.
  fade->fadeImage = K::Panel("fadeImage", canvas, Color(0, 0, 0, 1));
  screen->fade = fade;

  GameObject* popUps = K::Rect("TowerPopUps", canvas, K::Box::Fill());
  // The dialogs are children of one root, and the controller that opens them by id is added to
  // that root after them.
  UI_PopUp_QuestClear::Build(popUps, screen);
  UI_PopUp_GameOver::Build(popUps, screen);
  TowerLobbyStandInBuilder::BuildCommonDialogs(popUps);
  popUps->AddComponent<S_PopUpController>()->ClaimBackKey(
      {UI_PopUp_DuplicateLogin::kId, UI_PopUp_GameOver::kId, UI_PopUp_QuestClear::kId, "GainReward", "OpenGiftShow"});
  return canvas;
}

}  // namespace brisora
