#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace platform::input {

Input::Input(App& app) : app_(app) {
  hook_ = app_.AddFrameHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input::~Input() {
  if (hook_) app_.RemoveFrameHook(hook_);
}

Input& Input::Of(App& app) {
  return app.services().GetOrCreate<Input>([&] { return std::make_unique<Input>(app); });
}

Input& Input::Current() { return Of(App::Current()); }

bool Input::GetMouseButton(int button) const {
  if (button == 1) return rightHeld_;
  if (button != 0) return false;
  for (const Touch& t : touches_)
    if (t.fingerId == 0) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  return false;
}

bool Input::GetMouseButtonDown(int button) const { return button == 0 ? mouseDown_ : button == 1 && rightDown_; }
bool Input::GetMouseButtonUp(int button) const { return button == 0 ? mouseUp_ : button == 1 && rightUp_; }

void Input::BeginTextInput() {
  const bool was = textInput_;
  textInput_ = true;
  if (pump_) pump_->SetTextInput(true);
  if (!was) onScreenKeyboard.Invoke(true, keyboardHeight_);
}

void Input::EndTextInput() {
  const bool was = textInput_;
  textInput_ = false;
  composition_.clear();
  if (pump_) pump_->SetTextInput(false);
  if (was) onScreenKeyboard.Invoke(false, keyboardHeight_);
}

void Input::set_textInputArea(Rect screenArea) {
  textArea_ = screenArea;
  if (pump_) pump_->SetTextInputArea(screenArea);
}

int Input::visibleFrameHeight(int screenHeight) const {
  const int covered = textInput_ ? std::min(keyboardHeight_, screenHeight) : 0;
  return screenHeight - covered;
}

void Input::InjectPointerDown(int finger, Vector2 at, bool synthetic) {
  Push({Kind::Down, finger, at, Key::None, {}, 0, synthetic});
}
void Input::InjectPointerMove(int finger, Vector2 to) { Push({Kind::Move, finger, to}); }
void Input::InjectPointerUp(int finger, Vector2 at) { Push({Kind::Up, finger, at}); }
void Input::InjectPointerCancel(int finger) { Push({Kind::Cancel, finger}); }

void Input::InjectTap(Vector2 at) {
  InjectPointerDown(0, at);
  InjectPointerUp(0, at);
}

void Input::InjectDrag(Vector2 from, Vector2 to, int frames) {
  frames = std::max(frames, 1);
  InjectPointerDown(0, from);
  for (int i = 1; i <= frames; ++i) {
    InjectFrameBreak();
    InjectPointerMove(0, Vector2::Lerp(from, to, static_cast<float>(i) / frames));
  }
  InjectPointerUp(0, to);
}

void Input::InjectPinch(Vector2 centre, float startDistance, float endDistance, int frames, bool synthetic) {
  frames = std::max(frames, 1);
  const Vector2 half{startDistance / 2, 0};
  InjectPointerDown(0, centre - half, synthetic);
  InjectPointerDown(1, centre + half, synthetic);
  for (int i = 1; i <= frames; ++i) {
    InjectFrameBreak();
    const Vector2 h{Lerp(startDistance, endDistance, static_cast<float>(i) / frames) / 2, 0};
    InjectPointerMove(0, centre - h);
    InjectPointerMove(1, centre + h);
  }
  InjectFrameBreak();
  InjectPointerUp(0, centre - Vector2{endDistance / 2, 0});
  InjectPointerUp(1, centre + Vector2{endDistance / 2, 0});
}

void Input::InjectKey(Key key) {
  InjectKeyDown(key);
  InjectKeyUp(key);
}
void Input::InjectKeyDown(Key key) { Push({Kind::KeyDown, 0, {}, key}); }
void Input::InjectKeyUp(Key key) { Push({Kind::KeyUp, 0, {}, key}); }
void Input::InjectText(std::string text) { Push({Kind::Text, 0, {}, Key::None, std::move(text)}); }
void Input::InjectComposition(std::string text) { Push({Kind::Composition, 0, {}, Key::None, std::move(text)}); }

void Input::InjectWheel(float delta, Vector2 at) {
  Push({Kind::Wheel, 0, at, Key::None, {}, delta});
  if (wheelPinch_ && delta != 0) {
    constexpr float kBase = 200;
    InjectPinch(at, kBase, kBase * std::pow(1.1f, delta), 2, true);
  }
}

void Input::InjectFocus(bool focused) { Push({Kind::Focus, 0, {}, Key::None, {}, 0, focused}); }
void Input::InjectPause(bool paused) { Push({Kind::Pause, 0, {}, Key::None, {}, 0, paused}); }
void Input::InjectFrameBreak() { Push({Kind::Break}); }

Touch* Input::Find(int finger) {
  for (Touch& t : touches_)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void Input::ClearFrameState() {
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  changedFingers_.clear();
  down_.fill(false);
  up_.fill(false);
  anyDown_ = rightDown_ = rightUp_ = mouseDown_ = mouseUp_ = false;
  wheel_ = {};
  text_.clear();
}

void Input::OpenWindowPump() {
  render::Renderer* r = render::Renderer::Find(app_);
  if (!r || !r->windowed()) return;
  if (!pumpFactory_) {
    if (!reportedNoPump_) Log::Error("input: the window's events are not read (no event pump installed: SdlEventPump::Install)");
    reportedNoPump_ = true;
    return;
  }
  pump_ = pumpFactory_(*this, app_, *r);
  pump_->SetTextInput(textInput_);
  pump_->SetTextInputArea(textArea_);
}

void Input::BeginFrame() {
  ClearFrameState();
  if (!pump_) OpenWindowPump();
  if (pump_) pump_->Poll();
  const float dt = static_cast<float>(app_.clock().unscaledDeltaUs()) / 1e6f;
  while (!queue_.empty()) {
    if (queue_.front().kind == Kind::Break) {
      queue_.pop_front();
      break;
    }
    if (!Apply(queue_.front())) break;
    queue_.pop_front();
  }
  for (Touch& t : touches_) t.deltaTime = dt;
}

bool Input::Apply(const Event& e) {
  switch (e.kind) {
    case Kind::Down: case Kind::Move: case Kind::Up: case Kind::Cancel: return ApplyPointer(e);
    case Kind::KeyDown: case Kind::KeyUp: return ApplyKey(e);
    case Kind::Text:
      text_ += e.text;
      composition_.clear();  // committed text ends the composition
      return true;
    case Kind::Composition: composition_ = e.text; return true;
    case Kind::Wheel: wheel_.y += e.value; mouse_ = e.pos; return true;
    case Kind::Focus: app_.SetFocus(e.flag); return true;
    case Kind::Pause: app_.SetPause(e.flag); return true;
    case Kind::Break: return true;
  }
  return true;
}

bool Input::ApplyPointer(const Event& e) {
  const bool changed = std::find(changedFingers_.begin(), changedFingers_.end(), e.finger) != changedFingers_.end();
  Touch* t = Find(e.finger);
  const bool ended = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
  if (e.finger == 0 && e.kind != Kind::Cancel) mouse_ = e.pos;
  switch (e.kind) {
    case Kind::Down:
      if (changed) return false;
      if (t) return true;  // already down
      touches_.push_back({e.finger, e.pos, e.pos, {}, 0, 1, TouchPhase::Began, e.flag});
      changedFingers_.push_back(e.finger);
      if (e.finger == 0) mouseDown_ = true;
      return true;
    case Kind::Move:
      if (!t) return true;  // hovering
      if (ended) return false;
      t->deltaPosition += e.pos - t->position;
      t->position = e.pos;
      if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      return true;
    default:  // Up, Cancel
      if (!t) return true;
      if (changed) return false;
      if (e.kind == Kind::Up) {
        t->deltaPosition += e.pos - t->position;
        t->position = e.pos;
      }
      t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      changedFingers_.push_back(e.finger);
      if (e.finger == 0) mouseUp_ = true;
      return true;
  }
}

bool Input::ApplyKey(const Event& e) {
  const size_t k = Index(e.key);
  if (down_[k] || up_[k]) return false;
  if (e.kind == Kind::KeyDown) {
    if (held_[k]) return true;  // auto-repeat
    held_[k] = down_[k] = anyDown_ = true;
  } else {
    if (!held_[k]) return true;
    held_[k] = false;
    up_[k] = true;
  }
  return true;
}

}  // namespace platform::input
