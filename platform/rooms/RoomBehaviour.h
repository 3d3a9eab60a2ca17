#pragma once
// Base of components that take the room service's reports: registered as a report target while
// enabled and not destroyed, with the object's network view at hand. A derived OnEnable/OnDisable
// must call these.
//
//   class DanceStage : public RoomBehaviour<DanceStage> {
//     void OnRoomPropertiesUpdate(const PropertyTable& changed) override;
//   };

#include "platform/core/App.h"
#include "platform/core/Behaviour.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/rooms/RoomClient.h"

namespace platform::rooms {

template <class D>
class RoomBehaviour : public Behaviour<D>, public RoomCallbacks {
 public:
  void OnEnable() override { RoomClient::Of(this->app()).AddCallbackTarget(this, this); }
  void OnDisable() override {
    if (auto* client = this->app().services().template Get<RoomClient>()) client->RemoveCallbackTarget(this);
  }

  RoomClient& rooms() const { return RoomClient::Of(this->app()); }
  // The network view of this object or its nearest parent.
  NetworkView* view() const { return this->gameObject()->template GetComponentInParent<NetworkView>(); }
};

}  // namespace platform::rooms
