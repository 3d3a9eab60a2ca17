#include "minigames/stage/screen/StageGameSceneBuilder.h"

#include <string>

#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/stage/screen/StageGameScreen.h"
#include "minigames/stage/screen/UI_PopUp_GameResult.h"
#include "platform/ui/Button.h"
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
constexpr const char* kItemNames[] = {"1", "Color", "Mix", "All"};

template <class F>
void OnClick(platform::ui::Button* button, const Screen& screen, F act) {
  button->onClick.Add(screen, [screen, act] {
    if (StageGameScreen* s = screen.get()) act(*s);
  });
}

void BuildTop(StageGameScreen* screen, GameObject* canvas) {
  const K::TextLook head{.size = 36, .color = P::kInkSoft};
  K::Text("stageHeaderText", canvas, {{240, 50}, {-380, 660}}, head, "STAGE");
  screen->stageText = K::Text("stageText", canvas, {{240, 90}, {-380, 600}}, {.size = 64, .color = P::kInkTitle}, "1");
  K::Text("scoreHeaderText", canvas, {{420, 50}, {0, 660}}, head, "SCORE");
  screen->totalScoreText = K::Text("totalScoreText", canvas, {{480, 100}, {0, 595}}, {.size = 72, .color = P::kInkTitle}, "0");
  K::Text("remainHeaderText", canvas, {{240, 50}, {380, 660}}, head, "MOVES");
  screen->remainPopCountText =
      K::Text("remainPopCountText", canvas, {{240, 90}, {380, 600}}, {.size = 64, .color = P::kInkTitle}, "0");
  auto* best = K::Image("highScorePane", canvas, {{420, 70}, {0, 520}}, P::kWindow);
  screen->topScoreBackImage = best;
  K::Text("topScoreHeaderText", best->gameObject(), {{140, 60}, {-130, 0}}, {.size = 30, .color = P::kInkSoft}, "BEST");
  screen->topScoreText = K::Text("topScoreText", best->gameObject(), {{260, 60}, {60, 0}}, {.size = 40}, "0");
  // The target gauge, the key at its end, the target figure under it.
  K::Picture("scoreGauge", canvas, {{StageGameScreen::kGaugeWidth, 36}, {-40, 455}}, Color::FromBytes(60, 64, 90));
  auto* bar = K::Picture("targetScoreGauge", canvas,
                         {{StageGameScreen::kGaugeWidth, 36}, {-40 - StageGameScreen::kGaugeWidth / 2, 455}, {0.5f, 0.5f},
                          {0.5f, 0.5f}, {0, 0.5f}},
                         Color::FromBytes(250, 200, 50));
  screen->targetScoreGauge = bar->gameObject()->GetComponent<platform::ui::RectTransform>();
  K::Picture("targetScoreKeyBack", canvas, {{70, 70}, {350, 455}}, Color::FromBytes(90, 90, 100));
  screen->targetScoreKey = K::Picture("targetScoreKey", canvas, {{70, 70}, {350, 455}}, Color::FromBytes(255, 220, 60))->gameObject();
  screen->targetScoreText = K::Text("targetScoreText", canvas, {{500, 50}, {-40, 412}}, {.size = 34, .color = P::kInkSoft}, "0");
  auto* balloon = K::Picture("stageBalloon", canvas, {{110, 140}, {450, 455}}, Color::White());
  screen->balloonImage = balloon;
  screen->balloon = balloon->gameObject()->GetComponent<platform::ui::RectTransform>();
}

void BuildMiddle(StageGameScreen* screen, GameObject* canvas) {
  GameObject* group = K::Image("focusingBlockCountPanel", canvas, {{520, 100}, {0, 340}}, P::kWindow)->gameObject();
  screen->groupIcon = K::Picture("focusingBlockIconImage", group, {{64, 64}, {-190, 0}}, Color::White());
  screen->groupText = K::Text("focusingBlockCountText", group, {{380, 90}, {50, 0}}, {.size = 50, .color = P::kInkTitle});
  screen->groupPanel = group;
  screen->bannerText = K::Text("bannerText", canvas, {{1000, 220}, {0, 250}}, {.size = 130, .color = P::kBrand});
  screen->stageAlarmText = K::Text("stageAlarmText", canvas, {{1000, 180}, {0, 80}}, {.size = 120, .color = P::kBrand});
  screen->targetScoreAlarmText =
      K::Text("targetScoreAlarmText", canvas, {{1000, 120}, {0, -60}}, {.size = 70, .color = P::kInkTitle});
  screen->tutorialBubble1 = K::Text("tutorialBublle1", canvas, {{900, 100}, {0, 250}}, {.size = 40, .color = P::kInkTitle},
                                    "Tap a group to see its points")->gameObject();
  screen->tutorialBubble2 = K::Text("tutorialBublle2", canvas, {{900, 100}, {0, 250}}, {.size = 40, .color = P::kInkTitle},
                                    "Tap it again to pop it")->gameObject();
}

