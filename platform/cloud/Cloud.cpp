/*
 * Ties an App to a backend for as long as the service lives. The constructor opens a session and
 * has a frame hook release its mailbox in the network phase; the destructor undoes both. With a
 * lockstep backend a second hook waits in the input phase until the backend is idle.
 */
#include "platform/cloud/Cloud.h"

#include "platform/core/App.h"
#include "platform/device/GamesSigningKey.h"

namespace platform::cloud {

Cloud& Cloud::Attach(App& app, std::shared_ptr<Backend> backend) {
  device::GamesSigningKey::Set(app, backend->gamesServiceKey());
  return app.services().Set(std::make_unique<Cloud>(app, std::move(backend)));
}

Cloud* Cloud::Of(App& app) { return app.services().Get<Cloud>(); }

Cloud* Cloud::Current() {
  App* app = App::CurrentOrNull();
  return app ? Of(*app) : nullptr;
}

Cloud::Cloud(App& app, std::shared_ptr<Backend> backend) : app_(app) {
  auto session = backend->OpenSession(app);
  context_ = std::make_shared<ClientContext>(std::move(backend), std::move(session));
  releaseHook_ = app.AddFrameHook(FramePhase::Network,
                                  [mailbox = context_->session()->mailbox()] { mailbox->ReleaseDue(); });
  if (context_->backend().lockstep())
    lockstepHook_ = app.AddFrameHook(FramePhase::Input, [this] { context_->backend().WaitIdle(); });
}

Cloud::~Cloud() {
  // Hooks go first, since the lockstep one holds this object; then the mailbox closes, and the end
  // of the session is submitted last.
  app_.RemoveFrameHook(releaseHook_);
  if (lockstepHook_) app_.RemoveFrameHook(lockstepHook_);
  context_->session()->mailbox()->Close();
  Operation op;
  op.kind = OpKind::CloseSession;
  op.session = context_->session();
  context_->backend().Submit(std::move(op));
}

}  // namespace platform::cloud
