#pragma once
// Settings of a room client and of the embedded server.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::rooms {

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
  std::string userId;       // authentication user id; empty: the server assigns one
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
  NetworkConditions conditions;  // for every new connection
  uint64_t seed = 0x5EED;        // jitter
};

}  // namespace platform::rooms
