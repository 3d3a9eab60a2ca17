#pragma once
// What the client API (Cloud, Database, Auth, Storage) needs of a backend: the instance list,
// sessions, and a queue of operations whose answers and listener deliveries arrive through each
// session's mailbox. EmbeddedBackend runs them in this process; RemoteBackend sends them to a
// brisora-server. Submit is thread-safe and never blocks on the backend's work.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/Account.h"
#include "platform/cloud/InstanceConfig.h"
#include "platform/cloud/Operation.h"

namespace platform {
class App;
}

namespace platform::cloud {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual const InstanceConfig& instances() const = 0;
  virtual std::shared_ptr<SessionLink> OpenSession(App& app) = 0;
  virtual void Submit(Operation op) = 0;
  // Whether a kept sign-in (uid and session secret) still names an account.
  virtual std::optional<Account> ValidateSession(std::string_view uid, std::string_view secret) const = 0;
  // True when ValidateSession is a round trip to elsewhere: a kept sign-in is then checked by a
  // CheckSession operation (text uid, secret) instead, which never holds the App's loop.
  virtual bool checksSessionsRemotely() const { return false; }
  // The time endpoint (GET answers "MM/dd/yyyy HH:mm:ss"), or "".
  virtual std::string timeUrl() const = 0;
  // What the simulated games service signs its tokens with; "" when unknown here.
  virtual const std::string& gamesServiceKey() const = 0;
  // Tests: every frame of an attached App first waits for the backend (see BackendOptions).
  virtual bool lockstep() const { return false; }
  virtual void WaitIdle() {}
};

}  // namespace platform::cloud
