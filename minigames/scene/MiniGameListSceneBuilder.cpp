/*
 * Puts together the mini-game list: two entry panels, one shared rules popup, the first-time
 * dialog and the stage its guides are filmed on. Build runs in dependency order: the ticket
 * counter, then the rules popup that each entry's "?" button captures, then the entries, and then
 * the dialog, which lays its highlight frames over the finished entries. The canvases stack by
 * order, with the list at 0, the rules at 10 and the dialog at 20. Taps reach the components
 * through OnTap, while leaving the scene goes through copies of moveScene.
 */
#include "minigames/scene/MiniGameListSceneBuilder.h"

#include <string>

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "avatar/pose/CharacterTAnim.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"
#include "minigames/kit/MiniGameListSound.h"
#include "minigames/list/MiniGameTutorialPopup.h"
#include "minigames/list/ToMiniGameButton.h"
#include "minigames/tickets/MiniLeftAdsButton.h"
#include "minigames/tickets/MiniLeftCounter.h"
#include "minigames/tutorial/MiniGameTutorialManager.h"
#include "minigames/tutorial/TutorialCharacter.h"
#include "minigames/tutorial/TutorialCharacterControl.h"
#include "minigames/tutorial/TutorialDialogManager.h"

namespace brisora {

namespace {

using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// One row of the table in Build. The prefix keeps the object names of the entries apart:
// "threeSort" with "Button" gives "threeSortButton".
struct Entry {
  const char* prefix;  // of every object name of the entry
  MiniGameType type;
  const char* titleKey;
  float y;
};

// The target is held weakly and checked at each tap, so the action runs only on a live object and
// can take a reference. The action is copied into the listener and outlives the caller, so it must
// capture values, not references to locals.
template <class T, class F>
void OnTap(platform::ui::Button* button, T* target, F action) {
  platform::Weak<T> weak(target);
  button->onClick.Add(weak, [weak, action] {
    if (T* t = weak.get()) action(*t);
  });
}

std::string Named(const Entry& e, const char* part) { return std::string(e.prefix) + part; }

// The entry's panel is its button; the rules and advertisement buttons sit on it.
GameObject* BuildEntry(GameObject* canvas, const Entry& e, const SceneKit::MoveScene& moveScene,
                       MiniGameTutorialPopup* rules) {
  platform::ui::Button* button = K::Button(Named(e, "Button"), canvas, {{900, 420}, {0, e.y}}, P::kWindow);
  GameObject* go = button->gameObject();
  K::Text(Named(e, "Title"), go, {{600, 110}, {-120, 130}}, {.size = 68, .color = P::kInkTitle}, Tr(e.titleKey));
  auto* entry = go->AddComponent<ToMiniGameButton>();
  entry->miniGameType = e.type;
  entry->sceneName = std::string(MiniGameNames::SceneName(e.type));
  entry->moveScene = moveScene;
  entry->miniLeftCountText = K::Text(Named(e, "CountText"), go, {{300, 100}, {-250, -40}}, {.size = 64, .color = P::kInkBody});
  entry->leftTimeText = K::Text(Named(e, "TimeText"), go, {{300, 80}, {60, -40}}, {.size = 52, .color = P::kInkSoft}, "00:00");
  auto* offer = go->AddComponent<MiniLeftAdsButton>();
  offer->miniGameType = e.type;
  platform::ui::Button* ads = K::Button(Named(e, "AdsButton"), go, {{240, 110}, {300, -130}}, P::kButtonGo,
                                        {.text = Tr("word_free_ticket"), .look = {.size = 38}});
  offer->adsButton = ads;
  OnTap(ads, offer, [](MiniLeftAdsButton& o) { o.OnShowAds(); });
  entry->adsOffer = offer;
  OnTap(button, entry, [](ToMiniGameButton& b) { b.OnStartGame(); });
  platform::ui::Button* rulesButton = K::Button(Named(e, "RulesButton"), go, {{110, 110}, {360, 130}}, P::kButtonLink,
                                                {.text = "?", .look = {.size = 60, .color = P::kCaptionLight}});
  // A copy for the listener: e belongs to an array inside Build, which is gone by the time the
  // button is tapped.
  const MiniGameType type = e.type;
  OnTap(rulesButton, rules, [type](MiniGameTutorialPopup& p) { p.Open(type); });
  return go;
}

// One popup serves both games; Open(type) tells it which rules are wanted. It is returned still
// active, and the caller switches it off once the entries are wired to it.
MiniGameTutorialPopup* BuildRules(GameObject* canvas) {
  GameObject* popup = K::Rect("rulesPopup", canvas, K::Box::Fill());
  K::Panel("rulesDim", popup, P::kDimStrong);
  GameObject* window = K::Image("rulesWindow", popup, {{860, 800}, {0, 0}}, P::kWindow)->gameObject();
  auto* rules = popup->AddComponent<MiniGameTutorialPopup>();
  rules->popupIndexImage = K::Text("rulesText", window, {{740, 460}, {0, 60}}, {.size = 44, .color = P::kInkBody});
  rules->threeSortSprite = "minigame_rules_three_sort";
  rules->blockpopSprite = "minigame_rules_block_pop";
  platform::ui::Button* close = K::Button("rulesCloseButton", window, {{400, 130}, {0, -290}}, P::kButtonClose,
                                          {.text = Tr("word_close"), .look = {.size = 48}});
  OnTap(close, rules, [](MiniGameTutorialPopup& p) { p.Close(); });
  return rules;
}

// The guides stand on a stage of their own, away from everything else, filmed into a picture that
// the dialog shows above its bubble.
constexpr platform::Vector3 kGuideStage{-10000, 0, 0};
// The texture and guidePicture must keep the same shape or the guides look stretched: 900 wide at
// 400/512 is about 703 high, which is the picture's size. Change them together.
constexpr int kGuideTextureWidth = 512, kGuideTextureHeight = 400;

// The entries must be direct children of `canvas`, because their local positions are reused for
// the frames. The dialog gets a canvas of its own, but the frames go on the list's.
void BuildDialog(GameObject* canvas, const std::vector<GameObject*>& entries) {
  GameObject* dialogCanvas = K::Canvas("MiniGameTutorialCanvas", nullptr, 20);
  GameObject* runnerGo = K::Rect("tutorialDialog", dialogCanvas, K::Box::Fill());
  auto* runner = runnerGo->AddComponent<TutorialDialogManager>();
  runner->rows = {{"tutorial_minigame_message_1", {1}, {1}, {false, false}},
                  {"tutorial_minigame_message_2", {1, 1}, {1, 2}, {false, true}},
                  {"tutorial_minigame_message_3", {1}, {2}, {false, false}},
                  {"tutorial_minigame_message_4", {20, 20}, {1, 2}, {false, true}}};
  runner->dim = K::Panel("dim", runnerGo, P::kDim)->gameObject();
  GameObject* guides = MiniGameListSceneBuilder::BuildGuides(runnerGo, runner);
  GameObject* bubble = K::Image("dialogSpeechBubble", runnerGo, {{940, 330}, {0, -560}}, P::kWindow)->gameObject();
  K::Text("dialogGuide", bubble, {{300, 60}, {-290, 120}}, {.size = 36, .color = P::kBrand}, "Brisora");
  runner->dialogSpeechBubbleText = K::Text("dialogText", bubble, {{860, 170}, {0, 10}}, {.size = 44, .color = P::kInkBody});
  platform::ui::Button* next = K::Button("dialogNextButton", bubble, {{240, 100}, {320, -110}}, P::kButtonConfirm,
                                         {.text = Tr("word_next"), .look = {.size = 40}});
  OnTap(next, runner, [](TutorialDialogManager& r) { r.NextDialog(); });
  // Hidden only once it is wired. The manager goes on an object of its own, which stays active
  // while the dialog is off.
  runnerGo->SetActive(false);
  auto* manager = GameObject::Create("MiniGameTutorialManager")->AddComponent<MiniGameTutorialManager>();
  manager->tutorialDialogManager = runner;
  manager->guideStage = guides;
  // A frame is 940 by 460 over an entry of 900 by 420, so 20 units show on every side.
  // manager->dim keeps the order of the entries: 0 for three-sort, 1 for the block game.
  for (size_t i = 0; i < entries.size(); ++i) {
    auto* frame = K::Picture("tutorialDim" + std::to_string(i), canvas, {{940, 460}, {}}, platform::Color(1, 0.85f, 0.2f, 0.35f));
    frame->transform().set_localPosition(entries[i]->transform().localPosition());
    frame->gameObject()->SetActive(false);
    manager->dim.push_back(frame->gameObject());
  }
}

}  // namespace

// The stage has no parent, so hiding the dialog does not switch off the guides or their camera;
// the returned stage is how the manager gets hold of them.
GameObject* MiniGameListSceneBuilder::BuildGuides(GameObject* runnerGo, TutorialDialogManager* runner) {
  GameObject* stage = GameObject::Create("tutorialCharacterControl");
  stage->transform().set_localPosition(kGuideStage);
  auto* control = stage->AddComponent<TutorialCharacterControl>();
  control->leftPosition = {-1.6f, 0, 0};
  control->rightPosition = {1.6f, 0, 0};
  control->centerPosition = {0, 0, 0};
  for (int i = 0; i < 2; ++i) {
    CharacterDirection* avatar = CharacterDirection::Build(stage, i == 0 ? "guide0" : "guide1");
    auto* anim = avatar->gameObject()->AddComponent<CharacterTAnim>();
    anim->characterDirection = avatar;
    // Looked up only after the avatar is built, since the animator is searched for on it and below
    // it.
    anim->animator = avatar->gameObject()->GetComponentInChildren<platform::anim::Animator>(true);
    auto* guide = avatar->gameObject()->AddComponent<TutorialCharacter>();
    guide->character = avatar;
    guide->characterTAnim = anim;
    control->tutorialCharacters.emplace_back(guide);
  }
  auto* camera = GameObject::Create("guideCamera", stage)->AddComponent<platform::render::Camera>();
  // The position is relative to the stage, so the camera moves with it. With 2.7 as half the
  // height, the view is 5.4 high and 5.4 * 1.28, about 6.9, wide, which takes in the guides'
  // places at -1.6 and 1.6.
  camera->transform().set_localPosition({0, 2.2f, -10});
  camera->set_orthographicSize(2.7f);
  camera->set_backgroundColor(Color::Clear());
  camera->set_targetTexture(platform::render::RenderTexture::Create(kGuideTextureWidth, kGuideTextureHeight));
  // Centred at -42 and 703 high, the picture ends near -394. The bubble's top edge is at -560 +
  // 165 = -395, so the two meet without a gap.
  auto* picture = K::Rect("guidePicture", runnerGo, {{900, 703}, {0, -42}})->AddComponent<platform::ui::RawImage>();
  picture->set_texture(camera->targetTexture());
  picture->set_raycastTarget(false);
  runner->tutorialCharacterControl = control;
  return stage;
}

GameObject* MiniGameListSceneBuilder::Build(const SceneKit::MoveScene& moveScene) {
  GameObject* canvas = K::Canvas("MiniGameListCanvas", nullptr, 0);
  SceneKit::Backdrop(canvas, {}, P::kBackgroundPlain);
  SceneKit::Title(canvas, "word_minigame")->gameObject()->AddComponent<AdTopUI>();
  GameObject* services = GameObject::Create("MiniGameList");
  services->AddComponent<MiniLeftCounter>();
  services->AddComponent<MiniGameListSound>();

  GameObject* rulesLayer = K::Canvas("MiniGameRulesCanvas", nullptr, 10);
  MiniGameTutorialPopup* rules = BuildRules(rulesLayer);
  // The last value is the centre of a panel 420 high: the first entry ends at 120 and the second
  // starts at 60, which leaves 60 between them, or 20 between their highlight frames.
  const Entry entries[] = {{"threeSort", MiniGameType::THREE_SORT, "word_three_sort", 330},
                           {"blockPop", MiniGameType::BLOCK_POP, "word_block_pop", -150}};
  std::vector<GameObject*> built;
  for (const Entry& e : entries) built.push_back(BuildEntry(canvas, e, moveScene, rules));
  rules->gameObject()->SetActive(false);
  BuildDialog(canvas, built);
  // moveScene is copied, since the parameter is only a reference that need not outlive Build.
  SceneKit::LeaveButton(canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  return canvas;
}

}  // namespace brisora
