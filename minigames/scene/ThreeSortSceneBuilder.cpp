/*
 * Assembles the ThreeSort screen from two separate top-level objects: a root that carries the game
 * component with its controllers, and a canvas that carries the pictures, texts and buttons. Most
 * controllers get a pointer to the same ArrangeBoxGame and to the widgets they change, so a widget
 * has to be made before the controller field that receives it is set. Taps run the other way, from
 * a button through a weak pointer into the game. The avatar and the log control are made early
 * because the result screen, built last, takes both.
 */
#include "minigames/scene/ThreeSortSceneBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/NumberText.h"
#include "avatar/pose/CharacterTAnim.h"
#include "avatar/camera/AvatarCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "minigames/kit/MiniGameCamera.h"
#include "minigames/result/ArrangeBoxLogControl.h"
#include "minigames/result/MiniGameClearUI.h"
#include "minigames/scene/MiniGameClearUIBuilder.h"
#include "minigames/scene/MiniGameHelpPopupBuilder.h"
#include "minigames/threesort/screen/ArrangeBoxBoardView.h"
#include "minigames/threesort/screen/ArrangeBoxCharacter.h"
#include "minigames/threesort/screen/ArrangeBoxComboText.h"
#include "minigames/threesort/screen/ArrangeBoxDangerImage.h"
#include "minigames/threesort/screen/ArrangeBoxGame.h"
#include "minigames/threesort/screen/ArrangeBoxGameOver.h"
#include "minigames/threesort/screen/ArrangeBoxHp.h"
#include "minigames/threesort/screen/ArrangeBoxHud.h"
#include "minigames/threesort/screen/ArrangeBoxSoundControl.h"
#include "minigames/threesort/screen/ArrangeBoxStarter.h"
#include "minigames/threesort/screen/ArrangeBoxTamsy.h"
#include "minigames/threesort/screen/FeverEffectControl.h"
#include "minigames/threesort/screen/HorizontalVibration.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;

// Shared by the board, its vibration and the combo text, so moving the board takes all three
// along.
constexpr float kBoardX = 170;
constexpr platform::Vector2 kAvatarAt{-1.2f, -1.5f};
constexpr float kAvatarScale = 0.5f;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// Builds the avatar under its own camera and fills both avatar fields of `character`. Build reads
// characterTAnim from there for the result screen, so this has to run before that screen is wired.
void BuildAvatar(ArrangeBoxCharacter* character) {
  platform::render::Camera* camera = AvatarCamera::Build(P::kBackgroundPlain);
  camera->gameObject()->AddComponent<MiniGameCamera>()->targetCamera = camera;
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "PlayerAvatar");
  avatar->transform().set_localPosition({kAvatarAt.x, kAvatarAt.y, 0});
  avatar->transform().set_localScale({kAvatarScale, kAvatarScale, 1});
  auto* anim = avatar->gameObject()->AddComponent<CharacterTAnim>();
  anim->characterDirection = avatar;
  anim->animator = avatar->gameObject()->GetComponentInChildren<platform::anim::Animator>(true);
  character->characterDirection = avatar;
  character->characterTAnim = anim;
}

// A power-up button: its gauge fills from the bottom, its dot shows while it holds a charge.
ArrangeBoxHud::ItemLook BuildItem(const char* name, GameObject* canvas, float y, std::string_view key, Color color,
                                  platform::ui::Button*& button) {
  // The button leaves through the reference parameter, because the returned look holds just the
  // parts the HUD changes. The caller adds the click handler.
  button = K::Button(name, canvas, {{250, 170}, {-390, y}}, color);
  auto* fill = K::Picture(std::string(name) + "Fill", button->gameObject(), K::Box::Fill({12, 12}), Color(1, 1, 1, 0.35f));
  auto* fillRect = fill->gameObject()->GetComponent<platform::ui::RectTransform>();
  // The top anchor starts on the bottom edge, so the gauge is empty. Raising its y towards 1 fills
  // it upwards; 0.5 puts the top anchor at half the button's height.
  fillRect->set_anchorMax({1, 0});
  K::Text(std::string(name) + "Text", button->gameObject(), K::Box::Fill(), {.size = 44, .color = P::kCaptionLight}, Tr(key));
  platform::ui::Image* dot = K::Badge(button->gameObject());
  auto* count = K::Text(std::string(name) + "Count", dot->gameObject(), K::Box::Fill(), {.size = 30, .color = Color::White()}, "0");
  // The count text is a child of the dot, so this hides both, and showing the dot brings the
  // number back with it.
  dot->gameObject()->SetActive(false);
  return {fillRect, dot->gameObject(), count};
}

}  // namespace

