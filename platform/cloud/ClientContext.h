#pragma once
// What a client object (database, reference, listener, storage reference) needs to reach the
// backend for its App: the backend (embedded or remote) and the App's session.

#include <functional>
#include <memory>
#include <utility>

#include "platform/cloud/Backend.h"
#include "platform/cloud/Task.h"

namespace platform::cloud {

class ClientContext {
 public:
  ClientContext(std::shared_ptr<Backend> backend, std::shared_ptr<SessionLink> session)
      : backend_(std::move(backend)), session_(std::move(session)) {}

  Backend& backend() const { return *backend_; }
  const std::shared_ptr<SessionLink>& session() const { return session_; }

  // Queues `op` for this App; `convert` turns a successful outcome into the task's value.
  template <class T, class Convert>
  Task<T> Run(Operation op, Convert convert) const {
    auto [task, state] = Task<T>::Make();
    op.session = session_;
    op.answer = [state = state, convert = std::move(convert)](Outcome o) {
      if (!o.ok()) state->Fail(std::move(o.error));
      else state->Complete(convert(o));
    };
    backend_->Submit(std::move(op));
    return task;
  }
  Task<> Run(Operation op) const {
    return Run<void>(std::move(op), [](const Outcome&) { return std::monostate{}; });
  }

  // A task that fails on a later frame, like the backend's own refusals.
  template <class T>
  Task<T> FailLater(ErrorCode code, std::string message) const {
    auto [task, state] = Task<T>::Make();
    session_->mailbox()->Enqueue([state = state, e = CloudError{code, std::move(message)}] {
      state->Fail(e);
    });
    return task;
  }

 private:
  std::shared_ptr<Backend> backend_;
  std::shared_ptr<SessionLink> session_;
};

}  // namespace platform::cloud
