#include "minigames/scene/OnceGameSceneBuilder.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "minigames/kit/MiniGameType.h"
#include "minigames/oncegame/screen/OnceGameScreen.h"
#include "minigames/result/ArrangeBoxLogControl.h"
#include "minigames/result/MiniGameClearUI.h"
#include "minigames/scene/MiniGameClearUIBuilder.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "tower/core/records/C_OnGoingOnceGame.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;
using Screen = platform::Weak<OnceGameScreen>;

constexpr const char* kItemNames[] = {"1", "Color", "Mix", "All", "Fill"};

template <class F>
void OnClick(platform::ui::Button* button, const Screen& screen, F act) {
  button->onClick.Add(screen, [screen, act] {
    if (OnceGameScreen* s = screen.get()) act(*s);
  });
}

void BuildCells(OnceGameScreen* screen, GameObject* board) {
  const Screen weak(screen);
  for (int x = 0; x < O_Board_OnceGame::generalBlockCountInAspect; ++x)
    for (int y = 0; y < O_Board_OnceGame::generalBlockCountInAspect; ++y) {
      const float half = (O_Board_OnceGame::generalBlockCountInAspect - 1) * 0.5f;
      const platform::Vector2 at{(static_cast<float>(x) - half) * OnceGameScreen::kCell,
                                 (static_cast<float>(y) - half) * OnceGameScreen::kCell};
      auto* cell = K::Button("cell_" + std::to_string(x) + "_" + std::to_string(y), board,
                             {{OnceGameScreen::kCell, OnceGameScreen::kCell}, at}, P::kClear);
      OnClick(cell, weak, [x, y](OnceGameScreen& s) { s.TapCell({x, y}); });
    }
}

void BuildHud(OnceGameScreen* screen, GameObject* canvas) {
  K::Text("scoreHeaderText", canvas, {{420, 60}, {-120, 760}}, {.size = 40, .color = P::kInkSoft}, "SCORE");
  screen->scoreText = K::Text("scoreText", canvas, {{480, 100}, {-120, 690}}, {.size = 72, .color = P::kInkTitle}, "0");
  K::Text("highScoreHeaderText", canvas, {{420, 60}, {230, 760}}, {.size = 40, .color = P::kInkSoft}, "BEST");
  screen->topScoreText = K::Text("topScoreText", canvas, {{480, 100}, {230, 690}}, {.size = 60, .color = P::kInkTitle}, "0");
  GameObject* group = K::Image("focusingBlockCountPanel", canvas, {{520, 110}, {0, 540}}, P::kWindow)->gameObject();
  screen->groupIcon = K::Picture("focusingBlockIconImage", group, {{70, 70}, {-190, 0}}, Color::White());
  screen->groupText = K::Text("focusingBlockCountText", group, {{380, 100}, {50, 0}}, {.size = 56, .color = P::kInkTitle});
  screen->groupPanel = group;
  screen->bannerText = K::Text("bannerText", canvas, {{1000, 220}, {0, 250}}, {.size = 150, .color = P::kBrand});
}

void BuildItems(OnceGameScreen* screen, GameObject* canvas) {
  const Screen weak(screen);
  for (ItemType item : kInGameItems) {
    const int i = static_cast<int>(item);
    auto* button = K::Button("itemButton" + std::to_string(i), canvas, {{180, 180}, {-420.0f + 210.0f * i, -720}}, P::kWindow);
    K::Text("itemName", button->gameObject(), {{180, 90}, {0, 25}}, {.size = 40, .color = P::kInkTitle}, kItemNames[i]);
    screen->itemCountTexts.push_back(
        K::Text("itemCount", button->gameObject(), {{180, 70}, {0, -45}}, {.size = 40, .color = P::kInkSoft}, "0"));
    screen->itemButtonImages.push_back(button->gameObject()->GetComponent<platform::ui::Image>());
    OnClick(button, weak, [item](OnceGameScreen& s) { s.ClickItem(item); });
  }
}

void BuildColorPanel(OnceGameScreen* screen, GameObject* board) {
  const Screen weak(screen);
  GameObject* panel = K::Image("changeColorPanel", board, {{220, 560}, {}}, P::kWindow)->gameObject();
  for (int c = 0; c < 5; ++c) {
    auto* button = K::Button("colorButton" + std::to_string(c), panel, {{90, 90}, {0, 220.0f - 110.0f * c}},
                             OnceGameScreen::BlockColor(static_cast<BlockType>(c)));
    OnClick(button, weak, [c](OnceGameScreen& s) { s.ClickChangeColor(c); });
    screen->colorButtons.push_back(button->gameObject());
  }
  screen->colorPanel = panel;
}

