#pragma once
// Settings of a room client and of the embedded server.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/rooms/MessageLimits.h"

namespace platform::rooms {

class RoomPlacement;

// Simulated network between one client and the server (test settings). Each direction adds
// `latency` plus a uniform 0..`jitter` seconds per message; messages of one connection keep their
// order, so jitter reorders only messages of different senders.
struct NetworkConditions {
  double latency = 0;
  double jitter = 0;
};

struct ClientSettings {
  std::string appVersion;   // clients of different versions never meet
  std::string fixedRegion;  // empty: the server's default region
  std::string userId;       // the id the client asks for; the server gives a signed-in App its account's
  int sendRate = 20;           // outgoing messages are sent this many times a second (<= 0: every frame)
  int serializationRate = 5;   // updates of synchronised objects a second
};

struct RoomServerSettings {
  std::string defaultRegion = "asia";
  // Per-connection token bucket: messages a second and the burst allowed.
  double messagesPerSecond = 50;
  double messageBurst = 100;
  // Messages waiting on one connection before the server drops it as flooding.
  size_t maxQueuedMessages = 2000;
  MessageLimits limits;          // what one message may hold; more is dropped
  NetworkConditions conditions;  // for every new connection
  uint64_t seed = 0x5EED;        // jitter
  // The server's own clock in seconds (it only moves forward): the shared clock of its clients,
  // their rate limits and the simulated delays. Empty: the wall clock since the server started.
  // Tests give one that follows their stepped game time.
  std::function<double()> clock;
  // Tests without a backend: a connection with no signed-in account keeps the user id it claims.
  // Off, such a connection gets a server-made id; a signed-in one always gets its account's.
  bool trustClaimedUserIds = false;
  // Several servers: the shared directory of which server holds which room. Null: all are here.
  std::shared_ptr<RoomPlacement> placement;
};

}  // namespace platform::rooms
