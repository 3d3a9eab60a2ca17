#pragma once
// An App's connection to the backend (a per-App service). Attach before the game uses the
// database, sign-in or storage:
//
//   auto backend = EmbeddedBackend::Start({.folder = dataDir / "backend"});
//   Cloud::Attach(app, *backend);           // several Apps may share one backend
//
// Answers and listener deliveries then arrive on the App's loop.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/cloud/ClientContext.h"
#include "platform/cloud/EmbeddedBackend.h"  // the default backend
#include "platform/core/ServiceRegistry.h"

namespace platform {
class App;
}

namespace platform::cloud {

class Cloud : public platform::Service {
 public:
  // Connects `app` to `backend`, replacing an earlier connection of the App.
  static Cloud& Attach(App& app, std::shared_ptr<Backend> backend);
  static Cloud* Of(App& app);
  // The current App's connection; null when none is attached.
  static Cloud* Current();

  Cloud(App& app, std::shared_ptr<Backend> backend);
  ~Cloud() override;

  Backend& backend() const { return context_->backend(); }
  const std::shared_ptr<ClientContext>& context() const { return context_; }
  // The web time endpoint (GET answers "MM/dd/yyyy HH:mm:ss").
  std::string timeUrl() const { return backend().timeUrl(); }

 private:
  App& app_;
  std::shared_ptr<ClientContext> context_;
  uint64_t releaseHook_ = 0, lockstepHook_ = 0;
};

}  // namespace platform::cloud
