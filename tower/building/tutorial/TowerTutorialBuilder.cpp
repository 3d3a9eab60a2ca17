/*
 * Builds the tower tutorial as a series of panels under one canvas object and wires what each tap
 * does. MakeStep makes the parts of a panel, Steps adds it to the canvas with its actions and
 * delay, and BuildSteps lists the panels in order. Buttons lead on through NextTutorial of the
 * canvas, reached by weak handles, so a tap after the canvas has gone does nothing. The panels
 * start switched off, and so does the root above them.
 */
#include "tower/building/tutorial/TowerTutorialBuilder.h"

#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "tower/building/hud/UI_MainPanel.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/store/UI_PopUp_Furniture.h"
#include "tower/building/tutorial/TowerTutorialStarter.h"
#include "tower/building/tutorial/UI_TutorialBuyItemPanel.h"
#include "tower/building/tutorial/UI_TutorialCanvas.h"
#include "tower/building/tutorial/UI_TutorialCreateItemPanel.h"
#include "tower/building/tutorial/UI_TutorialHandAnimation.h"
#include "tower/building/tutorial/UI_TutorialHandFollowTransform.h"
#include "tower/building/tutorial/UI_TutorialShowFurnitureEffectPanel.h"
#include "tower/building/tutorial/UI_TutorialStep.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Weak;

constexpr Color kClear{0, 0, 0, 0}, kDim{0, 0, 0, 0.35f};
constexpr Color kHand{1.0f, 0.84f, 0.66f}, kCuff{0.36f, 0.55f, 0.9f}, kCover{1.0f, 0.9f, 0.3f, 0.35f};
constexpr Vector2 kBubble{940, 250};
// Besides being starting heights for bubbles, these two are handed to each step as its high and
// low position.
constexpr float kTop = 760, kBottom = -560;

std::string Translate(const char* key) { return LanguageManager::TranslateLanguage(key); }

// One step panel: a blocker, a speech bubble with `textKey` at `bubbleY`, and, when it points at
// something, the tap area with the hand (pointing down at it from above).
struct Step {
  GameObject* panel;
  UI_TutorialStep* step;
  GameObject* bubble;
};

// The hand: a palm with a finger pointing down and a cuff.
GameObject* Hand(GameObject* parent, Vector2 at) {
  GameObject* hand = K::Rect("tutorialHand", parent, {{110, 150}, at});
  K::Picture("palm", hand, {{96, 80}, {0, 30}}, kHand);
  K::Picture("finger", hand, {{34, 80}, {0, -30}}, kHand);
  K::Picture("cuff", hand, {{104, 30}, {0, 72}}, kCuff);
  hand->AddComponent<UI_TutorialHandAnimation>()->moveDirection = MoveDirection::Bottom;
  return hand;
}

platform::ui::Button* BubbleButton(const char* name, GameObject* bubble, float x, const char* key) {
  return Kit::ActionButton(name, bubble, {{240, 86}, {x, -kBubble.y / 2 + 56}}, key);
}

Step MakeStep(GameObject* canvas, int index, const char* textKey, float bubbleY, std::vector<std::string> targets = {}) {
  GameObject* panel = K::Rect("tutorialStep" + std::to_string(index), canvas, K::Box::Fill());
  auto* step = panel->AddComponent<UI_TutorialStep>();
  step->targetNames = std::move(targets);
  // The list has been moved into the step, so from here on targetNames must be read, not targets.
  // A step with no target dims the screen; one with a target leaves it clear.
  step->blocker = K::Panel("blocker", panel, step->targetNames.empty() ? kDim : kClear)->gameObject();
  if (!step->targetNames.empty()) {
    auto* area = K::Button("tutorialTapTarget", panel, {{200, 120}}, kClear);
    area->gameObject()->AddComponent<UI_TutorialHandFollowTransform>();
    Hand(area->gameObject(), {0, 130});
    // BuildSteps sets the step's onTap only after this returns, so the button goes through the
    // step instead of taking the actions itself.
    area->onClick.Add([w = Weak(step)] {
      if (UI_TutorialStep* s = w.get()) s->Tap();
    });
    step->tapTarget = area->gameObject();
  }
  GameObject* bubble = K::Image("bubble", panel, {kBubble, {0, bubbleY}}, Kit::kWindow)->gameObject();
  K::Text("bubbleText", bubble, {{kBubble.x - 60, 130}, {0, 40}}, {.size = 40, .shrinkTo = 26}, Translate(textKey));
  step->bubble = bubble;
  step->bubbleHighY = kTop;
  step->bubbleLowY = kBottom;
  // Stands at x = 470 - 150 = 320, the place of the Next button on steps that have one, and starts
  // switched off.
  auto* skip = BubbleButton("tutorialSkip", bubble, kBubble.x / 2 - 150, "tower_tutorial_skip");
  skip->gameObject()->SetActive(false);
  step->skipButton = skip->gameObject();
  panel->SetActive(false);
  return {panel, step, bubble};
}

