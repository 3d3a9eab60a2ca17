/*
 * Keeps one optional listener list per event id and calls its entries directly inside the post.
 * The id's number is the array slot and is not range-checked, so an added id needs kEventTypeCount
 * raised with it.
 */
#include "tower/core/events/EventManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace brisora {

// An unbound listener is ignored, since calling it would go through a null function pointer.
void EventManager::AddListener(EVENT_TYPE eventType, const OnEvent& listener) {
  if (!listener.bound()) return;
  std::optional<List>& list = listenerList[Slot(eventType)];
  if (!list) list.emplace();
  list->push_back(listener);
}

// Removes the first equal entry only: a listener added twice is still called once per post
// afterwards.
void EventManager::RemoveListener(EVENT_TYPE eventType, const OnEvent& listener) {
  std::optional<List>& list = listenerList[Slot(eventType)];
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), listener);
  if (it != list->end()) list->erase(it);
}

void EventManager::PostNotification(EVENT_TYPE eventType, Sender sender, const EventParam& param) {
  // UPDATE_ASSET_AMOUNT, for example, needs variant index 7, an AssetType. The default empty
  // parameter has index 0 and suits only ids that carry nothing.
  if (param.index() != ParamIndexOf(eventType)) {
    platform::Log::Error("tower event " + std::to_string(static_cast<int>(eventType)) +
                         " posted with a parameter of another kind; dropped");
    return;
  }
  const std::optional<List>& list = listenerList[Slot(eventType)];
  if (!list) return;
  // A listener may drop the whole list (RemoveEvent), so its presence is read each step too.
  for (size_t i = 0; list && i < list->size(); ++i) (*list)[i](eventType, sender, param);
}

void EventManager::RemoveEvent(EVENT_TYPE eventType) { listenerList[Slot(eventType)].reset(); }

void EventManager::RemoveAllExceptEvent(EVENT_TYPE eventType) {
  // Moved out first so that the full reset cannot destroy it; an id without a list ends without
  // one.
  std::optional<List> kept = std::move(listenerList[Slot(eventType)]);
  RemoveAllEvent();
  listenerList[Slot(eventType)] = std::move(kept);
}

void EventManager::RemoveAllEvent() {
  for (auto& list : listenerList) list.reset();
}

int EventManager::ListenerCount(EVENT_TYPE eventType) const {
  const std::optional<List>& list = listenerList[Slot(eventType)];
  return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace brisora
