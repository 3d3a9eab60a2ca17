/*
 * Stamps each message with the time it falls due, keeping a separate running maximum for each
 * direction so that random jitter can't reorder one connection's messages.
 */
#include "platform/rooms/ServerConnection.h"

#include <algorithm>

namespace platform::rooms {

// Mixing the id into the seed gives each connection its own jitter sequence, repeatable for the
// same seed and id.
ServerConnection::ServerConnection(uint32_t id, const RoomServerSettings& settings)
    : bucket(settings.messagesPerSecond, settings.messageBurst),
      id_(id),
      conditions_(settings.conditions),
      random_(settings.seed ^ (0x9E3779B97F4A7C15ull * id)) {}

double ServerConnection::Delay() {
  double d = conditions_.latency;
  if (conditions_.jitter > 0) d += conditions_.jitter * random_.Value();
  return d;
}

double ServerConnection::UplinkDue(double now) {
  // With 1.3 already due, a message sent at 1.1 with delay 0.1 waits until 1.3, not 1.2.
  lastUpDue_ = std::max(lastUpDue_, now + Delay());
  return lastUpDue_;
}

Message& ServerConnection::Deliver(double now) {
  lastDownDue_ = std::max(lastDownDue_, now + Delay());
  List();
  return downlink.Push(lastDownDue_, 0);
}

void ServerConnection::DeliverCopy(const Message& m, double now) {
  lastDownDue_ = std::max(lastDownDue_, now + Delay());
  List();
  downlink.PushCopy(m, lastDownDue_, 0);
}

void ServerConnection::DeliverShared(std::shared_ptr<const Message> m, double now) {
  lastDownDue_ = std::max(lastDownDue_, now + Delay());
  List();
  downlink.PushShared(std::move(m), lastDownDue_, 0);
}

}  // namespace platform::rooms
