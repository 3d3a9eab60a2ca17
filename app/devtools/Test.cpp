/*
 * A bench for trying how a chat panel moves with the on-screen keyboard. Keyboard reports arrive
 * through the subscription made in Awake and go to ShowKeyboard, which raises the panel; the Hide
 * button and the Escape and Home keys lead to HideKeyboard, which returns it to rest. Both
 * directions share isShowingKeyboard, which only the reports set to true. BuildKeyboardTestBench
 * creates the objects and wires the references that the methods depend on.
 */
#include "app/devtools/Test.h"

#ifdef BRISORA_DEVELOPER

#include <sstream>
#include <string>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

namespace ui = platform::ui;
using platform::Vector2;

// Only the scene references are copied. The keyboard subscription is left out because its callback
// captures the original's this pointer; a copy gets its own in Awake, which also sets the flag.
Test::Test(const Test& o)
    : Behaviour(o),
      chatInputFieldTrans(o.chatInputFieldTrans),
      targetPanelTr(o.targetPanelTr),
      mobileInputField(o.mobileInputField),
      inputField(o.inputField),
      chatStartBtnTr(o.chatStartBtnTr),
      initInputFieldTr(o.initInputFieldTr) {}

void Test::Awake() {
  keyboard_ = MobileInputField::OnKeyboardAction().Subscribe(this, [this](bool shown, float h) { ShowKeyboard(shown, h); });
  isShowingKeyboard = false;
  // The subscription already stands at this point, so reports still arrive without a panel, and
  // ShowKeyboard has to check for it again.
  if (!targetPanelTr) return;
  // Read before MovePanelToRest overwrites the position, so the log shows where the panel was
  // placed in the scene.
  initY = targetPanelTr->anchoredPosition().y;
  platform::Log::Info("initY :  " + std::to_string(initY));
  MovePanelToRest();
}

void Test::MovePanelToRest() {
  // Anchored positions are copied as they are, so the panel lands on the marker only if both share
  // the same parent and anchors, as they do in the bench built below.
  if (targetPanelTr && initInputFieldTr) targetPanelTr->set_anchoredPosition(initInputFieldTr->anchoredPosition());
}

void Test::ShowKeyboard(bool _isShow, float _height) {
  isShowingKeyboard = _isShow;
  if (!_isShow) return;
  std::ostringstream log;
  log << "ShowKeyboard _height : " << _height << " isShow : " << _isShow;
  platform::Log::Info(log.str());
  // Emptying the stream keeps the earlier message from being repeated in the next one.
  log.str("");
  log << "GetRelativeKeyboardHeight(_height, chatInputFieldTrans) : "
      << GetRelativeKeyboardHeight(_height, chatInputFieldTrans.get());
  platform::Log::Info(log.str());
  if (!targetPanelTr || !chatStartBtnTr) return;
  // The raised place is worked out from the start button's fixed position, not from where the
  // panel is now, so repeated reports do not add up and push it ever higher.
  const Vector2 base = chatStartBtnTr->anchoredPosition();
  const Vector2 raised(base.x, base.y + GetRelativeKeyboardHeight(_height, chatInputFieldTrans.get()));
  targetPanelTr->set_anchoredPosition(raised);
  log.str("");
  log << " targetPanelTr.anchoredPosition : (" << raised.x << ", " << raised.y << ")";
  platform::Log::Info(log.str());
}

void Test::HideKeyboard() {
  // Without a keyboard reported as shown there is nothing to undo, so a stray key press or click
  // leaves the panel alone.
  if (!isShowingKeyboard) return;
  platform::Log::Info("HideKeyboard!!()");
  if (mobileInputField) mobileInputField->SetVisible(false);
  MovePanelToRest();
}

void Test::OnClickedStartChat() {
  // Either kind of input field may be absent; each one is opened only if it is set.
  if (mobileInputField) {
    mobileInputField->SetVisible(true);
    mobileInputField->SetFocus(true);
  }
  if (inputField) inputField->ActivateInputField();
}

