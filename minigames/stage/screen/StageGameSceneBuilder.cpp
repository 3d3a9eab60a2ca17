/*
 * Assembles the stage mode's scene in one pass and hands the screen component the pieces it has to
 * update later. Each helper builds one region of the canvas and stores its texts, images and
 * panels in the screen's fields. Labels are translated while they are built. Clicks go back to the
 * screen through a weak handle. The pieces that take part in the opening are collected on the way,
 * so the opening is set up only after the top, the items and the lobby button exist.
 */
#include "minigames/stage/screen/StageGameSceneBuilder.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/base/LanguageManager.h"

#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/blocks/view/BlockGameOpening.h"
#include "minigames/blocks/view/SceneFade.h"
#include "minigames/stage/screen/StageGameScreen.h"
#include "minigames/stage/screen/UI_PopUp_GameResult.h"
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
using Screen = platform::Weak<StageGameScreen>;

constexpr float kBoardY = -190;  // under the display, clear of the top banner
// Indexed by the item's numeric value, so the order must follow ItemType. Refill has no entry, and
// BuildItems skips it before looking up a name.
constexpr const char* kItemKeys[] = {"minigame_item_destroy1", "minigame_item_change_color", "minigame_item_shuffle",
                                     "minigame_item_destroy_color"};
// Shared by the gauge, the balloon's holder and, 95 lower, the balloon's string, so the three move
// together when it changes.
constexpr float kGaugeY = 455;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

template <class F>
void OnClick(platform::ui::Button* button, const Screen& screen, F act) {
  // The handler keeps a weak handle and checks it at the click, so a click that comes after the
  // screen is gone does nothing.
  button->onClick.Add(screen, [screen, act] {
    if (StageGameScreen* s = screen.get()) act(*s);
  });
}

// The pieces of the display's top, for the opening to slide and grow in.
struct Top {
  // Plain pointers, used only while Build runs: BuildTop fills them and BuildOpening reads them.
  GameObject *backgroundFront, *backgroundBack, *highScorePane, *balloon, *balloonLine, *scoreHeader, *scoreGauge, *scoreText;
};

Top BuildTop(StageGameScreen* screen, GameObject* canvas) {
  Top top{};
  top.backgroundBack = K::Image("backgroundBack", canvas, {{1080, 420}, {0, 620}}, Color::FromBytes(205, 214, 240))->gameObject();
  // The stage and moves texts are children of this pane and slide in with it. The score and its
  // header sit on the canvas itself, because the opening grows each of them in separately.
  top.backgroundFront = K::Image("backgroundFront", canvas, {{1040, 300}, {0, 610}}, P::kWindow)->gameObject();
  const K::TextLook head{.size = 36, .color = P::kInkSoft};
  K::Text("stageHeaderText", top.backgroundFront, {{240, 50}, {-380, 50}}, head, Tr("block_stage_header"));
  screen->stageText =
      K::Text("stageText", top.backgroundFront, {{240, 90}, {-380, -10}}, {.size = 64, .color = P::kInkTitle}, "1");
  top.scoreHeader = K::Text("scoreHeaderText", canvas, {{420, 50}, {0, 660}}, head, Tr("word_score"))->gameObject();
  screen->totalScoreText = K::Text("totalScoreText", canvas, {{480, 100}, {0, 595}}, {.size = 72, .color = P::kInkTitle}, "0");
  top.scoreText = screen->totalScoreText.get()->gameObject();
  K::Text("remainHeaderText", top.backgroundFront, {{240, 50}, {380, 50}}, head, Tr("block_moves_header"));
  screen->remainPopCountText =
      K::Text("remainPopCountText", top.backgroundFront, {{240, 90}, {380, -10}}, {.size = 64, .color = P::kInkTitle}, "0");
  auto* best = K::Image("highScorePane", canvas, {{420, 70}, {0, 520}}, P::kWindow);
  top.highScorePane = best->gameObject();
  screen->topScoreBackImage = best;
  K::Text("topScoreHeaderText", best->gameObject(), {{140, 60}, {-130, 0}}, {.size = 30, .color = P::kInkSoft},
          Tr("block_best_header"));
  screen->topScoreText = K::Text("topScoreText", best->gameObject(), {{260, 60}, {60, 0}}, {.size = 40}, "0");
  // The target gauge, the key at its end, the target figure under it.
  GameObject* gauge = K::Rect("scoreGauge", canvas, {{1000, 120}, {0, kGaugeY}});
  top.scoreGauge = gauge;
  K::Picture("scoreGaugeBack", gauge, {{StageGameScreen::kGaugeWidth, 36}, {-40, 0}}, Color::FromBytes(60, 64, 90));
  // The back is centred at -40, so its left edge is at -40 less half the width. The bar is placed
  // at that edge with its pivot on its left side, so that changing its horizontal size or scale
  // extends it to the right only. With a centred pivot it would spread both ways.
  auto* bar = K::Picture("targetScoreGauge", gauge,
                         {{StageGameScreen::kGaugeWidth, 36}, {-40 - StageGameScreen::kGaugeWidth / 2, 0}, {0.5f, 0.5f},
                          {0.5f, 0.5f}, {0, 0.5f}},
                         Color::FromBytes(250, 200, 50));
  screen->targetScoreGauge = bar->gameObject()->GetComponent<platform::ui::RectTransform>();
  K::Picture("targetScoreKeyBack", gauge, {{70, 70}, {350, 0}}, Color::FromBytes(90, 90, 100));
  // Same size and place as the dark key behind it. Only this one is handed to the screen, so the
  // dark key remains when the bright one is switched off.
  screen->targetScoreKey = K::Picture("targetScoreKey", gauge, {{70, 70}, {350, 0}}, Color::FromBytes(255, 220, 60))->gameObject();
  screen->targetScoreText = K::Text("targetScoreText", gauge, {{500, 50}, {-40, -43}}, {.size = 34, .color = P::kInkSoft}, "0");
  // The balloon's holder grows in at the opening; the balloon inside pops and comes back.
  top.balloonLine = K::Picture("balloonLine", canvas, {{4, 90}, {450, kGaugeY - 95}}, P::kInkSoft)->gameObject();
  // Two nested objects keep two scales apart: the opening scales the holder, the pop scales the
  // balloon inside. On a single object one would overwrite the other.
  top.balloon = K::Rect("stageBalloonHolder", canvas, {{110, 140}, {450, kGaugeY}});
  auto* balloon = K::Picture("stageBalloon", top.balloon, {{110, 140}, {}}, Color::White());
  screen->balloonImage = balloon;
  screen->balloon = balloon->gameObject()->GetComponent<platform::ui::RectTransform>();
  return top;
}

