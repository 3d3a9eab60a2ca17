/*
 * Builds the block game's scene in one pass: the game's components on a root object, the board,
 * scores, item buttons and overlays on one canvas, and the tutorial, help, dialogs and result on
 * canvases above it. OnceGameScreen is the centre: the helpers create widgets and store them in
 * its fields, and button listeners reach it, or a control tied to it, through weak handles. Order
 * matters in Build, because the screen must exist before the widgets that need it, and on the
 * shared canvas later panels lie over earlier ones. The lobby and retry buttons hand their scene
 * change to SceneFade.
 */
#include "minigames/scene/OnceGameSceneBuilder.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "minigames/kit/MiniGameType.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/blocks/view/BlockGameOpening.h"
#include "minigames/blocks/view/SceneFade.h"
#include "minigames/oncegame/screen/OnceGameScreen.h"
#include "minigames/oncegame/screen/Tmp_ItemSetting.h"
#include "minigames/oncegame/screen/UI_ItemButton.h"
#include "minigames/oncegame/screen/UI_PopUp_GainInGameItem.h"
#include "minigames/oncegame/screen/UI_TutorialCanvas_Puzzle.h"
#include "minigames/result/ArrangeBoxLogControl.h"
#include "minigames/result/MiniGameClearUI.h"
#include "minigames/scene/MiniGameClearUIBuilder.h"
#include "minigames/scene/MiniGameHelpPopupBuilder.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"
#include "tower/core/records/C_OnGoingOnceGame.h"
#include "tower/core/scene/TowerLobbyStandInBuilder.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;
using Screen = platform::Weak<OnceGameScreen>;

// Indexed by the number of an ItemType, for the item buttons and for the tester's panel, so the
// order must follow that enum and every item in kInGameItems must have a number below 5.
constexpr const char* kItemKeys[] = {"minigame_item_destroy1", "minigame_item_change_color", "minigame_item_shuffle",
                                     "minigame_item_destroy_color", "minigame_item_refill"};

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// Runs `act` on the screen only while the screen is alive. `act` is copied into the listener, so
// it must not refer to locals of the function that builds the button.
template <class F>
void OnClick(platform::ui::Button* button, const Screen& screen, F act) {
  button->onClick.Add(screen, [screen, act] {
    if (OnceGameScreen* s = screen.get()) act(*s);
  });
}

// The score and best-score headers and labels, in the order the opening grows them.
std::vector<GameObject*> BuildHud(OnceGameScreen* screen, GameObject* canvas) {
  // These four come first and Build adds the way-out holder as the fifth. BuildIntro pairs them
  // with kGrowWaits by position, so inserting one here shifts the waits of those after it.
  std::vector<GameObject*> grown;
  grown.push_back(K::Text("scoreHeaderText", canvas, {{420, 60}, {-120, 760}}, {.size = 40, .color = P::kInkSoft},
                          Tr("word_score"))->gameObject());
  screen->scoreText = K::Text("scoreText", canvas, {{480, 100}, {-120, 690}}, {.size = 72, .color = P::kInkTitle}, "0");
  grown.push_back(screen->scoreText.get()->gameObject());
  grown.push_back(K::Text("highScoreHeaderText", canvas, {{420, 60}, {230, 760}}, {.size = 40, .color = P::kInkSoft},
                          Tr("word_best_score"))->gameObject());
  screen->topScoreText = K::Text("topScoreText", canvas, {{480, 100}, {230, 690}}, {.size = 60, .color = P::kInkTitle}, "0");
  grown.push_back(screen->topScoreText.get()->gameObject());
  GameObject* group = K::Image("focusingBlockCountPanel", canvas, {{520, 110}, {0, 540}}, P::kWindow)->gameObject();
  screen->groupIcon = K::Picture("focusingBlockIconImage", group, {{70, 70}, {-190, 0}}, Color::White());
  screen->groupText = K::Text("focusingBlockCountText", group, {{380, 100}, {50, 0}}, {.size = 56, .color = P::kInkTitle});
  // Zero height hides the panel without switching it off, so showing it means raising the y scale,
  // not calling SetActive.
  group->transform().set_localScale({1, 0, 1});
  screen->groupPanel = group;
  screen->bannerText = K::Text("bannerText", canvas, {{1000, 220}, {0, 250}}, {.size = 150, .color = P::kBrand});
  return grown;
}

