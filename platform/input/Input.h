#pragma once
// The App's input this frame: fingers (the mouse is finger 0), keys, typed text, the mouse wheel,
// and app focus/pause. Events come from the window (polled in FramePhase::Input) or are injected
// by tests and scripts; either way they queue and apply at the start of the next frame, one
// press or release per finger or key per frame, so a tap is down in one frame and up in the next.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/input/EventPump.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace platform {
class App;
}

namespace platform::input {

class SdlEventPump;

class Input : public Service {
 public:
  explicit Input(App& app);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input() override;

  static Input& Of(App& app);
  static Input& Current();

  // Keys.
  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return down_[Index(key)]; }
  bool GetKeyUp(Key key) const { return up_[Index(key)]; }
  bool anyKeyDown() const { return anyDown_; }

  // Fingers, in the order they went down.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& touches() const { return touches_; }
  // Finger 0 as the mouse's left button; button 1 is the right button.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const { return mouse_; }
  Vector2 mouseScrollDelta() const { return wheel_; }
  // Text typed this frame (UTF-8).
  const std::string& inputString() const { return text_; }

  // Text entry in a window (the on-screen keyboard of a phone).
  void BeginTextInput();
  void EndTextInput();
  bool textInputActive() const { return textInput_; }
  // Where typed text goes on the screen (screen points): an input method shows its candidates
  // beside it.
  void set_textInputArea(Rect screenArea);
  const Rect& textInputArea() const { return textArea_; }
  // Text an input method is composing (Hangul syllables, kana before conversion), not yet typed;
  // the field shows it after its text. Empty when nothing is being composed.
  const std::string& compositionString() const { return composition_; }

  // The on-screen keyboard stands for text entry: shown while text input runs, screenKeyboardHeight
  // pixels tall (0 on a desktop unless set). onScreenKeyboard(shown, height) fires on each change;
  // visibleFrameHeight is the screen height the keyboard leaves uncovered.
  platform::Event<bool, int> onScreenKeyboard;
  bool screenKeyboardShown() const { return textInput_; }
  int screenKeyboardHeight() const { return keyboardHeight_; }
  void set_screenKeyboardHeight(int px) { keyboardHeight_ = px < 0 ? 0 : px; }
  int visibleFrameHeight(int screenHeight) const;

  // Injection (screen points). Each applies at the next Input phase, in order.
  void InjectPointerDown(int finger, Vector2 at, bool synthetic = false);
  void InjectPointerMove(int finger, Vector2 to);
  void InjectPointerUp(int finger, Vector2 at);
  void InjectPointerCancel(int finger);
  void InjectTap(Vector2 at);
  // Press at `from`, move to `to` over `frames` frames, release there.
  void InjectDrag(Vector2 from, Vector2 to, int frames = 10);
  // Two fingers around `centre`, from `startDistance` apart to `endDistance`, over `frames`.
  void InjectPinch(Vector2 centre, float startDistance, float endDistance, int frames = 10, bool synthetic = false);
  void InjectKey(Key key);  // down, then up in the next frame
  void InjectKeyDown(Key key);
  void InjectKeyUp(Key key);
  void InjectText(std::string text);
  // The input method's composition now (empty: it ended or was committed by InjectText).
  void InjectComposition(std::string text);
  // A wheel step at `at`: scroll delta, and a short pinch there when wheelPinch() is on.
  void InjectWheel(float delta, Vector2 at);
  void InjectFocus(bool focused);
  void InjectPause(bool paused);
  // Later events wait for the next frame.
  void InjectFrameBreak();
  // Nothing queued.
  bool idle() const { return queue_.empty(); }

  bool wheelPinch() const { return wheelPinch_; }
  void set_wheelPinch(bool on) { wheelPinch_ = on; }

  // How the App's window events come in: the factory makes the pump at the first frame the
  // renderer has a window. A window without one is reported once and takes injected events only.
  void SetWindowPumpFactory(EventPump::Factory factory) { pumpFactory_ = std::move(factory); }

  // The frame step (the Input hook calls it).
  void BeginFrame();

 private:
  enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text, Composition, Wheel, Focus, Pause, Break };
  struct Event {
    Kind kind;
    int finger = 0;
    Vector2 pos;
    Key key = Key::None;
    std::string text;
    float value = 0;
    bool flag = false;  // focus/pause value; for Down: a synthetic finger
  };
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  void Push(Event e) { queue_.push_back(std::move(e)); }
  // False when the event must wait for the next frame.
  bool Apply(const Event& e);
  bool ApplyPointer(const Event& e);
  bool ApplyKey(const Event& e);
  Touch* Find(int finger);
  void ClearFrameState();
  void OpenWindowPump();

  App& app_;
  uint64_t hook_ = 0;
  EventPump::Factory pumpFactory_;
  std::unique_ptr<EventPump> pump_;
  bool reportedNoPump_ = false;
  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<int> changedFingers_;  // fingers that went down or up this frame
  std::array<bool, static_cast<size_t>(Key::kCount)> held_{}, down_{}, up_{};
  bool anyDown_ = false;
  bool rightHeld_ = false, rightDown_ = false, rightUp_ = false;
  bool mouseDown_ = false, mouseUp_ = false;
  Vector2 mouse_;
  Vector2 wheel_;
  std::string text_;
  std::string composition_;
  Rect textArea_;
  bool textInput_ = false;
  int keyboardHeight_ = 0;
  bool wheelPinch_ = true;

  friend class SdlEventPump;
};

}  // namespace platform::input