void BuildItems(StageGameScreen* screen, GameObject* canvas) {
  const Screen weak(screen);
  // The board never refills: no refill button in this mode.
  for (ItemType item : kInGameItems) {
    if (item == ItemType::Refill) continue;
    const int i = static_cast<int>(item);
    auto* button = K::Button("itemButton" + std::to_string(i), canvas, {{180, 170}, {-315.0f + 210.0f * i, -760}}, P::kWindow);
    K::Text("itemName", button->gameObject(), {{180, 80}, {0, 25}}, {.size = 38, .color = P::kInkTitle}, kItemNames[i]);
    screen->itemCountTexts.push_back(
        K::Text("itemCount" + std::to_string(i), button->gameObject(), {{180, 60}, {0, -45}}, {.size = 38, .color = P::kInkSoft}, "0"));
    screen->itemButtonImages.push_back(button->gameObject()->GetComponent<platform::ui::Image>());
    OnClick(button, weak, [item](StageGameScreen& s) { s.ClickItem(item); });
  }
}

// Over the display's top while an item is chosen: what it does, and a close button that puts it back.
void BuildItemDescription(StageGameScreen* screen, GameObject* canvas) {
  GameObject* panel = K::Image("itemDescriptionPanel", canvas, {{1000, 110}, {0, 620}}, P::kWindow)->gameObject();
  screen->itemDescriptionText =
      K::Text("itemDescriptionText", panel, {{820, 100}, {-60, 0}}, {.size = 38, .color = P::kInkTitle, .shrinkTo = 26});
  OnClick(K::Button("itemDescriptionCloseButton", panel, {{90, 90}, {440, 0}}, P::kPanelMist, {.text = "X", .look = {.size = 40}}),
          Screen(screen), [](StageGameScreen& s) { s.ClickCloseItemDescriptionPanel(); });
  panel->SetActive(false);
  screen->itemDescriptionPanel = panel;
}

void BuildColorPanel(StageGameScreen* screen, GameObject* canvas) {
  const Screen weak(screen);
  GameObject* panel = K::Image("changeColorPanel", canvas, {{560, 120}, {0, -640}}, P::kWindow)->gameObject();
  for (int c = 0; c < 5; ++c) {
    auto* button = K::Button("colorButton" + std::to_string(c), panel, {{90, 90}, {-220.0f + 110.0f * c, 0}},
                             BlockBoardView::BlockColor(static_cast<BlockType>(c)));
    OnClick(button, weak, [c](StageGameScreen& s) { s.ClickChangeColor(c); });
    screen->colorButtons.push_back(button->gameObject());
  }
  screen->colorPanel = panel;
}

}  // namespace

GameObject* StageGameSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  TowerLobbyStandInBuilder::BuildManagers();
  auto* screen = GameObject::Create("StageGame")->AddComponent<StageGameScreen>();
  screen->moveScene = moveScene;

  GameObject* canvas = K::Canvas("StageGameCanvas", nullptr, 0);
  K::Panel("background", canvas, P::kPanelMist);
  const float side = BlockBoardView::kCell * BlockBoardView::kFullSide;
  K::Image("boardBack", canvas, {{side + 20, side + 20}, {0, kBoardY}}, Color::FromBytes(40, 44, 70));
  GameObject* board = K::Rect("board", canvas, {{side, side}, {0, kBoardY}});
  auto* view = board->AddComponent<BlockBoardView>();
  view->Build(O_Board_MainGame::kPoolSize, O_Board_MainGame::kMaxSide);
  screen->view = view;
  BuildTop(screen, canvas);
  BuildMiddle(screen, canvas);
  BuildItems(screen, canvas);
  BuildItemDescription(screen, canvas);
  BuildColorPanel(screen, canvas);
  const Screen weak(screen);
  OnClick(K::Button("goLobbyButton", canvas, {{180, 80}, {-440, 735}}, P::kPanelMist, {.text = "Lobby", .look = {.size = 36}}),
          weak, [](StageGameScreen& s) { s.ClickGoLobby(); });
#ifdef BRISORA_DEVELOPER
  // Developer builds: the game's last move, with the all-of-one-colour item to spend it on.
  OnClick(K::Button("btnDevStageEnd", canvas, {{180, 80}, {440, 735}}, P::kPanelMist, {.text = "End", .look = {.size = 36}}),
          weak, [](StageGameScreen& s) {
            s.Game().flow.SetMovesLeft(1);
            s.Game().flow.UpdateItemCount(ItemType::DestroyAll1Color, 1);
          });
#endif
  auto* fade = K::Panel("fadeImage", canvas, Color(0, 0, 0, 1));
  screen->fadeImage = fade;

  GameObject* popUps = K::Rect("TowerPopUps", canvas, K::Box::Fill());
  UI_PopUp_GameResult::Build(popUps, moveScene, kScene);
  popUps->AddComponent<S_PopUpController>()->ClaimBackKey({UI_PopUp_GameResult::kId});
  return canvas;
}

}  // namespace brisora
