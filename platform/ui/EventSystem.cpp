/*
 * Turns the frame's touches into calls on component handlers. For each finger, ProcessTouch finds
 * the object hit, then runs Press on the first frame, Move on later ones, and Release after Move
 * on the last. State between frames sits in one PointerEventData per finger in pointers_: Press
 * fills in the press and drag targets, Move may drop the press, and Release reads what is left to
 * decide on a click. The selection is shared by all fingers.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/App.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasRegistry.h"

namespace platform::ui {

EventSystem::EventSystem(App& app) : app_(app) {
  input::Input::Of(app);  // its hook runs first
  hook_ = app_.AddFrameHook(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  if (hook_) app_.RemoveFrameHook(hook_);
}

EventSystem& EventSystem::Of(App& app) {
  return app.services().GetOrCreate<EventSystem>([&] { return std::make_unique<EventSystem>(app); });
}

EventSystem& EventSystem::current() { return Of(App::Current()); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.get();
  if (old == go) return;
  // Stored before the handlers run, so that they find the new selection when they ask for it.
  selected_.Reset(go);
  Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

GameObject* EventSystem::RaycastUI(Vector2 p) { return CanvasRegistry::Of(app_).Raycast(p); }

GameObject* EventSystem::Raycast(Vector2 p) {
  if (GameObject* hit = RaycastUI(p)) return hit;
  return world_ ? world_(p) : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const input::Input& in = input::Input::Of(app_);
  Vector2 p = in.mousePosition();
  if (pointerId >= 0) {
    bool found = false;
    for (const auto& t : in.touches())
      if (t.fingerId == pointerId) p = t.position, found = true;
    if (!found) return false;
  }
  if (overFrame_ != app_.clock().frameCount() || pointerId >= 0) {
    over_ = RaycastUI(p) != nullptr;
    // Only the mouse answer is cached for the frame. A finger query leaves -1 here, so that the
    // next mouse query tests again instead of reading the finger's answer.
    overFrame_ = pointerId >= 0 ? -1 : app_.clock().frameCount();
  }
  return over_;
}

const PointerEventData* EventSystem::pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
  overFrame_ = -1;
  const input::Input& in = input::Input::Of(app_);
  for (const input::Touch& t : in.touches())
    if (!t.synthetic) ProcessTouch(t);
  if (in.mouseScrollDelta().y != 0) Scroll();
}

void EventSystem::ProcessTouch(const input::Touch& t) {
  PointerEventData& d = pointers_[t.fingerId];
  d.Reset();
  d.pointerId = t.fingerId;
  d.delta = t.deltaPosition;
  d.position = t.position;
  const bool began = t.phase == input::TouchPhase::Began;
  const bool ended = t.phase == input::TouchPhase::Ended || t.phase == input::TouchPhase::Canceled;
  // A finger that stays still keeps its last hit and costs no raycast.
  GameObject* hit = began || ended || t.phase == input::TouchPhase::Moved ? Raycast(t.position) : d.pointerCurrentRaycast();
  d.set_pointerCurrentRaycast(hit);
  if (began) Press(d, hit);
  else Move(d, hit);
  if (ended) {
    Release(d, hit, t.phase == input::TouchPhase::Canceled);
    // Erased only after Release, which still works on the entry through d.
    pointers_.erase(t.fingerId);
  }
}

void EventSystem::EnterExit(PointerEventData& d, GameObject* hit) {
  GameObject* old = d.pointerEnter();
  if (old == hit) return;
  // Exit the old branch up to the common ancestor, enter the new one.
  for (GameObject* g = old; g && !(hit && hit->IsChildOf(g)) && g != hit; g = g->parent())
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  d.set_pointerEnter(hit);
  // Ancestors shared with the old object get no event: moving from Panel/A to Panel/B exits A and
  // enters B, while Panel hears nothing.
  for (GameObject* g = hit; g && !(old && (old == g || old->IsChildOf(g))); g = g->parent())
    Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(PointerEventData& d, GameObject* hit) {
  d.pressPosition = d.position;
  d.eligibleForClick = true;
  d.dragging = false;
  EnterExit(d, hit);
  GameObject* selectable = GetEventHandlerObject<ISelectHandler>(hit);
  // Pressing where no object up the parents handles ISelectHandler gives null here, which clears
  // the selection.
  if (selectable != selected_.get()) SetSelectedGameObject(selectable);
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // With no down handler, the click handler becomes the press target, so it can still be matched
  // on release.
  if (!press) press = GetEventHandlerObject<IPointerClickHandler>(hit);
  d.set_pointerPress(press);
  d.set_rawPointerPress(hit);
  GameObject* drag = GetEventHandlerObject<IDragHandler>(hit);
  d.set_pointerDrag(drag);
  Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerEventData& d, GameObject* hit) {
  EnterExit(d, hit);
  GameObject* drag = d.pointerDrag();
  if (!drag) return;
  // With the default threshold of 20, a finger that went 12 across and 16 down has moved exactly
  // 20 and starts the drag.
  if (!d.dragging && (!d.useDragThreshold || Vector2::Distance(d.position, d.pressPosition) >= dragThreshold_)) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // Dragging something else (a scroll view under a button) cancels the press.
    if (d.pointerPress() && d.pointerPress() != drag) {
      Execute<IPointerUpHandler>(d.pointerPress(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      d.set_pointerPress(nullptr);
      d.set_rawPointerPress(nullptr);
    }
  }
  if (d.dragging && (d.delta.x != 0 || d.delta.y != 0))
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d, GameObject* hit, bool canceled) {
  GameObject* press = d.pointerPress();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* click = GetEventHandlerObject<IPointerClickHandler>(hit);
  // The pressed object must also be the nearest click handler under the finger at release. A down
  // handler on a child with no click handler of its own takes the press, so its parent gets no
  // click.
  if (!canceled && press && press == click && d.eligibleForClick) {
    ++d.clickCount;
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.set_pointerPress(nullptr);
  d.set_rawPointerPress(nullptr);
  d.set_pointerDrag(nullptr);
  // A lifted finger is over nothing, so the whole chain gets its exit events.
  EnterExit(d, nullptr);
}

void EventSystem::Scroll() {
  const input::Input& in = input::Input::Of(app_);
  // A throwaway event, so that scrolling leaves the fingers' data alone.
  PointerEventData d;
  d.pointerId = -1;
  d.position = in.mousePosition();
  d.scrollDelta = in.mouseScrollDelta();
  GameObject* hit = Raycast(d.position);
  d.set_pointerCurrentRaycast(hit);
  ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace platform::ui
