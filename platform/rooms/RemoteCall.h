#pragma once
// What a remote-call handler receives besides its typed arguments.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/rooms/Value.h"

namespace platform::rooms {

class NetworkView;
class Player;

struct RemoteCall {
  int senderActor = 0;       // stamped by the server: a client cannot claim another sender
  Player* sender = nullptr;  // null when the sender is no longer in the room
  NetworkView* view = nullptr;
  double sentTime = 0;  // server time at relay (at the call itself for the sender's own run)
  const std::vector<Value>* args = nullptr;
};

namespace detail {

template <class T>
struct ArgOf {
  using Stored = T;
};
template <>
struct ArgOf<int> {
  using Stored = int32_t;
};

// Calls fn(call, typed args...) when the arguments have exactly the kinds A...; else false.
template <class... A, class Fn, size_t... I>
bool InvokeTypedImpl(Fn& fn, const RemoteCall& call, std::index_sequence<I...>) {
  const std::vector<Value>& args = *call.args;
  if (args.size() != sizeof...(A)) return false;
  if (!(args[I].template Is<typename ArgOf<A>::Stored>() && ...)) return false;
  fn(call, static_cast<const A&>(*args[I].template Get<typename ArgOf<A>::Stored>())...);
  return true;
}

template <class... A, class Fn>
bool InvokeTyped(Fn& fn, const RemoteCall& call) {
  return InvokeTypedImpl<A...>(fn, call, std::index_sequence_for<A...>{});
}

}  // namespace detail
}  // namespace platform::rooms
