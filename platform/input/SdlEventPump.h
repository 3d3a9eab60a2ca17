#pragma once
// Turns the window's SDL events into Input events: the left mouse button is finger 0, Ctrl or
// Alt with the left button adds a second finger mirrored about the screen centre (a pinch),
// the wheel scrolls (and pinches); focus, minimise and close reach the App. Whatever runs an App
// in a window installs it (Install), so headless programs do not link SDL's event loop.

#include "platform/input/EventPump.h"

union SDL_Event;

namespace platform::input {

class SdlEventPump : public EventPump {
 public:
  SdlEventPump(Input& input, App& app, render::Renderer& renderer);
  // The App's Input polls one from the frame its renderer has a window.
  static void Install(App& app);

  void Poll() override;
  void SetTextInput(bool on) override;
  void SetTextInputArea(Rect screenArea) override;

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
