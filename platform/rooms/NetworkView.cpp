/*
 * Ties an object to the room client under a view id and runs the handlers of remote calls made on
 * it. The client is looked up once the view has a game object, then kept. An outgoing call takes
 * BeginCall, which hands out the client's argument list, then EndCall.
 */
#include "platform/rooms/NetworkView.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/rooms/RoomClient.h"

namespace platform::rooms {

// Copies only the Behaviour part: id, client and handlers are not taken over, so a copy needs an
// id of its own.
NetworkView::NetworkView(const NetworkView& o) : Behaviour(o) {}

NetworkView::~NetworkView() {
  // Reads client_ directly, since Client() could look one up in the middle of destruction.
  if (client_) client_->views().Remove(*this);
}

RoomClient* NetworkView::Client() {
  if (!client_ && gameObject()) client_ = &RoomClient::Of(app());
  return client_;
}

void NetworkView::Register() {
  if (viewId_ == 0 || !Client()) return;
  // An id the registry refuses falls back to 0, which counts as having none.
  if (!client_->views().Add(*this)) viewId_ = 0;
}

void NetworkView::SetViewId(int id) {
  if (id == viewId_) return;
  // The view leaves the registry while it still carries its old id.
  if (client_ && viewId_) client_->views().Remove(*this);
  viewId_ = id;
  Register();
}

void NetworkView::Awake() {
  // An id set before the view had a game object found no client, so it is registered now; one
  // already in place is left alone.
  if (viewId_ && !(client_ && client_->views().Find(viewId_) == this)) Register();
}

Player* NetworkView::owner() const {
  if (!client_) return nullptr;
  Room* room = client_->CurrentRoom();
  if (!room) return nullptr;
  // A scene view has no fixed owner: it follows whoever is master at the moment.
  return isSceneView() ? room->masterClient() : room->GetPlayer(ownerActor_);
}

bool NetworkView::IsMine() const {
  if (!client_) return false;
  if (isSceneView()) return client_->IsMasterClient();
  return client_->InRoom() && ownerActor_ == client_->LocalPlayer().actorNumber();
}

int NetworkView::ActorOf(const Player& p) { return p.actorNumber(); }

void NetworkView::AddHandler(Component* owner, std::string_view component, std::string_view method,
                             std::function<bool(const RemoteCall&)> fn) {
  // The Owner tells whether the component still lives; the raw pointer is just the key that Off
  // compares.
  handlers_.push_back({owner ? Owner(owner) : Owner(), owner, false, std::string(component), std::string(method),
                       std::move(fn)});
}

void NetworkView::Off(const Component* owner) {
  for (Handler& h : handlers_)
    if (h.key == owner) MarkRemoved(h);
  // During a dispatch the marked handlers stay in place, and Dispatch erases them when it ends.
  if (dispatchDepth_ == 0) CompactHandlers();
}

void NetworkView::MarkRemoved(Handler& h) {
  h.removed = true;
  h.key = nullptr;
  handlersDirty_ = true;
}

void NetworkView::CompactHandlers() {
  std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
  handlersDirty_ = false;
}

bool NetworkView::Dispatch(const RemoteCall& call, std::string_view component, std::string_view method) {
  bool found = false;
  ++dispatchDepth_;
  // Handlers added during the round wait for the next call; a deque keeps references stable on append.
  const size_t n = handlers_.size();
  for (size_t i = 0; i < n; ++i) {
    Handler& h = handlers_[i];
    if (h.removed) continue;
    if (!h.owner.alive()) {
      MarkRemoved(h);
      continue;
    }
    if (h.component != component || h.method != method) continue;
    // Set before the call, so wrong arguments still count as a method found.
    found = true;
    if (!h.fn(call))
      Log::Warning("remote call " + h.component + "." + h.method + " with wrong arguments from actor " +
                   std::to_string(call.senderActor));
  }
  // A handler may cause another dispatch on this view. Only the outermost one erases, as erasing
  // earlier would shift the handlers an outer loop is indexing and could destroy a function still
  // running.
  if (--dispatchDepth_ == 0 && handlersDirty_) CompactHandlers();
  return found;
}

std::vector<Value>* NetworkView::BeginCall() {
  if (viewId_ == 0 || !Client()) return nullptr;
  return client_->BeginCall();
}

bool NetworkView::EndCall(std::string_view component, std::string_view method, RpcTarget target, int actor) {
  // Relies on a BeginCall that returned non-null, as client_ is not checked here.
  return client_->EndCall(*this, component, method, target, actor);
}

}  // namespace platform::rooms
