#pragma once
// What travels between the client API and the backend thread: one queued operation, its outcome,
// and a delivery waiting to be posted to an App once the batch it belongs to is committed. A
// listener's owner and callback are touched on the App's loop only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/CloudTypes.h"
#include "platform/cloud/KeyPath.h"
#include "platform/cloud/Mailbox.h"
#include "platform/cloud/SessionLink.h"
#include "platform/core/Owner.h"
#include "platform/data/Bytes.h"

namespace platform::cloud {

struct ValueChangedEvent;

enum class OpKind {
  Read, Set, SetRaw, Update, CompareAndSet, Increment,           // database
  AddListener, RemoveListener, ListenerError, CloseSession,      // listeners and sessions
  SignInAnonymous, SignInGames, SignOut, BindSession, CheckSession,  // sign-in
  ResumeSession,  // embedded only: a new secret for a user whose stored session is kept (text: uid)
  RoomTicket,                                                     // brisora-server: text token
  PutObject, ObjectUrl,                                           // file storage
  Seed, Backup,                                                   // operator data
  Refresh,  // a shared store: text is what another server announced it wrote (PgStore)
};

class ClientContext;

// Shared by the listener handle (App loop) and the backend's registry.
struct ListenerState {
  uint64_t id = 0;
  std::atomic<bool> active{true};
  std::function<void(const ValueChangedEvent&)> fn;  // runs on the App's loop
  Owner owner;                                       // read on the App's loop only
  std::weak_ptr<ClientContext> context;              // to leave the registry when the owner is gone
};

struct Outcome {
  CloudError error;                          // code None: the operation succeeded
  std::shared_ptr<const OrderedJson> value;  // read / current / new value; null = absent
  bool committed = true;                     // compare-and-set: false = conflict
  std::string text;                          // sign-in: uid; storage: download address
  bool anonymous = false;                    // sign-in
  std::string secret;                        // sign-in session secret (never logged)
  bool ok() const { return error.code == ErrorCode::None; }
  static Outcome Failure(ErrorCode code, std::string message) {
    Outcome o;
    o.error = {code, std::move(message)};
    return o;
  }
};

struct Operation {
  OpKind kind = OpKind::Read;
  int instance = -1;  // index into the instance configuration
  KeyPath path;
  OrderedJson value;                     // Set, CompareAndSet (new), Increment (delta), Update, Seed
  std::optional<OrderedJson> expected;   // CompareAndSet: expected value; none = expected absent
  std::string text;                      // SetRaw JSON, games token, session uid/secret, message
  std::string secret;                    // BindSession
  platform::data::Bytes bytes;           // PutObject
  std::shared_ptr<SessionLink> session;  // null: an operator operation (no rules, no mailbox)
  std::shared_ptr<ListenerState> listener;
  // Runs on the session's App loop, or on the backend thread for operator operations.
  std::function<void(Outcome)> answer;
};

struct PendingPost {
  std::shared_ptr<Mailbox> mailbox;
  std::function<void()> fn;
};

}  // namespace platform::cloud
