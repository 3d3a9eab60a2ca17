/*
 * Raises a panel when the keyboard is reported as shown and returns it to a resting rectangle on
 * request. Keyboard events and the bench's "Keyboard" button both go through ShowKeyboard, which
 * records the state and moves the panel; HideKeyboard undoes the move and acts only while that
 * state is set. The builder at the end makes the objects and fills in the references that Awake
 * and the handlers read.
 */
#include "game/devtools/Test.h"

#ifdef BRISORA_DEVELOPER

#include <sstream>
#include <string>

#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace brisora {

namespace ui = platform::ui;
using platform::GameObject;
using platform::Vector2;

// Copies the references only. The keyboard subscription captures the `this` of its own object, so
// a copy must subscribe for itself in Awake; initY and isShowingKeyboard start from their
// defaults.
Test::Test(const Test& o)
    : Behaviour(o),
      chatInputFieldTrans(o.chatInputFieldTrans),
      targetPanelTr(o.targetPanelTr),
      mobileInputField(o.mobileInputField),
      inputField(o.inputField),
      chatStartBtnTr(o.chatStartBtnTr),
      initInputFieldTr(o.initInputFieldTr) {}

void Test::Awake() {
  // Subscribed before the check for a panel, so isShowingKeyboard follows the keyboard even on a
  // bench that has no panel to move.
  keyboard_ = MobileInputField::OnKeyboardAction().Subscribe(this, [this](bool shown, float h) { ShowKeyboard(shown, h); });
  isShowingKeyboard = false;
  if (!targetPanelTr) return;
  // Read before MovePanelToRest, which overwrites the position.
  initY = targetPanelTr->anchoredPosition().y;
  platform::Log::Info("initY :  " + std::to_string(initY));
  MovePanelToRest();
}

void Test::MovePanelToRest() {
  if (targetPanelTr && initInputFieldTr) targetPanelTr->set_anchoredPosition(initInputFieldTr->anchoredPosition());
}

void Test::ShowKeyboard(bool _isShow, float _height) {
  isShowingKeyboard = _isShow;
  // A "hidden" event only updates the flag; the panel goes back through HideKeyboard.
  if (!_isShow) return;
  std::ostringstream log;
  log << "ShowKeyboard _height : " << _height << " isShow : " << _isShow;
  platform::Log::Info(log.str());
  log.str("");
  log << "GetRelativeKeyboardHeight(_height, chatInputFieldTrans) : "
      << GetRelativeKeyboardHeight(_height, chatInputFieldTrans.get());
  platform::Log::Info(log.str());
  if (!targetPanelTr || !chatStartBtnTr) return;
  // The raised position is measured from chatStartBtnTr, not from where the panel is now, so
  // repeated events do not add up. On the bench the base is (0, -600) and the relative height 0,
  // so the panel goes from y -800 to -600.
  const Vector2 base = chatStartBtnTr->anchoredPosition();
  const Vector2 raised(base.x, base.y + GetRelativeKeyboardHeight(_height, chatInputFieldTrans.get()));
  targetPanelTr->set_anchoredPosition(raised);
  log.str("");
  log << " targetPanelTr.anchoredPosition : (" << raised.x << ", " << raised.y << ")";
  platform::Log::Info(log.str());
}

void Test::HideKeyboard() {
  // Without this check, Escape or Home would move the panel and hide the field even with no
  // keyboard up.
  if (!isShowingKeyboard) return;
  platform::Log::Info("HideKeyboard!!()");
  if (mobileInputField) mobileInputField->SetVisible(false);
  MovePanelToRest();
}

void Test::OnClickedStartChat() {
  if (mobileInputField) {
    mobileInputField->SetVisible(true);
    mobileInputField->SetFocus(true);
  }
  if (inputField) inputField->ActivateInputField();
}

