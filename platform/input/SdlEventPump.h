#pragma once
// Turns the window's SDL events into Input events: the left mouse button is finger 0, Ctrl or
// Alt with the left button adds a second finger mirrored about the screen centre (a pinch),
// the wheel scrolls (and pinches); focus, minimise and close reach the App.

#include "platform/core/Math.h"

union SDL_Event;

namespace platform {
class App;
}
namespace platform::render {
class Renderer;
}

namespace platform::input {

class Input;

class SdlEventPump {
 public:
  SdlEventPump(Input& input, App& app, render::Renderer& renderer);
  void Poll();
  void SetTextInput(bool on);
  // The input method's candidate window goes beside this screen area.
  void SetTextInputArea(Rect screenArea);

 private:
  void Handle(const SDL_Event& e);
  Vector2 ToScreen(int x, int y) const;
  Vector2 Mirror(Vector2 p) const;

  Input& input_;
  App& app_;
  render::Renderer& renderer_;
  bool mirrored_ = false;
  bool leftHeld_ = false;
};

}  // namespace platform::input