void BuildItems(OnceGameScreen* screen, GameObject* canvas) {
  const Screen weak(screen);
  for (ItemType item : kInGameItems) {
    const int i = static_cast<int>(item);
    // Item numbers 0 to 4 give centres -420, -210, 0, 210 and 420; at 180 wide the buttons keep 30
    // between them.
    auto* button = K::Button("itemButton" + std::to_string(i), canvas, {{180, 180}, {-420.0f + 210.0f * i, -720}}, P::kWindow);
    K::Text("itemName", button->gameObject(), {{180, 90}, {0, 25}}, {.size = 34, .color = P::kInkTitle}, Tr(kItemKeys[i]));
    auto* control = button->gameObject()->AddComponent<UI_ItemButton>();
    control->itemType = item;
    control->board = screen;
    control->buttonImage = button->gameObject()->GetComponent<platform::ui::Image>();
    control->countText =
        K::Text("itemCount", button->gameObject(), {{180, 70}, {0, -45}}, {.size = 40, .color = P::kInkSoft}, "0");
    platform::Weak<UI_ItemButton> weakControl(control);
    button->onClick.Add(weakControl, [weakControl] {
      if (UI_ItemButton* c = weakControl.get()) c->ClickButton();
    });
  }
}

// `board` is the frame the panel is placed in. The panel starts hidden at its centre, and the
// screen keeps the colour buttons in index order.
void BuildColorPanel(OnceGameScreen* screen, GameObject* board) {
  const Screen weak(screen);
  GameObject* panel = K::Image("changeColorPanel", board, {{220, 560}, {}}, P::kWindow)->gameObject();
  for (int c = 0; c < 5; ++c) {
    // c is both the BlockType that colours the button and the number sent to ClickChangeColor, so
    // the two must agree. The centres run 220, 110, 0, -110 and -220, and the outer edges at 265
    // stay inside the panel's 280.
    auto* button = K::Button("colorButton" + std::to_string(c), panel, {{90, 90}, {0, 220.0f - 110.0f * c}},
                             OnceGameScreen::BlockColor(static_cast<BlockType>(c)));
    OnClick(button, weak, [c](OnceGameScreen& s) { s.ClickChangeColor(c); });
    screen->colorButtons.emplace_back(button->gameObject());
  }
  panel->SetActive(false);
  screen->colorPanel = panel;
}

// The shuffle offer: an advertisement watched to its end grants one shuffle and chooses it.
void BuildVideoShuffle(OnceGameScreen* screen, GameObject* canvas) {
  auto* button = K::Button("videoShuffleButton", canvas, {{200, 90}, {440, 640}}, P::kButtonConfirm,
                           {.text = Tr("minigame_item_shuffle_offer"), .look = {.size = 34}});
  GameObject* go = button->gameObject();
  const Screen weak(screen);
  // `go` is held as a plain pointer, so the button must live as long as the screen. The screen
  // itself is checked again when the advertisement reports back, because the scene may have been
  // left by then.
  OnClick(button, weak, [go, weak](OnceGameScreen& s) {
    AdManager* ads = AdManager::Instance();
    // Without an ad manager, or while the board takes no touches, a tap does nothing and the
    // button stays.
    if (!ads || !s.Game().board.isPossibleTouch) return;
    ads->PlayRewardAD(&s, [go, weak](CallbackResult r) {
      OnceGameScreen* screen = weak.get();
      // Any result but SUCCESS grants nothing and leaves the button up for another try.
      if (r != CallbackResult::SUCCESS || !screen) return;
      // The count goes up and is posted before the item is announced, so whoever hears USE_ITEM
      // finds a shuffle to spend. Without a bus the shuffle is still granted, just not chosen.
      screen->Game().flow.AddItemCount(ItemType::BlockShuffle, 1);
      screen->PostItemCounts();
      if (EventManager* bus = EventManager::Instance())
        bus->PostNotification(EVENT_TYPE::USE_ITEM, go->GetComponent<platform::ui::Button>(), ItemType::BlockShuffle);
      go->SetActive(false);
    });
  });
}

#ifdef BRISORA_DEVELOPER
// Developer builds: a tester's panel that edits the item counts and the score bonuses of the game.
constexpr const char* kBonusNames[] = {"Red", "Blue", "Yellow", "Green", "Purple", "Remain", "All"};
// One press changes a bonus by this much. It is also printed in the row's label, so the first
// bonus reads "Red +10".
constexpr int kBonusStep = 10;

