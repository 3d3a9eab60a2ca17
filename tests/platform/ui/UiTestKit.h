#pragma once
// A headless App with an overlay canvas (1080 x 1920) and helpers to make UI objects.

#include <memory>
#include <string>

#include "platform/core/Harness.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/Finger.h"

namespace platform::ui {

class UiTestKit {
 public:
  UiTestKit() : app_(h_.AddApp()), scope_(app_), finger_(h_, app_) {
    canvasGo_ = GameObject::Create("Canvas");
    canvas_ = canvasGo_->AddComponent<Canvas>();
    canvasGo_->AddComponent<CanvasScaler>();
  }

  // A child with a RectTransform of `size` at `pos` from the parent's centre.
  GameObject* Make(const std::string& name, Vector2 size, Vector2 pos, GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, parent ? parent : canvasGo_);
    auto* rt = go->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return go;
  }
  // Screen point of the canvas-centre-relative point `p`.
  static Vector2 Screen(Vector2 p) { return {540 + p.x, 960 + p.y}; }
  // Taps the canvas-centre-relative point `p`.
  void Tap(Vector2 p) { finger_.Tap(Screen(p)); }

  input::Input& input() { return input::Input::Of(app_); }
  EventSystem& events() { return EventSystem::Of(app_); }
  Harness& harness() { return h_; }
  testkit::Finger& finger() { return finger_; }
  App& app() { return app_; }
  GameObject* canvasObject() { return canvasGo_; }
  Canvas* canvas() { return canvas_; }

 private:
  Harness h_;
  App& app_;
  App::Scope scope_;
  testkit::Finger finger_;
  GameObject* canvasGo_;
  Canvas* canvas_;
};

}  // namespace platform::ui
