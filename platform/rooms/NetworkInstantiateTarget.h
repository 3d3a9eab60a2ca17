#pragma once
// Implemented by components of a network-created object: called on every client once the object
// exists (after Awake and OnEnable, before Start), the creator's client included.

#include <vector>

#include "platform/rooms/Value.h"

namespace platform::rooms {

class NetworkView;
class Player;

struct InstantiateInfo {
  int senderActor = 0;
  Player* sender = nullptr;  // the creating player
  NetworkView* view = nullptr;
  double time = 0;
  const std::vector<Value>* data = nullptr;  // instantiation data of the creator
};

class NetworkInstantiateTarget {
 public:
  virtual ~NetworkInstantiateTarget() = default;
  virtual void OnNetworkInstantiate(const InstantiateInfo& info) = 0;
};

}  // namespace platform::rooms