// `onStep` is called here, once with -1 and once with 1, to attach the taps; it is not kept, so it
// may refer to the caller's locals. `value` is the caller's field, filled with the middle label so
// that the setting component can reach it.
template <class F>
// One row of the panel: "<prefix>Down<key>", "<prefix>Value<key>" and "<prefix>Up<key>".
void SettingRow(GameObject* panel, const std::string& prefix, const std::string& key, const std::string& label, float y,
                F&& onStep, platform::Weak<platform::ui::Label>& value) {
  K::Text(prefix + "Name" + key, panel, {{360, 64}, {-280, y}}, {.size = 32, .color = P::kInkTitle}, label);
  onStep(K::Button(prefix + "Down" + key, panel, {{100, 64}, {-20, y}}, P::kWindow, {.text = "-", .look = {.size = 40}}), -1);
  value = K::Text(prefix + "Value" + key, panel, {{140, 64}, {110, y}}, {.size = 36, .color = P::kInkTitle}, "0");
  onStep(K::Button(prefix + "Up" + key, panel, {{100, 64}, {240, y}}, P::kWindow, {.text = "+", .look = {.size = 40}}), 1);
}

void BuildItemSetting(OnceGameScreen* screen, GameObject* canvas) {
  auto* open = K::Button("itemSettingButton", canvas, {{140, 80}, {450, 745}}, P::kPanelMist, {.text = "Set", .look = {.size = 34}});
  GameObject* panel = K::Image("itemSettingPanel", canvas, {{900, 1180}, {0, -40}}, P::kPanelMist)->gameObject();
  auto* setting = panel->AddComponent<Tmp_ItemSetting>();
  setting->game = screen;
  const platform::Weak<Tmp_ItemSetting> weak(setting);
  auto bind = [&weak](platform::ui::Button* button, auto act) {
    button->onClick.Add(weak, [weak, act] {
      if (Tmp_ItemSetting* s = weak.get()) act(*s);
    });
  };
  // Rows run downward, 76 apart. Five items, seven bonuses and the moves row make 13, so the last
  // is at 520 - 12 * 76 = -392, clear of the buttons at -540.
  float y = 520;
  for (ItemType item : kInGameItems) {
    const int i = static_cast<int>(item);
    SettingRow(panel, "itemSetting", std::to_string(i), Tr(kItemKeys[i]), y,
               [&](platform::ui::Button* b, int dir) {
                 bind(b, [i, dir](Tmp_ItemSetting& s) { dir > 0 ? s.ClickUp(i) : s.ClickDown(i); });
               },
               setting->countText[static_cast<size_t>(i)]);
    y -= 76;
  }
  // kBonusNames is read with the same number, so it needs a name for every Bonus below Count, in
  // enum order.
  for (int b = 0; b < static_cast<int>(Tmp_ItemSetting::Bonus::Count); ++b) {
    const auto bonus = static_cast<Tmp_ItemSetting::Bonus>(b);
    SettingRow(panel, "bonusSetting", std::to_string(b), std::string(kBonusNames[b]) + " +" + std::to_string(kBonusStep), y,
               [&](platform::ui::Button* button, int dir) {
                 bind(button, [bonus, dir](Tmp_ItemSetting& s) {
                   dir > 0 ? s.ClickBonusUp(bonus, kBonusStep) : s.ClickBonusDown(bonus, kBonusStep);
                 });
               },
               setting->bonusText[static_cast<size_t>(b)]);
    y -= 76;
  }
  SettingRow(panel, "popCountSetting", "", "Moves", y,
             [&](platform::ui::Button* b, int dir) {
               bind(b, [dir](Tmp_ItemSetting& s) { dir > 0 ? s.ClickPopCountUp(1) : s.ClickPopCountDown(1); });
             },
             setting->remainPopCountText);
  bind(K::Button("itemSettingApply", panel, {{300, 90}, {-170, -540}}, P::kButtonConfirm, {.text = "OK", .look = {.size = 38}}),
       [](Tmp_ItemSetting& s) { s.ClickSetting(); });
  bind(K::Button("itemSettingClose", panel, {{300, 90}, {170, -540}}, P::kWindow, {.text = "X", .look = {.size = 38}}),
       [](Tmp_ItemSetting& s) { s.ControlActive(false); });
  // The opener shows the panel; pressed again it applies what was set (X leaves without applying).
  open->onClick.Add(weak, [weak] {
    Tmp_ItemSetting* s = weak.get();
    if (!s) return;
    if (s->gameObject()->activeSelf()) s->ClickSetting();
    else s->ControlActive(true);
  });
}
#endif