void BuildMiddle(StageGameScreen* screen, GameObject* canvas) {
  // Spans 290 to 390 in height, just under the gauge's box, which ends at 395.
  GameObject* group = K::Image("focusingBlockCountPanel", canvas, {{520, 100}, {0, 340}}, P::kWindow)->gameObject();
  screen->groupIcon = K::Picture("focusingBlockIconImage", group, {{64, 64}, {-190, 0}}, Color::White());
  screen->groupText = K::Text("focusingBlockCountText", group, {{380, 90}, {50, 0}}, {.size = 50, .color = P::kInkTitle});
  // Flattened to no height rather than deactivated: the object stays active but nothing of it
  // shows until its scale is restored.
  group->transform().set_localScale({1, 0, 1});
  screen->groupPanel = group;
  screen->bannerText = K::Text("bannerText", canvas, {{1000, 220}, {0, 250}}, {.size = 130, .color = P::kBrand});
  screen->stageAlarmText = K::Text("stageAlarmText", canvas, {{1000, 180}, {0, 80}}, {.size = 120, .color = P::kBrand});
  screen->targetScoreAlarmText =
      K::Text("targetScoreAlarmText", canvas, {{1000, 120}, {0, -60}}, {.size = 70, .color = P::kInkTitle});
  for (auto* alarm : {screen->stageAlarmText.get(), screen->targetScoreAlarmText.get()}) alarm->transform().set_localScale({1, 0, 1});
  // Both bubbles share one place. That works because the display's state turns one bubble off
  // whenever it turns the other on.
  screen->tutorialBubble1 = K::Text("tutorialBublle1", canvas, {{900, 100}, {0, 250}}, {.size = 40, .color = P::kInkTitle},
                                    Tr("block_stage_tutorial_1"))->gameObject();
  screen->tutorialBubble2 = K::Text("tutorialBublle2", canvas, {{900, 100}, {0, 250}}, {.size = 40, .color = P::kInkTitle},
                                    Tr("block_stage_tutorial_2"))->gameObject();
  // Unlike the panels above, the bubbles are collapsed in both directions.
  for (GameObject* bubble : {screen->tutorialBubble1.get(), screen->tutorialBubble2.get()}) bubble->transform().set_localScale({0, 0, 1});
}

