#pragma once
// The network identity of an object: its view id, its owner and the remote calls it carries.
// Calls are routed by (view id, component name, method name), so two components of one object can
// use the same method names. Scene objects get a fixed id from their builder (SetViewId, below
// kViewIdsPerActor); network-created objects get theirs from RoomClient::Instantiate. A handler
// with an owner component is dropped unrun once the owner is destroyed.
//
//   view->On<Vector2>(this, "CharMoveManager", "RPCMoveToVec",
//                     [this](const RemoteCall& call, const Vector2& v) { ... });
//   view->RPC("CharMoveManager", "RPCMoveToVec", RpcTarget::Others, Vector2{1, 2});

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Owner.h"
#include "platform/rooms/RemoteCall.h"
#include "platform/rooms/RoomTypes.h"

namespace platform::rooms {

class Player;
class RoomClient;

class NetworkView : public Behaviour<NetworkView> {
 public:
  NetworkView() = default;
  NetworkView(const NetworkView& o);  // a copy has no id, owner or handlers
  ~NetworkView() override;

  int viewId() const { return viewId_; }
  // A fixed id for a scene object.
  void SetViewId(int id);
  // 0 for scene objects, which the master client controls.
  int ownerActor() const { return ownerActor_; }
  Player* owner() const;
  bool IsMine() const;
  bool isSceneView() const { return ownerActor_ == 0; }
  bool networkCreated() const { return networkCreated_; }
  const std::string& prefabName() const { return prefab_; }

  // Registers a handler for calls whose arguments have exactly the kinds A... (bool, int, float,
  // double, std::string, Vector2); calls with other arguments are dropped with a warning. Once
  // `owner` (may be null: no owner) is destroyed the handler is dropped unrun and its slot freed.
  template <class... A, class Fn>
  void On(Component* owner, std::string_view component, std::string_view method, Fn fn) {
    AddHandler(owner, component, method,
               [fn = std::move(fn)](const RemoteCall& call) mutable { return detail::InvokeTyped<A...>(fn, call); });
  }
  // Removes the handlers registered for `owner` (also from inside a handler).
  void Off(const Component* owner);

  // Sends a call. To All, the sender's own handler runs at once; a target that is this client runs
  // here only. False when the client is in no room.
  template <class... A>
  bool RPC(std::string_view component, std::string_view method, RpcTarget target, const A&... args) {
    return Send(component, method, target, 0, args...);
  }
  template <class... A>
  bool RPC(std::string_view component, std::string_view method, const Player& target, const A&... args) {
    return Send(component, method, RpcTarget::Player, ActorOf(target), args...);
  }

  // Runs the handlers of (component, method); false when none is registered.
  bool Dispatch(const RemoteCall& call, std::string_view component, std::string_view method);

  void Awake() override;

 private:
  friend class RoomClient;
  friend class ViewRegistry;
  struct Handler {
    Owner owner;             // without an owner the handler stays until the view goes
    const Component* key;    // for Off(); null once removed
    bool removed = false;
    std::string component, method;
    std::function<bool(const RemoteCall&)> fn;
  };

  template <class... A>
  bool Send(std::string_view component, std::string_view method, RpcTarget target, int actor, const A&... args) {
    std::vector<Value>* out = BeginCall();
    if (!out) return false;
    (out->emplace_back(args), ...);
    return EndCall(component, method, target, actor);
  }
  static int ActorOf(const Player& p);
  std::vector<Value>* BeginCall();
  bool EndCall(std::string_view component, std::string_view method, RpcTarget target, int actor);
  void AddHandler(Component* owner, std::string_view component, std::string_view method,
                  std::function<bool(const RemoteCall&)> fn);
  void MarkRemoved(Handler& h);
  void CompactHandlers();
  RoomClient* Client();
  void Register();

  int viewId_ = 0;
  int ownerActor_ = 0;
  bool networkCreated_ = false;
  std::string prefab_;
  RoomClient* client_ = nullptr;  // set while registered
  // Removal marks; the list is compacted once no dispatch runs (a handler may add or remove handlers).
  std::deque<Handler> handlers_;
  int dispatchDepth_ = 0;
  bool handlersDirty_ = false;
};

}  // namespace platform::rooms
