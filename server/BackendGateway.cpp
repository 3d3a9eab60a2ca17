/*
 * Turns tokens and room tickets into backend sessions and runs operations for threads that can
 * block. Tickets come from memory until ShareTickets installs a shared store; from then on
 * IssueTicket uses that store and CheckHello resolves each Hello on the queue's thread. Sessions
 * are all built in SessionWithPoster, which numbers them.
 */
#include "server/BackendGateway.h"

#include "platform/cloud/AnswerWaiter.h"

namespace platform::server {

using platform::cloud::Mailbox;
using platform::cloud::SessionLink;

BackendGateway::BackendGateway(std::shared_ptr<platform::cloud::EmbeddedBackend> backend)
    : backend_(std::move(backend)) {}

std::optional<platform::cloud::Account> BackendGateway::AccountOf(std::string_view token, bool askStore) const {
  // Splits at the first dot, so "u1.ab.c" has account "u1" and secret "ab.c"; without a dot the
  // token names nobody.
  const size_t dot = token.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return askStore ? backend_->ValidateSession(token.substr(0, dot), token.substr(dot + 1))
                  : backend_->KnownSession(token.substr(0, dot), token.substr(dot + 1));
}

// The queue exists exactly when shared_ does, which CheckHello relies on. No lock guards either
// pointer, so set them before other threads issue or check tickets.
void BackendGateway::ShareTickets(std::unique_ptr<SharedRoomTickets> tickets) {
  shared_ = std::move(tickets);
  checks_ = shared_ ? std::make_unique<CallQueue>() : nullptr;
}

std::string BackendGateway::IssueTicket(const std::string& token) const {
  if (!shared_) return tickets_.Issue(token);
  const size_t dot = token.find('.');
  if (dot == std::string::npos) return {};
  return shared_->Issue(token.substr(0, dot), backend_->StoredFormOf(std::string_view(token).substr(dot + 1)));
}

void BackendGateway::CheckHello(std::string token, HelloChecked done) const {
  if (!checks_) return done(nullptr, "no shared store");
  checks_->Post([this, token = std::move(token), done = std::move(done)] {
    // A ticket must redeem to an account or the Hello is refused; a session token that names no
    // account gives null with an empty refusal, which the callback reads as a guest.
    if (!RoomTickets::IsTicket(token)) return done(SessionFor(token), {});
    const std::string uid = shared_->Redeem(token);
    if (uid.empty()) return done(nullptr, "unknown or used room ticket");
    done(SessionWithPoster(uid, {}, [](std::function<void()> fn) { fn(); }), {});
  });
}

std::shared_ptr<SessionLink> BackendGateway::SessionWithPoster(std::string_view uid, std::string secret,
                                                               Mailbox::Poster post) const {
  // The counter starts at 2^40 and is raised first, so the first id here is 2^40 + 1.
  auto s = std::make_shared<SessionLink>(++nextSession_, std::make_shared<Mailbox>(std::move(post)));
  s->SetUid(std::string(uid));
  s->secret = std::move(secret);
  return s;
}

std::shared_ptr<SessionLink> BackendGateway::SessionFor(std::string_view token, bool askStore) const {
  std::string uid, secret;
  // An empty token skips the look-up and yields a session with an empty uid; null is kept for a
  // token that names no account.
  if (!token.empty()) {
    if (!AccountOf(token, askStore)) return nullptr;
    const size_t dot = token.find('.');
    uid = std::string(token.substr(0, dot));
    secret = std::string(token.substr(dot + 1));
  }
  return SessionWithPoster(uid, std::move(secret), [](std::function<void()> fn) { fn(); });
}

// Calling this on the backend thread would block the very thread that has to deliver the answer.
platform::cloud::Outcome BackendGateway::Run(platform::cloud::Operation op) const {
  auto waiter = platform::cloud::AnswerWaiter::Make();
  op.answer = [waiter](platform::cloud::Outcome o) { waiter->Set(std::move(o)); };
  const auto session = op.session;  // let go here rather than on the backend thread
  backend_->Submit(std::move(op));
  return waiter->Wait();
}

}  // namespace platform::server
