#pragma once
// The tower game's publish-and-subscribe bus, keyed by EVENT_TYPE. Listeners of an id are called
// in the order they were added; the same listener added twice is called twice. A post walks the
// id's list by position and re-reads its length before every step, without copying it: a listener
// added to the id during the post is called in that post; removing an entry at or before the
// current position moves the later ones forward, so the one that moves into the finished position
// is skipped for that post. A listener that throws ends the post (the exception reaches the poster).
// A post whose parameter is not the id's kind is refused with a log line. Main loop only.

#include <array>
#include <optional>
#include <vector>

#include "tower/core/base/L_Singletone.h"
#include "tower/core/events/EVENT_TYPE.h"
#include "tower/core/events/EventParam.h"
#include "tower/core/events/OnEvent.h"

namespace brisora {

class EventManager : public L_Singletone<EventManager> {
 public:
  using Sender = OnEvent::Sender;

  void AddListener(EVENT_TYPE eventType, const OnEvent& listener);
  void RemoveListener(EVENT_TYPE eventType, const OnEvent& listener);
  void PostNotification(EVENT_TYPE eventType, Sender sender, const EventParam& param = {});
  void RemoveEvent(EVENT_TYPE eventType);
  void RemoveAllExceptEvent(EVENT_TYPE eventType);
  void RemoveAllEvent();

  // Whether the id has a list (an id gains one with its first listener and keeps it when emptied).
  bool HasEntry(EVENT_TYPE eventType) const { return listenerList[Slot(eventType)].has_value(); }
  int ListenerCount(EVENT_TYPE eventType) const;

 private:
  using List = std::vector<OnEvent>;
  static size_t Slot(EVENT_TYPE t) { return static_cast<size_t>(t); }

  std::array<std::optional<List>, kEventTypeCount> listenerList;
};

}  // namespace brisora
