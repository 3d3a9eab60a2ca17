#pragma once
// The App's UI event system: each frame (FramePhase::Input, after Input) it hit-tests every
// finger, sends press, release, click, enter/exit and drag events to the handlers of the
// topmost raycast target, and keeps the selected object. A click is a press and a release on
// the same object; a press that turns into a drag of something else is cancelled.

#include <functional>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Weak.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"

namespace platform {
class App;
}
namespace platform::input {
struct Touch;
}

namespace platform::ui {

class EventSystem : public Service {
 public:
  explicit EventSystem(App& app);
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  ~EventSystem() override;

  static EventSystem& Of(App& app);
  // The current App's event system, made on first use.
  static EventSystem& current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);

  // The topmost UI raycast target under a screen point (or the world raycaster's hit).
  GameObject* Raycast(Vector2 screenPoint);
  GameObject* RaycastUI(Vector2 screenPoint);
  // Whether the pointer (-1 = the mouse / first finger) is over a UI raycast target.
  bool IsPointerOverGameObject(int pointerId = -1);
  bool IsPointerOverUI() { return IsPointerOverGameObject(-1); }
  // Hits world objects when no UI is under the pointer (a physics raycaster plugs in here).
  void SetWorldRaycaster(std::function<GameObject*(Vector2)> raycaster) { world_ = std::move(raycaster); }

  float pixelDragThreshold() const { return dragThreshold_; }
  void set_pixelDragThreshold(float t) { dragThreshold_ = t; }
  // The data of a pointer being pressed (null when it is not).
  const PointerEventData* pointer(int id) const;

  // The frame step (the Input hook calls it).
  void Process();

  // The first enabled handler of kind H on `go` or its parents.
  template <class H>
  static H* GetEventHandler(GameObject* go, GameObject** owner = nullptr) {
    for (GameObject* g = go; g; g = g->parent())
      for (const auto& c : g->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled() && !c->destroy_pending()) {
          if (owner) *owner = g;
          return h;
        }
    return nullptr;
  }
  template <class H>
  static GameObject* GetEventHandlerObject(GameObject* go) {
    GameObject* owner = nullptr;
    GetEventHandler<H>(go, &owner);
    return owner;
  }
  // Calls `fn` on every enabled handler of kind H on `go` (not its parents); gives whether any ran.
  template <class H, class Fn>
  static bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    bool any = false;
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled() && !c->destroy_pending()) {
        fn(*h);
        any = true;
      }
    }
    return any;
  }
  // Sends to the first object up from `go` that handles H; gives that object.
  template <class H, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* owner = GetEventHandlerObject<H>(go);
    if (owner) Execute<H>(owner, fn);
    return owner;
  }

 private:
  void ProcessTouch(const input::Touch& t);
  void Press(PointerEventData& d, GameObject* hit);
  void Move(PointerEventData& d, GameObject* hit);
  void Release(PointerEventData& d, GameObject* hit, bool canceled);
  void EnterExit(PointerEventData& d, GameObject* hit);
  void Scroll();

  App& app_;
  uint64_t hook_ = 0;
  std::map<int, PointerEventData> pointers_;
  Weak<GameObject> selected_;
  std::function<GameObject*(Vector2)> world_;
  float dragThreshold_ = 20;
  int overFrame_ = -1;
  bool over_ = false;
};

}  // namespace platform::ui
