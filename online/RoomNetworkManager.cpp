/*
 * Keeps one RoomNetworkManager for each App, held inside a service that is made on first use.
 */
#include "online/RoomNetworkManager.h"

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Holder : platform::Service {
  RoomNetworkManager mgr;
};
}  // namespace

RoomNetworkManager& RoomNetworkManager::Instance() {
  return platform::App::Current().services().GetOrCreate<Holder>().mgr;
}

}  // namespace brisora