// The way-out buttons, on one holder that the opening grows. Both leave under the scene's fade.
GameObject* BuildWayOut(GameObject* canvas, const SceneKit::MoveScene& moveScene, SceneFade* fade) {
  const platform::Weak<SceneFade> weakFade(fade);
  GameObject* holder = K::Rect("settingButton", canvas, {{180, 180}, {-440, 695}});
  K::Button("goLobbyButton", holder, {{180, 80}, {0, 50}}, P::kPanelMist, {.text = Tr("word_lobby"), .look = {.size = 36}})
      ->onClick.Add(weakFade, [moveScene, weakFade] {
        // The scene change is handed to the fade as a callback instead of being made at once.
        // moveScene is copied into both closures, since the parameter is only a reference.
        if (SceneFade* f = weakFade.get()) f->FadeOut([moveScene] { moveScene("Lobby"); });
      });
  // A retry is a new game like any other start: it spends a ticket (without one it starts nothing)
  // and drops the kept game, which would otherwise be resumed.
  K::Button("retryButton", holder, {{180, 80}, {0, -50}}, P::kPanelMist, {.text = Tr("word_retry"), .look = {.size = 32}})
      ->onClick.Add(weakFade, [moveScene, weakFade] {
        SceneFade* f = weakFade.get();
        // Leaving() turns away a second tap during the fade, which would otherwise spend another
        // ticket. All checks stand before the ticket is used, so a refused retry costs nothing and
        // keeps the saved game.
        if (!f || f->Leaving() || MiniLeftCounter::Count(MiniGameType::BLOCK_POP) <= 0) return;
        MiniLeftCounter::UseMiniLeftSec();
        C_OnGoingOnceGame().RemoveOnGoingGame();
        f->FadeOut([moveScene] { moveScene(OnceGameSceneBuilder::kScene); });
      });
  return holder;
}

// The opening: the headers and the way out grow from nothing under a lifting fade, and a cover keeps
// taps off the board until they are in.
constexpr float kGrowWaits[] = {0.1f, 0.05f, 0.1f, 0.2f, 0.2f};

void BuildIntro(GameObject* root, GameObject* canvas, const std::vector<GameObject*>& grown) {
  auto* intro = root->AddComponent<BlockGameOpening>();
  // This reference points into the vector, so no other track may be added while it is in use.
  RevealSequence& track = intro->tracks.emplace_back();
  // Waits go by position: five objects get 0.1, 0.05, 0.1, 0.2 and 0.2. An object past the fifth
  // would reuse the last wait instead of reading beyond the array.
  for (size_t i = 0; i < grown.size(); ++i)
    track.Add(grown[i], RevealSequence::Kind::Scale, 0.4f, kGrowWaits[std::min(i, std::size(kGrowWaits) - 1)]);
  track.Collapse();
  // Made after the board, the items and the buttons, so it lies over them, and before the fade
  // image, which Build adds next.
  intro->notTouchCover = K::Panel("notTouchCover", canvas, P::kClear)->gameObject();
}

// The tutorial overlay: one instruction panel per step (the first four with a highlight that goes
// over the tutorial block), a cover between steps and the last step's bubble. Nothing drives it
// in this game.
constexpr const char* kTutorialKeys[] = {"tutorial_puzzle_message_0", "tutorial_puzzle_message_1",
                                         "tutorial_puzzle_message_2", "tutorial_puzzle_message_3",
                                         "tutorial_puzzle_message_4"};

