/*
 * Builds and drives the panel that floats over a quiz avatar. Two nested objects share the work:
 * the canvas holds the position and the world scale and is what gets switched on and off, while
 * the board inside it takes the opening and closing animation. Open and Close handle visibility;
 * the ShowAsk, ShowResult, ShowWinner and SetTimer calls only change the content. ShowResult hides
 * the winner's picture, so ShowWinner has to come after it.
 */
#include "world/activities/quiz/QuizBoard.h"

#include <algorithm>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "world/activities/quiz/ProfileFace.h"
#include "world/activities/quiz/QuizUi.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::anim::Ease;

namespace {
// The default board of 620 by 330 units comes out at 8.06 by 4.29 world units.
constexpr float kCanvasScale = 0.013f;  // board units to world units
constexpr const char* kSortingLayer = "CHARACTER_ACCESORRY";
constexpr int kSortingOrder = 29000;
const Color kGround{0.12f, 0.14f, 0.22f, 0.86f};
const Color kBarBack{1, 1, 1, 0.18f};
const Color kBar{0.98f, 0.78f, 0.25f};
const Color kButton{0.36f, 0.62f, 0.98f};

// The mark is a text laid over a coloured square. All faces get the same place at the right edge,
// so they would overlap if more than one were on; ShowFace keeps it to one.
GameObject* FacePicture(const std::string& name, GameObject* parent, Color color, const char* mark) {
  auto* face = UiKit::Picture(name, parent, UiKit::Box::Pinned({1, 0.5f}, {90, 90}, {-30, -40}), color);
  UiKit::Text("mark", face->gameObject(), UiKit::Box::Fill(), {.size = 56, .color = Color::White()}, mark);
  return face->gameObject();
}
}  // namespace

QuizBoard* QuizBoard::Build(GameObject& root, const std::string& name, float height) {
  GameObject* canvasObject = GameObject::Create(name + "Canvas", &root);
  canvasObject->AddComponent<platform::ui::RectTransform>()->set_sizeDelta({kWidth, kHeight});
  auto* canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  canvas->set_renderMode(platform::ui::RenderMode::WorldSpace);
  canvas->set_sortingLayerName(kSortingLayer);
  canvas->set_sortingOrder(kSortingOrder);
  canvasObject->transform().set_localPosition({0, height, 0});
  canvasObject->transform().set_localScale({kCanvasScale, kCanvasScale, 1});
  // The board's bottom edge rests on the canvas position. SetHeight needs this to grow the board
  // upwards only, and TopHeight needs it to add the height to the canvas's y.
  GameObject* go = UiKit::Rect(name, canvasObject, {{kWidth, kHeight}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}});
  auto* board = go->AddComponent<QuizBoard>();
  UiKit::Image("bg", go, UiKit::Box::Fill(), kGround);
  board->txtQuestion = UiKit::Text("txtQuestion", go, UiKit::Box::Pinned({0.5f, 1}, {kWidth - 40, 110}, {0, -20}),
                                   {.size = 40, .color = Color::White(), .shrinkTo = 24});
  board->timerBar =
      QuizUi::Bar("timerBar", go, UiKit::Box::Pinned({0.5f, 1}, {kWidth - 60, 16}, {0, -140}), kBar, kBarBack);
  board->txtResult = UiKit::Text("txtResult", go, UiKit::Box::Pinned({0.5f, 0}, {kWidth - 180, 110}, {-50, 30}),
                                 {.size = 44, .color = Color{1, 0.92f, 0.6f}, .shrinkTo = 24});
  UiKit::Caption caption{.look = {.size = 36, .color = Color::White(), .shrinkTo = 22}};
  auto* btn = UiKit::Button(name + "Btn", go, UiKit::Box::Pinned({0.5f, 0}, {300, 90}, {0, 30}), kButton, caption);
  // The handler looks up onButton at the moment of the tap, so the action can be set or replaced
  // after Build; while it is empty a tap does nothing.
  btn->onClick.Add(board, [board] {
    if (board->onButton) board->onButton();
  });
  board->button = btn;
  board->btnLabel = btn->gameObject()->GetComponentInChildren<platform::ui::Label>(true);
  board->faces[static_cast<int>(Face::WAIT)] = FacePicture("faceWait", go, Color{0.55f, 0.55f, 0.6f}, "...");
  board->faces[static_cast<int>(Face::CORRECT)] = FacePicture("faceCorrect", go, Color{0.3f, 0.75f, 0.4f}, "O");
  board->faces[static_cast<int>(Face::FAIL)] = FacePicture("faceFail", go, Color{0.85f, 0.3f, 0.3f}, "X");
  board->winnerFace = ProfileFace::Build("winnerFace", go, {110, 110}, {24, 30}, {0, 0});
  board->winnerFace->gameObject()->SetActive(false);
  // Starts in the state that a finished Close leaves: board scaled to zero, canvas off.
  go->transform().set_localScale({0, 0, 1});
  canvasObject->SetActive(false);
  return board;
}