// Converts screen pixels to the rectangle's units. The height comes from GetKeyboardHeight, and
// the first argument plays no part. A screen of 1400 over a rectangle 140 high is 10 pixels a
// unit, so the present keyboard height of 0 gives 0 / 10 = 0.
float Test::GetRelativeKeyboardHeight(float, ui::RectTransform* canvasRectTrans) {
  const float keyboard = GetKeyboardHeight();
  const float rectHeight = canvasRectTrans ? canvasRectTrans->size().y : 0;
  const float screen = static_cast<float>(platform::render::Screen::height());
  // No screen or an empty rectangle has no scale to convert with.
  if (rectHeight <= 0 || screen <= 0) return 0;
  return keyboard / (screen / rectHeight);
}

float Test::GetKeyboardHeight() {
  const float height = 0;
  platform::Log::Info("Keyboard height is - " + std::to_string(height));
  return height;
}

void Test::Update() {
  auto& input = platform::input::Input::Of(app());
  if (!input.GetKeyDown(platform::input::Key::Escape) && !input.GetKeyDown(platform::input::Key::Home)) return;
  platform::Log::Info("Back or Home key: hide the keyboard");
  HideKeyboard();
}

namespace {

// The size is fixed at 420 by 120, so callers must space the positions: the upper two buttons are
// 500 apart, which leaves 80 between them.
ui::Button* LabelledButton(const std::string& name, platform::GameObject* parent, Vector2 pos,
                           const std::string& caption) {
  return UiKit::Button(name, parent, {{420, 120}, pos}, UiPalette::kButtonTool,
                       {.text = caption, .look = {.size = 40, .color = UiPalette::kCaptionLight}});
}

}  // namespace

// The references are assigned after the component is added but inside the BeginBuild/EndBuild
// pair. Awake uses targetPanelTr and initInputFieldTr, so they have to be set before it runs.
platform::GameObject* BuildKeyboardTestBench(platform::GameObject* canvas) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  GameObject* root = UiKit::Rect("Test", canvas, UiKit::Box::Fill());
  // Same box as the panel below, so the first move to rest leaves the panel where it was built.
  GameObject* rest = UiKit::Rect("initInputFieldTr", root, {{900, 140}, {0, -800}});
  GameObject* start = UiKit::Rect("chatStartBtnTr", root, {{900, 140}, {0, -600}});
  ui::Image* panel = UiKit::Image("targetPanelTr", root, {{900, 140}, {0, -800}}, UiPalette::kPanelTool);
  // The field has no picture: its text takes the taps.
  const UiKit::TextLook look{
      .size = 40, .color = UiPalette::kInkTool, .align = ui::TextAnchor::UpperLeft, .takesTaps = true};
  auto* field = UiKit::Input("chatInputFieldTrans", panel->gameObject(), {{900, 140}}, look, {20, 10});
  auto* mobile = field->gameObject()->AddComponent<MobileInputField>();

  auto* bench = root->AddComponent<Test>();
  bench->chatInputFieldTrans = field->gameObject()->GetComponent<ui::RectTransform>();
  bench->targetPanelTr = panel->rectTransform();
  bench->mobileInputField = mobile;
  bench->inputField = field;
  bench->chatStartBtnTr = start->GetComponent<ui::RectTransform>();
  bench->initInputFieldTr = rest->GetComponent<ui::RectTransform>();
  // The buttons' handlers hold the bench weakly and check it at each tap, so a tap after the bench
  // is gone does nothing.
  platform::Weak<Test> weak(bench);
  LabelledButton("btnKeyboard", root, {-250, 400}, "Keyboard")->onClick.Add(weak, [weak] {
    if (weak) weak->OnClickedKeyboard();
  });
  LabelledButton("btnStartChat", root, {250, 400}, "Start chat")->onClick.Add(weak, [weak] {
    if (weak) weak->OnClickedStartChat();
  });
  LabelledButton("btnHideKeyboard", root, {0, 200}, "Hide")->onClick.Add(weak, [weak] {
    if (weak) weak->HideKeyboard();
  });
  app.EndBuild();
  return root;
}

}  // namespace brisora

#endif