// The shuffle offer: an advertisement watched to its end grants one shuffle and chooses it.
void BuildVideoShuffle(OnceGameScreen* screen, GameObject* canvas) {
  auto* button = K::Button("videoShuffleButton", canvas, {{200, 90}, {440, 640}}, P::kButtonConfirm,
                           {.text = "Mix +1", .look = {.size = 40}});
  GameObject* go = button->gameObject();
  const Screen weak(screen);
  OnClick(button, weak, [go, weak](OnceGameScreen& s) {
    AdManager* ads = AdManager::Instance();
    if (!ads || !s.Game().board.isPossibleTouch) return;
    ads->PlayRewardAD(&s, [go, weak](CallbackResult r) {
      OnceGameScreen* screen = weak.get();
      if (r != CallbackResult::SUCCESS || !screen) return;
      screen->Game().flow.AddItemCount(ItemType::BlockShuffle, 1);
      screen->Game().board.UseItem(ItemType::BlockShuffle);
      go->SetActive(false);
    });
  });
}

#ifdef BRISORA_DEVELOPER
// Developer builds: a tester's panel that raises the item counts and the remaining-block bonus.
void BuildItemSetting(OnceGameScreen* screen, GameObject* canvas) {
  const Screen weak(screen);
  auto* open = K::Button("itemSettingButton", canvas, {{140, 80}, {450, 745}}, P::kPanelMist, {.text = "Set", .look = {.size = 34}});
  GameObject* panel = K::Image("itemSettingPanel", canvas, {{1000, 200}, {0, -530}}, P::kPanelMist)->gameObject();
  for (ItemType item : kInGameItems) {
    const int i = static_cast<int>(item);
    auto* up = K::Button("itemSettingUp" + std::to_string(i), panel, {{170, 150}, {-420.0f + 210.0f * i, 0}}, P::kWindow,
                         {.text = std::string(kItemNames[i]) + " +1", .look = {.size = 34}});
    OnClick(up, weak, [item](OnceGameScreen& s) { s.Game().flow.AddItemCount(item, 1); });
  }
  panel->SetActive(false);
  open->onClick.Add([panel] { panel->SetActive(!panel->activeSelf()); });
}
#endif

void BuildWayOut(GameObject* canvas, const SceneKit::MoveScene& moveScene) {
  K::Button("goLobbyButton", canvas, {{180, 80}, {-440, 745}}, P::kPanelMist, {.text = "Lobby", .look = {.size = 36}})
      ->onClick.Add([moveScene] { moveScene("Lobby"); });
  // A retry is a new game like any other start: it spends a ticket (without one it starts nothing)
  // and drops the kept game, which would otherwise be resumed.
  K::Button("retryButton", canvas, {{180, 80}, {-440, 645}}, P::kPanelMist, {.text = "Retry", .look = {.size = 36}})
      ->onClick.Add([moveScene] {
        if (MiniLeftCounter::Count(MiniGameType::BLOCK_POP) <= 0) return;
        MiniLeftCounter::UseMiniLeftSec();
        C_OnGoingOnceGame().RemoveOnGoingGame();
        moveScene(OnceGameSceneBuilder::kScene);
      });
}

}  // namespace

GameObject* OnceGameSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  GameObject* root = GameObject::Create("OnceGame");
  root->AddComponent<MiniLeftCounter>();
  auto* log = root->AddComponent<ArrangeBoxLogControl>();
  log->miniGameType = MiniGameType::BLOCK_POP;
  auto* screen = root->AddComponent<OnceGameScreen>();

  GameObject* canvas = K::Canvas("OnceGameCanvas", nullptr, 0);
  K::Panel("background", canvas, P::kPanelMist);
  const float side = OnceGameScreen::kCell * O_Board_OnceGame::generalBlockCountInAspect;
  GameObject* board = K::Image("boardBack", canvas, {{side + 20, side + 20}, {0, -80}}, Color::FromBytes(40, 44, 70))->gameObject();
  screen->boardRoot = board;
  BuildCells(screen, board);
  BuildHud(screen, canvas);
  BuildItems(screen, canvas);
  BuildColorPanel(screen, board);
  BuildVideoShuffle(screen, canvas);
#ifdef BRISORA_DEVELOPER
  BuildItemSetting(screen, canvas);
#endif
  BuildWayOut(canvas, moveScene);
  screen->result = MiniGameClearUIBuilder::Build(moveScene, MiniGameType::BLOCK_POP, "Plumrise", log);
  return canvas;
}

}  // namespace brisora