void QuizBoard::Open() {
  open_ = true;
  // Stops a closing animation that may still be running, which would otherwise keep pulling the
  // same scale towards zero.
  platform::anim::TweenManager::Of(app()).Kill(&transform());
  // The parent is the canvas, the object that Build and Close switch off; activating the board
  // alone would show nothing.
  gameObject()->transform().parent()->gameObject()->SetActive(true);
  transform().set_localScale({0, 0, 1});
  platform::anim::TweenScale(transform(), {1, 1, 1}, kOpenSeconds).SetEase(Ease::InOutCubic).SetLink(this);
}

void QuizBoard::Close() {
  // Set before the animation starts, so isOpen answers false while the board is still shrinking.
  open_ = false;
  platform::anim::TweenManager::Of(app()).Kill(&transform());
  GameObject* canvas = transform().parent()->gameObject();
  // Shrinks from the current scale, so closing halfway through the opening doesn't jump to full
  // size first.
  platform::anim::TweenScale(transform(), {0, 0, 1}, kCloseSeconds)
      .SetEase(Ease::InOutCubic)
      .SetLink(this)
      .OnComplete([this, canvas] {
        // Checked again at the end so that a board opened in the meantime keeps its canvas on.
        if (!open_) canvas->SetActive(false);
      });
}

void QuizBoard::SetTimer(float fill) {
  if (platform::ui::Image* bar = timerBar.get()) QuizUi::SetFill(*bar, fill);
}

void QuizBoard::ShowFace(Face face) {
  // Starts at 1 because slot 0, NONE, holds no object. Passing NONE matches no slot and so turns
  // every face off.
  for (int i = 1; i < 4; ++i)
    if (GameObject* f = faces[i].get()) f->SetActive(i == static_cast<int>(face));
}

void QuizBoard::ShowAsk(const std::string& question, const std::string& buttonKey, Face face) {
  if (platform::ui::Label* q = txtQuestion.get()) q->set_text(question);
  if (platform::ui::Label* r = txtResult.get()) r->gameObject()->SetActive(false);
  if (platform::ui::Button* b = button.get()) b->gameObject()->SetActive(!buttonKey.empty());
  // With an empty key the caption keeps its old text, which can't be seen because the button is
  // hidden.
  if (platform::ui::Label* l = btnLabel.get(); l && !buttonKey.empty())
    l->set_text(LanguageManager::TranslateLanguage(buttonKey));
  ShowFace(face);
}

void QuizBoard::ShowResult(const std::string& question, const std::string& result, Face face) {
  if (platform::ui::Label* q = txtQuestion.get()) q->set_text(question);
  if (platform::ui::Label* r = txtResult.get()) {
    r->gameObject()->SetActive(!result.empty());
    r->set_text(result);
  }
  if (platform::ui::Button* b = button.get()) b->gameObject()->SetActive(false);
  if (ProfileFace* w = winnerFace.get()) w->gameObject()->SetActive(false);
  // A result has no time left to show, so the bar is emptied here whatever the last timer tick
  // set.
  SetTimer(0);
  ShowFace(face);
}

void QuizBoard::ShowWinner(const std::string& uId) {
  if (ProfileFace* w = winnerFace.get()) w->Show(uId);
}

void QuizBoard::SetHeight(float units) {
  // Never goes below the default: 200 gives 330, while 500 gives 500. The width stays fixed.
  if (auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>())
    rect->set_sizeDelta({kWidth, std::max(kHeight, units)});
}

// Uses the layout size and the canvas scale but not the board's own animated scale, so the answer
// is steady while the board opens or closes. With the canvas at 6.9 and the default height it is
// 6.9 + 330 * 0.013 = 11.19.
float QuizBoard::TopHeight() const {
  const platform::Transform* canvas = transform().parent();
  const auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>();
  if (!canvas || !rect) return 0;
  return canvas->localPosition().y + rect->sizeDelta().y * canvas->localScale().y;
}

}  // namespace brisora
