#pragma once
// What a window gives Input: its events each frame, and text entry switched on and off. Input
// makes one with the factory installed for the App (SdlEventPump::Install) once the App's renderer
// has a window; headless Apps have none and take injected events only.

#include <functional>
#include <memory>

#include "platform/core/Math.h"

namespace platform {
class App;
}
namespace platform::render {
class Renderer;
}

namespace platform::input {

class Input;

class EventPump {
 public:
  using Factory = std::function<std::unique_ptr<EventPump>(Input&, App&, render::Renderer&)>;

  virtual ~EventPump() = default;
  // Turns the window's pending events into Input events.
  virtual void Poll() = 0;
  virtual void SetTextInput(bool on) = 0;
  // The input method's candidate window goes beside this screen area.
  virtual void SetTextInputArea(Rect screenArea) = 0;
};

}  // namespace platform::input