// Returns the button objects in the order they were built, for the opening to grow them in one
// after another.
std::vector<GameObject*> BuildItems(StageGameScreen* screen, GameObject* canvas) {
  std::vector<GameObject*> buttons;
  const Screen weak(screen);
  // The board never refills: no refill button in this mode.
  for (ItemType item : kInGameItems) {
    if (item == ItemType::Refill) continue;
    const int i = static_cast<int>(item);
    // Values 0 to 3 give x = -315, -105, 105 and 315: a row centred on the canvas, with gaps of 30
    // between buttons 180 wide.
    auto* button = K::Button("itemButton" + std::to_string(i), canvas, {{180, 170}, {-315.0f + 210.0f * i, -760}}, P::kWindow);
    K::Text("itemName", button->gameObject(), {{180, 80}, {0, 25}}, {.size = 30, .color = P::kInkTitle, .shrinkTo = 22},
            Tr(kItemKeys[i]));
    // The counts and button images are appended in the loop's order, not stored by item value.
    // Entry n belongs to the nth item that was not skipped, so code that indexes them by item
    // relies on kInGameItems listing the items in value order.
    screen->itemCountTexts.push_back(
        K::Text("itemCount" + std::to_string(i), button->gameObject(), {{180, 60}, {0, -45}}, {.size = 38, .color = P::kInkSoft}, "0"));
    screen->itemButtonImages.push_back(button->gameObject()->GetComponent<platform::ui::Image>());
    OnClick(button, weak, [item](StageGameScreen& s) { s.ClickItem(item); });
    buttons.push_back(button->gameObject());
  }
  return buttons;
}

// Over the display's top while an item is chosen: what it does, and a close button that puts it back.
void BuildItemDescription(StageGameScreen* screen, GameObject* canvas) {
  GameObject* panel = K::Image("itemDescriptionPanel", canvas, {{1000, 110}, {0, 620}}, P::kWindow)->gameObject();
  screen->itemDescriptionText =
      K::Text("itemDescriptionText", panel, {{820, 100}, {-60, 0}}, {.size = 38, .color = P::kInkTitle, .shrinkTo = 26});
  OnClick(K::Button("itemDescriptionCloseButton", panel, {{90, 90}, {440, 0}}, P::kPanelMist, {.text = "X", .look = {.size = 40}}),
          Screen(screen), [](StageGameScreen& s) { s.ClickCloseItemDescriptionPanel(); });
  // Starts inactive, since no item is chosen when the scene opens.
  panel->SetActive(false);
  screen->itemDescriptionPanel = panel;
}

void BuildColorPanel(StageGameScreen* screen, GameObject* canvas) {
  const Screen weak(screen);
  GameObject* panel = K::Image("changeColorPanel", canvas, {{560, 120}, {0, -640}}, P::kWindow)->gameObject();
  // One button per block colour. The index serves as the BlockType for the button's colour and as
  // the argument of the click, so the two cannot drift apart. The x positions run from -220 to 220
  // in steps of 110, which keeps the outer buttons' edges at 265, inside the panel's half width of
  // 280.
  for (int c = 0; c < 5; ++c) {
    auto* button = K::Button("colorButton" + std::to_string(c), panel, {{90, 90}, {-220.0f + 110.0f * c, 0}},
                             BlockBoardView::BlockColor(static_cast<BlockType>(c)));
    OnClick(button, weak, [c](StageGameScreen& s) { s.ClickChangeColor(c); });
    screen->colorButtons.push_back(button->gameObject());
  }
  panel->SetActive(false);
  screen->colorPanel = panel;
}