// Adds steps to the canvas. The canvas lists tutorialPanels, executeEvent and showPreDelay grow
// together here, so one index finds the panel, actions and delay of a step; adding to one of them
// alone would shift the rest. The object lives only while BuildSteps runs, so the callbacks it
// gives out hold the canvas and not the object itself.
class Steps {
 public:
  Steps(UI_TutorialCanvas* canvas, GameObject* root) : canvas_(canvas), root_(root) {}

  Step Add(const char* textKey, float bubbleY, std::vector<std::string> targets = {},
            UI_TutorialCanvas::Actions actions = {}, float delay = 0) {
    const int index = static_cast<int>(steps_.size());
    steps_.push_back(MakeStep(root_, index, textKey, bubbleY, std::move(targets)));
    canvas_->tutorialPanels.emplace_back(steps_.back().panel);
    canvas_->executeEvent.push_back(std::move(actions));
    canvas_->showPreDelay.push_back(delay);
    // whatever leads on from a step goes through the canvas while it lives
    steps_.back().step->skipButton.get()->GetComponent<platform::ui::Button>()->onClick.Add(Next());
    return steps_.back();
  }
  std::function<void()> Next() const {
    return [w = Weak(canvas_)] {
      if (UI_TutorialCanvas* c = w.get()) c->NextTutorial();
    };
  }
  template <class F>
  std::function<void()> Call(F f) const {
    return [w = Weak(canvas_), f] {
      if (UI_TutorialCanvas* c = w.get()) (c->*f)();
    };
  }
  void NextButton(const Step& s) const { BubbleButton("tutorialNext", s.bubble, kBubble.x / 2 - 150, "tower_tutorial_next")->onClick.Add(Next()); }

 private:
  UI_TutorialCanvas* canvas_;
  GameObject* root_;
  std::vector<Step> steps_;
};

std::function<void()> Forward(UI_TutorialStep* step) {
  return [w = Weak(step)] {
    if (UI_TutorialStep* s = w.get()) s->ForwardTap();
  };
}

void OpenStore(bool open) { open ? Kit::Open(UI_PopUp_Furniture::kId) : Kit::Close(UI_PopUp_Furniture::kId); }

// The room editor on the lowest cell, unless a room is being edited already.
void EnsureRoomEditor(UI_TutorialCanvas* canvas) {
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  // A selected piece counts as room editing too. With no lobby found, editing is false and the
  // canvas is still asked for the editor.
  const bool editing = lobby && (lobby->state() == InputState::EDIT_ROOM || lobby->state() == InputState::SELECTED_FURNITURE);
  if (!editing && canvas) canvas->ClickEditRoom();
}

// This step gets no Next button: its panel is handed the canvas and the step, and the Buy button
// calls ClickBuyItem on the panel.
void BuildBuyStep(Steps& steps, UI_TutorialCanvas* canvas, UI_PopUp_Furniture* store) {
  Step s = steps.Add("tower_tutorial_buy", kTop);
  auto* buy = s.panel->AddComponent<UI_TutorialBuyItemPanel>();
  buy->popUpFurnuture = store;
  buy->tutorialCanvas = canvas;
  buy->step = s.step;
  buy->tutorialItemPriceText = K::Text("tutorialItemPriceText", s.bubble, {{200, 86}, {-kBubble.x / 2 + 150, -kBubble.y / 2 + 56}},
                                       {.size = 44, .style = platform::ui::FontStyle::Bold});
  BubbleButton("tutorialBuy", s.bubble, 0, "tower_tutorial_buy_button")->onClick.Add([w = Weak(buy)] {
    if (UI_TutorialBuyItemPanel* p = w.get()) p->ClickBuyItem();
  });
}

void BuildPlaceStep(Steps& steps, UI_TutorialCanvas* canvas) {
  // The store is closed before the editor is asked for; the effect step lists them the other way,
  // the editor first and then the store opening.
  Step s = steps.Add("tower_tutorial_place", kTop, {},
                      {[] { OpenStore(false); }, [w = Weak(canvas)] { EnsureRoomEditor(w.get()); }}, 0.6f);
  s.step->blocking = false;  // the room shows through; only the picture and the bubble take taps
  auto* place = s.panel->AddComponent<UI_TutorialCreateItemPanel>();
  auto* thumb = K::Button("tutorialThumbnail", s.bubble, {{150, 110}, {-kBubble.x / 2 + 110, -kBubble.y / 2 + 66}}, Color::White());
  place->itemThumbnail = thumb->gameObject()->GetComponent<platform::ui::Image>();
  place->itemCountText = K::Text("itemCountText", thumb->gameObject(), {{60, 44}, {55, -40}}, {.size = 32, .style = platform::ui::FontStyle::Bold});
  Hand(thumb->gameObject(), {0, 130});
  thumb->onClick.Add([w = Weak(place)] {
    if (UI_TutorialCreateItemPanel* p = w.get()) p->ClickThumbnail();
  });
  // There are two ways on from here, the created piece and the Next button, and both lead to the
  // same NextTutorial. The panel is also given the button object.
  place->onCreated = steps.Next();
  auto* next = BubbleButton("tutorialNext", s.bubble, kBubble.x / 2 - 150, "tower_tutorial_next");
  next->onClick.Add(steps.Next());
  place->nextButton = next->gameObject();
}