// The steps share one index: the panel, text key and highlight of step n are all at n. The
// highlight list is one shorter, since the last step has none, and kTutorialKeys must have at
// least kSteps entries.
void BuildTutorial(OnceGameScreen* screen) {
  GameObject* canvas = K::Canvas("TutorialCanvas", nullptr, 25);
  GameObject* root = K::Rect("tutorialCanvasPuzzle", canvas, K::Box::Fill());
  auto* tutorial = root->AddComponent<UI_TutorialCanvas_Puzzle>();
  tutorial->board = screen;
  auto* cover = K::Panel("tutorialCover", root, P::kClear);
  cover->gameObject()->SetActive(false);
  tutorial->tutorialCover = cover->gameObject();
  for (int step = 0; step < UI_TutorialCanvas_Puzzle::kSteps; ++step) {
    GameObject* panel = K::Rect("tutorialPanel" + std::to_string(step), root, K::Box::Fill());
    if (step < UI_TutorialCanvas_Puzzle::kSteps - 1) {
      // The ring reaches 8 units past a cell on each side. Its raycast target is turned off so
      // that it does not take the tap meant for the block beneath.
      auto* ring = K::Picture("tutorialBlockCoverPanel" + std::to_string(step), panel,
                              {{BlockBoardView::kCell + 16, BlockBoardView::kCell + 16}, {}}, Color(1, 1, 1, 0.45f));
      ring->set_raycastTarget(false);
      tutorial->tutorialBlockCoverPanel.emplace_back(ring->gameObject());
    }
    GameObject* box = K::Image("tutorialTextBox" + std::to_string(step), panel, {{940, 200}, {0, -560}}, P::kWindow)->gameObject();
    K::Text("tutorialText", box, K::Box::Fill({20, 10}), {.size = 42, .color = P::kInkBody},
            Tr(kTutorialKeys[step]));
    tutorial->tutorialPanel.emplace_back(panel);
  }
  // A child of the root, not of the last step's panel, so hiding that panel does not hide the
  // bubble.
  GameObject* bubble = K::Image("tutorial4Bubble", root, {{500, 140}, {0, 420}}, P::kWindow)->gameObject();
  tutorial->tutorial4Text = K::Text("tutorial4Text", bubble, K::Box::Fill(), {.size = 40, .color = P::kInkBody}, "");
  tutorial->tutorial4Bubble = bubble;
}

}  // namespace

GameObject* OnceGameSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  GameObject* root = GameObject::Create("OnceGame");
  root->AddComponent<EventManager>();  // the items' bus, first so it is up when the others start
  root->AddComponent<MiniLeftCounter>();
  auto* log = root->AddComponent<ArrangeBoxLogControl>();
  log->miniGameType = MiniGameType::BLOCK_POP;
  auto* screen = root->AddComponent<OnceGameScreen>();

  GameObject* canvas = K::Canvas("OnceGameCanvas", nullptr, 0);
  K::Panel("background", canvas, P::kPanelMist);
  // The board, its backing and the overlay all take their size from this, and the board and
  // overlay share one position, so a point means the same in both. The backing adds 20, a rim of
  // 10 on every side.
  const float side = BlockBoardView::kCell * O_Board_OnceGame::generalBlockCountInAspect;
  K::Image("boardBack", canvas, {{side + 20, side + 20}, {0, -80}}, Color::FromBytes(40, 44, 70));
  GameObject* board = K::Rect("board", canvas, {{side, side}, {0, -80}});
  screen->view = board->AddComponent<BlockBoardView>();
  std::vector<GameObject*> grown = BuildHud(screen, canvas);
  BuildItems(screen, canvas);
  // Over the board, placed in its cells' frame: the colour choice beside a touched block.
  BuildColorPanel(screen, K::Rect("boardOverlay", canvas, {{side, side}, {0, -80}}));
  BuildVideoShuffle(screen, canvas);
#ifdef BRISORA_DEVELOPER
  BuildItemSetting(screen, canvas);
#endif
  // The way-out buttons need the fade now; its image comes later, once everything it must cover is
  // on the canvas.
  auto* fade = root->AddComponent<SceneFade>();
  grown.push_back(BuildWayOut(canvas, moveScene, fade));
  BuildIntro(root, canvas, grown);
  fade->fadeImage = K::Panel("fadeImage", canvas, Color::FromBytes(20, 22, 36));
  BuildTutorial(screen);
  MiniGameHelpPopupBuilder::Build(root, MiniGameType::BLOCK_POP, "word_block_pop", "minigame_help_block_pop");
  // The tower game's dialogs of this scene, by id.
  GameObject* popUps = K::Canvas("OnceGamePopUps", nullptr, 35);
  UI_PopUp_GainInGameItem::Build(popUps);
  TowerLobbyStandInBuilder::BuildCommonDialogs(popUps);
  popUps->AddComponent<S_PopUpController>()->ClaimBackKey({UI_PopUp_DuplicateLogin::kId, "GameResult"});
  // The result takes the same log that was set up on the root, and its canvas at 40 lies over the
  // dialogs at 35.
  screen->result = MiniGameClearUIBuilder::Build(moveScene, MiniGameType::BLOCK_POP, "Plumrise", log);
  return canvas;
}

}  // namespace brisora
