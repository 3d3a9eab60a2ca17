#include "server/BackendGateway.h"

#include <future>

namespace platform::server {

using platform::cloud::Mailbox;
using platform::cloud::SessionLink;

BackendGateway::BackendGateway(std::shared_ptr<platform::cloud::EmbeddedBackend> backend)
    : backend_(std::move(backend)) {}

std::optional<platform::cloud::Account> BackendGateway::AccountOf(std::string_view token) const {
  const size_t dot = token.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return backend_->ValidateSession(token.substr(0, dot), token.substr(dot + 1));
}

std::shared_ptr<SessionLink> BackendGateway::SessionWithPoster(std::string_view uid, std::string secret,
                                                               Mailbox::Poster post) const {
  auto s = std::make_shared<SessionLink>(++nextSession_, std::make_shared<Mailbox>(std::move(post)));
  s->SetUid(std::string(uid));
  s->secret = std::move(secret);
  return s;
}

std::shared_ptr<SessionLink> BackendGateway::SessionFor(std::string_view token) const {
  std::string uid, secret;
  if (!token.empty()) {
    if (!AccountOf(token)) return nullptr;
    const size_t dot = token.find('.');
    uid = std::string(token.substr(0, dot));
    secret = std::string(token.substr(dot + 1));
  }
  return SessionWithPoster(uid, std::move(secret), [](std::function<void()> fn) { fn(); });
}

platform::cloud::Outcome BackendGateway::Run(platform::cloud::Operation op) const {
  std::promise<platform::cloud::Outcome> promise;
  auto future = promise.get_future();
  op.answer = [&promise](platform::cloud::Outcome o) { promise.set_value(std::move(o)); };
  backend_->Submit(std::move(op));
  return future.get();
}

}  // namespace platform::server