GameObject* ThreeSortSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  GameObject* root = GameObject::Create("ThreeSortGame");
  auto* game = root->AddComponent<ArrangeBoxGame>();
  game->settings.seed = 0;
  root->AddComponent<MiniLeftCounter>();
  root->AddComponent<ArrangeBoxSoundControl>();
  // Kept in a local because the result screen's builder takes it at the end.
  auto* log = root->AddComponent<ArrangeBoxLogControl>();
  log->miniGameType = MiniGameType::THREE_SORT;
  auto* character = root->AddComponent<ArrangeBoxCharacter>();
  character->arrangeBoxGame = game;
  BuildAvatar(character);

  GameObject* canvas = K::Canvas("ThreeSortCanvas", nullptr, 0);
  auto* fever = root->AddComponent<FeverEffectControl>();
  fever->arrangeBoxGame = game;
  auto* feverBackground = K::Picture("feverBackground", canvas, K::Box::Fill(), Color(1.0f, 0.55f, 0.75f, 0.35f));
  fever->feverBackground = feverBackground->gameObject();

  auto* hud = root->AddComponent<ArrangeBoxHud>();
  hud->arrangeBoxGame = game;
  GameObject* scorePanel = K::Image("scoreImage", canvas, {{700, 120}, {0, 700}}, P::kWindow)->gameObject();
  auto* scoreLabel = K::Text("scoreText", scorePanel, K::Box::Fill(), {.size = 76, .color = P::kInkTitle}, "0");
  auto* score = scoreLabel->gameObject()->AddComponent<NumberText>();
  score->text = scoreLabel;
  hud->numberText = score;
  GameObject* feverGage = K::Image("feverGageImage", canvas, {{700, 44}, {0, 605}}, P::kProgressBack)->gameObject();
  auto* feverFill = K::Picture("feverSlider", feverGage, K::Box::Fill({4, 4}), P::kProgress);
  auto* feverRect = feverFill->gameObject()->GetComponent<platform::ui::RectTransform>();
  // The right anchor starts on the left edge, so the gauge is empty and grows to the right as x
  // goes towards 1.
  feverRect->set_anchorMax({0, 1});
  hud->feverSlider = feverRect;
  // The countdown bar under the fever gauge; the game never starts it.
  auto* hp = root->AddComponent<ArrangeBoxHp>();
  // The gauge is 44 high and so ends 22 below its centre. This bar is 10 high and centred at -32,
  // so it spans -27 to -37 and leaves a gap of 5.
  GameObject* hpBar = K::Rect("timerBar", feverGage, {{700, 10}, {0, -32}});
  auto* hpFill = K::Picture("timerImage", hpBar, K::Box::Fill(), P::kButtonGo);
  hp->timerImage = hpFill->gameObject()->GetComponent<platform::ui::RectTransform>();
  hpBar->SetActive(false);

  GameObject* board = K::Image("gameBoardImage", canvas, {{640, 1140}, {kBoardX, -90}}, P::kPanelMist)->gameObject();
  auto* vibration = board->AddComponent<HorizontalVibration>();
  // The limits are 158 and 182 around the resting place 170. The default has to equal the board's
  // own x, or the board would rest beside the place it was built at.
  vibration->startX = kBoardX - 12, vibration->endX = kBoardX + 12, vibration->defaultX = kBoardX;
  hud->horizontalVibration = vibration;
  GameObject* boxes = K::Rect("boardBoxes", board, K::Box::Fill());
  auto* view = boxes->AddComponent<ArrangeBoxBoardView>();
  view->arrangeBoxGame = game;
  // Columns stand at -190, 0 and 190, the same centres as the line buttons below; change them
  // together. A step of 155 with boxes of 140 leaves gaps of 15, and a seventh row would be
  // centred at 465, mirroring the first at -465.
  view->startX = -190, view->xDistance = 190, view->startY = -465, view->yDistance = 155, view->boxSize = 140;
  auto* danger = root->AddComponent<ArrangeBoxDangerImage>();
  danger->arrangeBoxGame = game;
  // Centred at 415 and 310 high, the red area reaches from 260 to 570, the board's top edge. That
  // is the height of two row steps of 155.
  danger->dangeImage = K::Picture("dangeImage", board, {{640, 310}, {0, 415}}, Color(1, 0.2f, 0.2f, 0.4f));
  danger->dangeImage.get()->gameObject()->SetActive(false);
  // The handlers hold the game weakly, so a tap that comes after the game is gone finds null and
  // does nothing.
  platform::Weak<ArrangeBoxGame> weakGame(game);
  for (int line = 0; line < 3; ++line) {
    // Each clear button covers a whole column. The three are 190 wide with centres 190 apart, so
    // they touch without overlapping and cover -285 to 285 of the 640 wide board.
    platform::ui::Button* tap = K::Button("lineButton" + std::to_string(line), board,
                                          {{190, 1140}, {-190.0f + 190.0f * static_cast<float>(line), 0}}, P::kClear);
    // `line` is captured by value, so each button keeps its own index after the loop has moved on.
    tap->onClick.Add(weakGame, [weakGame, line] {
      if (ArrangeBoxGame* g = weakGame.get()) g->Select(line);
    });
  }

  auto* tamsy = root->AddComponent<ArrangeBoxTamsy>();
  tamsy->arrangeBoxGame = game;
  GameObject* mascot = K::Image("tamsy", canvas, {{280, 200}, {-390, 400}}, P::kWindow)->gameObject();
  // The mascot's face is a text label, which is why the sprites below are strings.
  tamsy->tamsySpriteRenderer = K::Text("tamsyFace", mascot, K::Box::Fill(), {.size = 64, .color = P::kInkTitle});
  tamsy->tamsySprites = {"(>_<)", "(o_o)", "(^_^)"};
  tamsy->drawSprite = "(^o^)";

  // Both are filled by BuildItem through its reference parameter, and the click handlers and the
  // starter use them only after that.
  platform::ui::Button* bombButton = nullptr;
  platform::ui::Button* hammerButton = nullptr;
  hud->bombLook = BuildItem("bombItemButton", canvas, 120, "word_bomb", Color::FromBytes(70, 70, 90), bombButton);
  hud->hammerLook = BuildItem("hammerItemButton", canvas, -80, "word_hammer", Color::FromBytes(150, 100, 60), hammerButton);
  bombButton->onClick.Add(weakGame, [weakGame] {
    // The state is checked at the moment of the tap, since the button exists before the game
    // starts and after it ends. Board() is reached only while a game is running.
    if (ArrangeBoxGame* g = weakGame.get(); g && g->Started() && !g->Over()) g->Board().bombItem.OnClick();
  });
  hammerButton->onClick.Add(weakGame, [weakGame] {
    if (ArrangeBoxGame* g = weakGame.get(); g && g->Started() && !g->Over()) g->Board().hammerItem.OnClick();
  });

  auto* combo = root->AddComponent<ArrangeBoxComboText>();
  combo->arrangeBoxGame = game;
  // Placed at the board's x, so the text is centred over the board and not over the canvas.
  combo->comboText = K::Text("comboText", canvas, {{620, 160}, {kBoardX, 220}}, {.size = 96, .color = P::kBrand});

  // The starter takes the panels, the board and a button made above, so it is wired after them.
  auto* starter = root->AddComponent<ArrangeBoxStarter>();
  starter->scoreImage = scorePanel;
  starter->gameBoardImage = board;
  starter->feverGageImage = feverGage;
  starter->bombImage = bombButton->gameObject();
  starter->arrangeBoxSpawnRoutine = game;
  auto* fade = K::Panel("fadeImage", canvas, P::kDimLight);
  starter->fadeImage = fade->gameObject();
  auto* ready = K::Text("readyText", canvas, {{900, 240}, {0, 100}}, {.size = 150, .color = P::kBrand}, Tr("word_ready"));
  // Starts hidden; the starter gets the object itself, so it can switch it on.
  ready->gameObject()->SetActive(false);
  starter->readyObject = ready->gameObject();

  MiniGameHelpPopupBuilder::Build(root, MiniGameType::THREE_SORT, "word_three_sort", "minigame_help_three_sort");

  auto* over = root->AddComponent<ArrangeBoxGameOver>();
  over->arrangeBoxContainer = game;
  // The log control made at the top and `moveScene` are handed on here, so leaving the scene is
  // the result screen's task.
  MiniGameClearUI* result = MiniGameClearUIBuilder::Build(moveScene, MiniGameType::THREE_SORT, "cat_match3", log);
  // The result screen uses the avatar already standing beside the board instead of building a
  // second one.
  result->character = character->characterTAnim;
  over->gameOverPopup = result;
  return canvas;
}

}  // namespace brisora