float Test::GetRelativeKeyboardHeight(float, ui::RectTransform* canvasRectTrans) {
  const float keyboard = GetKeyboardHeight();
  const float rectHeight = canvasRectTrans ? canvasRectTrans->size().y : 0;
  const float screen = static_cast<float>(platform::render::Screen::height());
  // No screen or an empty rectangle has no scale to convert with.
  if (rectHeight <= 0 || screen <= 0) return 0;
  // The inner division gives screen pixels per unit of the rectangle: a screen 1920 high and a
  // rectangle 960 high give 2, so a pixel height is halved.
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

ui::RectTransform* Rect(const std::string& name, platform::GameObject* parent, Vector2 size, Vector2 pos) {
  auto* rt = platform::GameObject::Create(name, parent)->AddComponent<ui::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return rt;
}

ui::Button* LabelledButton(const std::string& name, platform::GameObject* parent, Vector2 pos,
                           const std::string& caption) {
  ui::RectTransform* rt = Rect(name, parent, {420, 120}, pos);
  rt->gameObject()->AddComponent<ui::Image>()->set_color(platform::Color(0.3f, 0.5f, 0.9f, 1));
  auto* button = rt->gameObject()->AddComponent<ui::Button>();
  auto* label = Rect("Text", rt->gameObject(), {420, 120}, {0, 0})->gameObject()->AddComponent<ui::Label>();
  label->set_text(caption);
  label->set_fontSize(40);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  // The label covers the whole button, so it must not take the pointer itself; clicks are left to
  // the button beneath.
  label->set_raycastTarget(false);
  return button;
}

}  // namespace

platform::GameObject* BuildKeyboardTestBench(platform::GameObject* canvas) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  ui::RectTransform* root = Rect("Test", canvas, {1080, 1920}, {0, 0});
  root->Stretch();
  ui::RectTransform* rest = Rect("initInputFieldTr", root->gameObject(), {900, 140}, {0, -800});
  ui::RectTransform* start = Rect("chatStartBtnTr", root->gameObject(), {900, 140}, {0, -600});
  // The panel starts at the same position as the rest marker, 200 units below the start button's.
  ui::RectTransform* panel = Rect("targetPanelTr", root->gameObject(), {900, 140}, {0, -800});
  panel->gameObject()->AddComponent<ui::Image>()->set_color(platform::Color(0.95f, 0.95f, 0.95f, 1));
  // The input field is a child of the panel, so moving the panel carries the field along.
  ui::RectTransform* chat = Rect("chatInputFieldTrans", panel->gameObject(), {900, 140}, {0, 0});
  auto* field = chat->gameObject()->AddComponent<ui::InputField>();
  auto* fieldText = Rect("Text", chat->gameObject(), {860, 120}, {0, 0})->gameObject()->AddComponent<ui::Label>();
  fieldText->set_fontSize(40);
  fieldText->set_color(platform::Color(0.1f, 0.1f, 0.1f, 1));
  field->set_textComponent(fieldText);
  auto* mobile = chat->gameObject()->AddComponent<MobileInputField>();

  auto* bench = root->gameObject()->AddComponent<Test>();
  bench->chatInputFieldTrans = chat;
  bench->targetPanelTr = panel;
  bench->mobileInputField = mobile;
  bench->inputField = field;
  bench->chatStartBtnTr = start;
  bench->initInputFieldTr = rest;
  // The click handlers hold the bench weakly and test it first, so a click after the bench is gone
  // does nothing.
  platform::Weak<Test> weak(bench);
  LabelledButton("btnKeyboard", root->gameObject(), {-250, 400}, "Keyboard")->onClick.Add(weak, [weak] {
    if (weak) weak->OnClickedKeyboard();
  });
  LabelledButton("btnStartChat", root->gameObject(), {250, 400}, "Start chat")->onClick.Add(weak, [weak] {
    if (weak) weak->OnClickedStartChat();
  });
  LabelledButton("btnHideKeyboard", root->gameObject(), {0, 200}, "Hide")->onClick.Add(weak, [weak] {
    if (weak) weak->HideKeyboard();
  });
  app.EndBuild();
  return root->gameObject();
}

}  // namespace brisora

#endif