// The cells' put icons show in the room-edit mode of the tower editor.
void ShowPutIcons() {
  if (UI_MainPanel* main = UI_MainPanel::Instance()) main->ClickEditRoomMode();
}

// The order of the Add calls gives the step index, from 0 for the welcome to 10 for the closing
// words. Build hands the canvas two start indices as constants, so a step put in or taken out here
// calls for a look at them.
void BuildSteps(UI_TutorialCanvas* canvas, GameObject* root) {
  auto* store = platform::App::Current().FindObjectOfType<UI_PopUp_Furniture>(true);
  Steps steps(canvas, root);
  steps.NextButton(steps.Add("tower_tutorial_welcome", 0));
  Step play = steps.Add("tower_tutorial_play", 0, {"btnTowerStart"});
  play.step->onTap = {steps.Next(), Forward(play.step)};  // the first phase ends as the puzzle's start opens

  Step structure = steps.Add("tower_tutorial_build", 0, {"btnEditTower"});
  // Here the forwarded tap stands before Next, the other way round from the play step.
  structure.step->onTap = {Forward(structure.step), steps.Next()};
  Step add = steps.Add("tower_tutorial_build", kTop, {"TowerEditIcon_0_0/btnAddRoom", "btnAddRoom"},
                        {steps.Call(&UI_TutorialCanvas::SetFollowAddButtonTarget)}, 0.8f);
  // The tap is not forwarded to the add button; the model step carries CreateModelRoom as its own
  // action instead.
  add.step->onTap = {steps.Next()};
  Step model = steps.Add("tower_tutorial_model", kTop, {"btnBuildModelRoom", "btnBuildRoom"},
                          {steps.Call(&UI_TutorialCanvas::CreateModelRoom)}, 0.8f);
  model.step->onTap = {steps.Next(), Forward(model.step)};
  Step confirm = steps.Add("tower_tutorial_confirm", kTop, {"btnCreateModelRoom"}, {}, 0.3f);
  confirm.step->onTap = {steps.Next(), Forward(confirm.step)};
  Step put = steps.Add("tower_tutorial_edit", kTop, {"TowerEditIcon_0_0/btnIconPut"},
                        {ShowPutIcons, steps.Call(&UI_TutorialCanvas::SetFollowPutButtonTarget)}, 0.5f);
  put.step->onTap = {steps.Call(&UI_TutorialCanvas::ClickEditRoom), steps.Next()};

  Step effect = steps.Add("tower_tutorial_effect", kTop, {},
                           {[w = Weak(canvas)] { EnsureRoomEditor(w.get()); }, [] { OpenStore(true); }}, 0.6f);
  auto* show = effect.panel->AddComponent<UI_TutorialShowFurnitureEffectPanel>();
  show->popUpFurnuture = store;
  // No position is given here: the panel gets the cover through coverObject, and the hand is a
  // child of the cover, so it moves along with it.
  GameObject* cover = K::Picture("coverObject", effect.panel, {{300, 64}}, kCover)->gameObject();
  Hand(cover, {0, 120});
  show->coverObject = cover;
  // The cover and its hand were added after the bubble, so the bubble is moved back to the end of
  // the panel's children.
  effect.bubble->transform().SetAsLastSibling();
  steps.NextButton(effect);

  BuildBuyStep(steps, canvas, store);
  BuildPlaceStep(steps, canvas);
  steps.NextButton(steps.Add("tower_tutorial_done", kBottom));
  // Both steps have target names, so MakeStep gave them a tap target; a step without names gets
  // none there.
  canvas->followAddButtonTarget = add.step->tapTarget.get()->GetComponent<UI_TutorialHandFollowTransform>();
  canvas->followPutButtonTarget = put.step->tapTarget.get()->GetComponent<UI_TutorialHandFollowTransform>();
  canvas->addButtonNames = add.step->targetNames;
  canvas->putButtonNames = put.step->targetNames;
}

}  // namespace

GameObject* TowerTutorialBuilder::Build(GameObject* canvas) {
  GameObject* root = K::Rect(kName, canvas, K::Box::Fill());
  // Places the tutorial directly after the pop-ups among the canvas's children: with TowerPopUps
  // at index 4 it goes to 5. Without them it stays where it was created.
  if (GameObject* popUps = canvas->FindChild("TowerPopUps"))
    root->transform().SetSiblingIndex(popUps->transform().GetSiblingIndex() + 1);
  auto* tutorial = root->AddComponent<UI_TutorialCanvas>();
  tutorial->tutorialStartIndex_MainGamePlay = kMainGamePlayStart;
  tutorial->tutorialStartIndex_CreateRoom = kCreateRoomStart;
  GameObject* steps = K::Rect("tutorialCanvas", root, K::Box::Fill());
  tutorial->tutorailCanvas = steps;
  BuildSteps(tutorial, steps);
  root->SetActive(false);
  // The starter is put on the canvas, outside the root that has just been switched off.
  canvas->AddComponent<TowerTutorialStarter>();
  return root;
}

}  // namespace brisora
