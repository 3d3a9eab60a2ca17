/*
 * Drains SDL's event queue and passes each event on: pointer, key, text, focus and pause events
 * are queued in Input, while quit goes to the App and size changes to the renderer. Mouse
 * positions are converted to screen points on the way. Two flags carry over between events, so
 * that a second, mirrored finger goes down, moves and lifts together with the left button.
 */
#include "platform/input/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace platform::input {

SdlEventPump::SdlEventPump(Input& input, App& app, render::Renderer& renderer)
    : input_(input), app_(app), renderer_(renderer) {}

void SdlEventPump::Install(App& app) {
  Input::Of(app).SetWindowPumpFactory([](Input& input, App& app, render::Renderer& renderer) -> std::unique_ptr<EventPump> {
    return std::make_unique<SdlEventPump>(input, app, renderer);
  });
}

void SdlEventPump::SetTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void SdlEventPump::SetTextInputArea(Rect area) {
  if (area.width <= 0 || area.height <= 0) return;
  // The window-to-screen map is affine: invert it from three points.
  const Vector2 o = renderer_.WindowToScreen({0, 0});
  // How far the screen point moves for one window unit along x, and below along y; only ex.x and
  // ey.y are used, so the map must not rotate or skew.
  const Vector2 ex = renderer_.WindowToScreen({1, 0}) - o;
  const Vector2 ey = renderer_.WindowToScreen({0, 1}) - o;
  // A map that collapses an axis cannot be inverted and would divide by zero below.
  if (ex.x == 0 || ey.y == 0) return;
  const float left = (area.x - o.x) / ex.x;
  const float right = (area.x + area.width - o.x) / ex.x;
  // The y axis may flip, so either edge can come out smaller. With o.y = 1000 and ey.y = -2, an
  // area at y 100 and 50 high gives a = 450 and b = 425: the rectangle starts at 425 and is 25
  // high.
  const float a = (area.y - o.y) / ey.y, b = (area.y + area.height - o.y) / ey.y;
  SDL_Rect r{static_cast<int>(std::min(left, right)), static_cast<int>(std::min(a, b)),
             static_cast<int>(std::abs(right - left)), static_cast<int>(std::abs(b - a))};
  SDL_SetTextInputRect(&r);
}

Vector2 SdlEventPump::ToScreen(int x, int y) const {
  return renderer_.WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
}

// Point reflection through the screen centre: on an 800 by 600 screen (300, 200) becomes (500,
// 400).
Vector2 SdlEventPump::Mirror(Vector2 p) const { return renderer_.screenSize() - p; }

void SdlEventPump::Poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void SdlEventPump::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: app_.RequestQuit(); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: input_.InjectFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input_.InjectFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: input_.InjectPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: input_.InjectPause(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_.HandleResize(); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const Vector2 p = ToScreen(e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_RIGHT) {
        // The right button is no finger, so it sets Input's fields directly instead of going
        // through the queue.
        input_.rightHeld_ = input_.rightDown_ = true;
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT) break;
      leftHeld_ = true;
      input_.InjectPointerDown(0, p);
      // The modifiers are read only at the press; letting go of Ctrl during the drag still leaves
      // finger 1 to be moved and lifted with finger 0.
      mirrored_ = (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0;
      if (mirrored_) input_.InjectPointerDown(1, Mirror(p), true);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      const Vector2 p = ToScreen(e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_RIGHT) {
        input_.rightHeld_ = false;
        input_.rightUp_ = true;
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT) break;
      leftHeld_ = false;
      input_.InjectPointerUp(0, p);
      // Must run before mirrored_ is cleared, or finger 1 would stay down.
      if (mirrored_) input_.InjectPointerUp(1, Mirror(p));
      mirrored_ = false;
      break;
    }
    case SDL_MOUSEMOTION: {
      const Vector2 p = ToScreen(e.motion.x, e.motion.y);
      input_.InjectPointerMove(0, p);
      if (mirrored_ && leftHeld_) input_.InjectPointerMove(1, Mirror(p));
      break;
    }
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The wheel's position is taken from the current mouse state, in window coordinates like the
      // other events.
      SDL_GetMouseState(&x, &y);
      input_.InjectWheel(e.wheel.preciseY, ToScreen(x, y));
      break;
    }
    case SDL_KEYDOWN:
      // Keys that have no Key value are dropped here.
      if (auto k = Keys::FromSdl(e.key.keysym.sym)) input_.InjectKeyDown(*k);
      break;
    case SDL_KEYUP:
      if (auto k = Keys::FromSdl(e.key.keysym.sym)) input_.InjectKeyUp(*k);
      break;
    case SDL_TEXTINPUT: input_.InjectText(e.text.text); break;
    case SDL_TEXTEDITING: input_.InjectComposition(e.edit.text); break;
#if SDL_VERSION_ATLEAST(2, 0, 22)
    case SDL_TEXTEDITING_EXT:
      input_.InjectComposition(e.editExt.text ? e.editExt.text : "");
      // The receiver of this event owns its text; InjectComposition has taken it as a std::string
      // by now, so it can be released.
      SDL_free(e.editExt.text);
      break;
#endif
    default: break;
  }
}

}  // namespace platform::input