// The opening: the backgrounds and the best-score pane slide down to their places, then the balloon,
// its string, the score and its gauge and the way out grow in; the item buttons grow in meanwhile.
void BuildOpening(GameObject* root, const Top& top, const std::vector<GameObject*>& items, GameObject* settingButton) {
  // Two tracks, so that the items do not wait for the display's top. The button passed as
  // settingButton is the one that leads to the lobby.
  auto* opening = root->AddComponent<BlockGameOpening>();
  using Kind = RevealSequence::Kind;
  RevealSequence& main = opening->tracks.emplace_back();
  main.AddSlide(top.backgroundFront, {0, 420}, 0.4f, 0.2f);
  main.AddSlide(top.backgroundBack, {0, 460}, 0.4f, 0.2f);
  main.AddSlide(top.highScorePane, {0, 600}, 0.3f, 0.1f);
  main.Add(top.balloon, Kind::Scale, 0.4f, 0.1f);
  main.Add(top.balloonLine, Kind::Scale, 0.4f, 0.1f);
  main.Add(top.scoreHeader, Kind::Scale, 0.4f, 0.1f);
  main.Add(top.scoreGauge, Kind::Scale, 0.4f, 0.1f);
  main.Add(top.scoreText, Kind::Scale, 0.4f, 0.2f);
  main.Add(settingButton, Kind::Scale, 0.4f, 0.2f);
  // The first track must be complete by now: adding a second one may move the first in memory, so
  // the reference main is not used past this point.
  RevealSequence& buttons = opening->tracks.emplace_back();
  for (GameObject* item : items) buttons.Add(item, Kind::Scale, 0.3f, 0.2f);
  // Collapsing comes last, once both tracks hold all their pieces; a piece added afterwards would
  // be missed and stand in its final place from the start.
  for (const RevealSequence& track : opening->tracks) track.Collapse();
}

}  // namespace

GameObject* StageGameSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  TowerLobbyStandInBuilder::BuildManagers();
  // The screen component sits on an object of its own, apart from the canvas. It has to exist
  // first, because every builder below writes into its fields.
  auto* screen = GameObject::Create("StageGame")->AddComponent<StageGameScreen>();
  screen->moveScene = moveScene;

  GameObject* canvas = K::Canvas("StageGameCanvas", nullptr, 0);
  K::Panel("background", canvas, P::kPanelMist);
  const float side = BlockBoardView::kCell * BlockBoardView::kFullSide;
  // The back is 20 larger than the board, which leaves a border of 10 on each side.
  K::Image("boardBack", canvas, {{side + 20, side + 20}, {0, kBoardY}}, Color::FromBytes(40, 44, 70));
  GameObject* board = K::Rect("board", canvas, {{side, side}, {0, kBoardY}});
  auto* view = board->AddComponent<BlockBoardView>();
  // Built once for the largest side and the whole pool, since the boards grow from stage to stage.
  view->Build(O_Board_MainGame::kPoolSize, O_Board_MainGame::kMaxSide);
  screen->view = view;
  const Top top = BuildTop(screen, canvas);
  BuildMiddle(screen, canvas);
  const std::vector<GameObject*> items = BuildItems(screen, canvas);
  BuildItemDescription(screen, canvas);
  BuildColorPanel(screen, canvas);
  const Screen weak(screen);
  auto* lobby = K::Button("goLobbyButton", canvas, {{180, 80}, {-440, 735}}, P::kPanelMist,
                          {.text = Tr("word_lobby"), .look = {.size = 36}});
  OnClick(lobby, weak, [](StageGameScreen& s) { s.ClickGoLobby(); });
#ifdef BRISORA_DEVELOPER
  // Developer builds: the game's last move, with the all-of-one-colour item to spend it on.
  OnClick(K::Button("btnDevStageEnd", canvas, {{180, 80}, {440, 735}}, P::kPanelMist, {.text = "End", .look = {.size = 36}}),
          weak, [](StageGameScreen& s) {
            s.Game().flow.SetMovesLeft(1);
            s.Game().flow.UpdateItemCount(ItemType::DestroyAll1Color, 1);
          });
#endif
  // Needs the finished top, the item buttons and the lobby button, so it cannot move above them.
  BuildOpening(screen->gameObject(), top, items, lobby->gameObject());
  auto* fade = screen->gameObject()->AddComponent<SceneFade>();
  // Starts as opaque black, so the scene begins covered and a fade in has something to clear.
  fade->fadeImage = K::Panel("fadeImage", canvas, Color(0, 0, 0, 1));
  screen->fade = fade;

  GameObject* popUps = K::Rect("TowerPopUps", canvas, K::Box::Fill());
  // The result dialog gets the same scene-changing function as the screen, along with this scene's
  // own name.
  UI_PopUp_GameResult::Build(popUps, moveScene, kScene);
  TowerLobbyStandInBuilder::BuildCommonDialogs(popUps);
  // The controller goes on the object the dialogs were built under, after they are in place.
  popUps->AddComponent<S_PopUpController>()->ClaimBackKey({UI_PopUp_GameResult::kId, UI_PopUp_DuplicateLogin::kId});
  // The caller receives the canvas, not the object that carries the screen component.
  return canvas;
}

}  // namespace brisora
