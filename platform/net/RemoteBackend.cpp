/*
 * Carries out cloud operations as HTTP requests on one worker thread. Submit queues an operation;
 * WorkerLoop takes them in order, Execute picks the method for the kind, and the outcome goes back
 * through the session's mailbox, or straight from the worker when there is no session. `client_`
 * and `streams_` are used without a lock because they stay with the worker until the destructor
 * has joined it. `mutex_` guards the queue and `stopping_`, and ValidateSession has its own client
 * and mutex as it runs outside the queue.
 */
#include "platform/net/RemoteBackend.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

#include "platform/cloud/BackendHooks.h"
#include "platform/cloud/Mailbox.h"
#include "platform/cloud/SessionLink.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/SimDevice.h"
#include "platform/net/ListenerStream.h"
#include "platform/net/RestWire.h"

namespace platform::net {

using platform::cloud::ErrorCode;
using platform::cloud::OpKind;
using platform::cloud::OrderedJson;
using platform::cloud::Outcome;
using platform::data::Error;

namespace {

std::shared_ptr<const OrderedJson> ValueOf(const std::string& body) {
  auto parsed = OrderedJson::parse(body, nullptr, false);
  if (parsed.is_discarded() || parsed.is_null()) return nullptr;
  return std::make_shared<const OrderedJson>(std::move(parsed));
}

// The replace handler puts a substitute for bytes that are not UTF-8, where the default would
// throw.
std::string Dump(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

HttpEndpoint EndpointOf(const RemoteOptions& o) {
  HttpEndpoint endpoint(o.address, o.tls, o.caFile, o.timeoutSeconds);
  endpoint.SetAddresses(o.cluster);
  return endpoint;
}

}  // namespace

platform::data::Result<std::shared_ptr<RemoteBackend>> RemoteBackend::Connect(RemoteOptions options) {
  HttpEndpoint endpoint = EndpointOf(options);
  HttpReply reply;
  // The first server of the cluster that answers; it goes first from then on.
  for (size_t i = 0; i < std::max<size_t>(1, options.cluster.size()); ++i) {
    auto client = endpoint.NewClient(options.timeoutSeconds);
    reply = endpoint.Send(*client, "GET", "/.info", {}, {});
    // An error status is an answer too and ends the search. When none of three servers answers,
    // the index goes 0, 1, 2 and back to 0.
    if (reply.status != 0 || !endpoint.MoveOn(endpoint.index())) break;
  }
  // If B of A, B, C answered, the index is 1 and the list becomes B, C, A, so the endpoint the
  // constructor builds from it starts at B.
  if (!options.cluster.empty()) std::rotate(options.cluster.begin(), options.cluster.begin() + endpoint.index(), options.cluster.end());
  if (reply.status == 0 && options.fallbackInstances) {
    Log::Warning("backend: the server at " + endpoint.baseUrl() + " cannot be reached yet (" + reply.failure +
                 "); starting offline");
    auto config = *options.fallbackInstances;
    return std::make_shared<RemoteBackend>(std::move(options), std::move(config));
  }
  if (reply.status != 200)
    return Error{"cannot reach the server at " + endpoint.baseUrl() + ": " +
                 (reply.status ? "status " + std::to_string(reply.status) : reply.failure)};
  auto info = OrderedJson::parse(reply.body, nullptr, false);
  if (!info.is_object() || !info.contains("instances")) return Error{"the server's /.info is not ours"};
  auto config = platform::cloud::InstanceConfig::Parse(Dump(info));
  if (!config.ok()) return Error{"the server's instances: " + config.error()};
  return std::make_shared<RemoteBackend>(std::move(options), std::move(*config));
}

RemoteBackend::RemoteBackend(RemoteOptions options, platform::cloud::InstanceConfig instances)
    : options_(std::move(options)),
      config_(std::move(instances)),
      endpoint_(EndpointOf(options_)),
      client_(endpoint_.NewClient(options_.timeoutSeconds)),
      validateClient_(endpoint_.NewClient(options_.timeoutSeconds)) {
  worker_ = std::thread([this] { WorkerLoop(); });
}

RemoteBackend::~RemoteBackend() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker empties the queue before it returns, so the join may wait for requests still to be
  // sent.
  worker_.join();
  // All are told to stop first, since clear() joins the threads one after the other and would
  // otherwise wait out each stop in turn.
  for (auto& [id, entry] : streams_) entry.second->Stop();
  streams_.clear();
}

std::shared_ptr<platform::cloud::SessionLink> RemoteBackend::OpenSession(App& app) {
  std::lock_guard lock(mutex_);
  auto hooks = std::make_shared<const platform::cloud::BackendHooks>();
  return std::make_shared<platform::cloud::SessionLink>(
      ++nextSession_, std::make_shared<platform::cloud::Mailbox>(app, std::move(hooks)));
}

void RemoteBackend::Submit(Operation op) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(op));
  wake_.notify_one();
}

std::optional<platform::cloud::Account> RemoteBackend::ValidateSession(std::string_view uid,
                                                                       std::string_view secret) const {
  if (uid.empty() || secret.empty()) return std::nullopt;
  // Held for the whole request, as a client serves one thread at a time; concurrent checks wait in
  // line.
  std::lock_guard lock(validateMutex_);
  const std::string token = std::string(uid) + "." + std::string(secret);
  const HttpReply reply = endpoint_.Send(*validateClient_, "GET", "/.auth/session", {}, token);
  if (reply.status != 200) return std::nullopt;
  auto doc = OrderedJson::parse(reply.body, nullptr, false);
  if (!doc.is_object() || doc.value("uid", std::string()) != uid) return std::nullopt;
  return platform::cloud::Account{std::string(uid), doc.value("anonymous", true), {}, {}};
}

void RemoteBackend::WorkerLoop() {
  for (;;) {
    Operation op;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      op = std::move(queue_.front());
      queue_.pop_front();
    }
    Outcome out;
    try {
      Execute(op, out);
    } catch (const std::exception& e) {
      // Also catches a JSON field of the wrong type, for which value() throws, so one bad answer
      // does not end the worker thread.
      out = Outcome::Failure(ErrorCode::Failed, std::string("internal error: ") + e.what());
    }
    if (!op.answer) continue;
    if (!op.session) {
      op.answer(std::move(out));
      continue;
    }
    op.session->mailbox()->Enqueue([answer = std::move(op.answer), o = std::move(out)]() mutable {
      answer(std::move(o));
    });
  }
}

HttpReply RemoteBackend::Call(const std::string& method, const std::string& target, const std::string& body,
                              const Operation& op, const std::string& ifMatch, const std::string& contentType) {
  const std::string token = op.session ? op.session->token() : std::string();
  const size_t at = endpoint_.index();
  HttpReply reply = endpoint_.Send(*client_, method, target, body, token, ifMatch, contentType);
  // No answer: the next calls go to the next server; this one again only when it never left
  // (an answer lost after sending may belong to a write that was carried out).
  if (reply.status == 0 && endpoint_.MoveOn(at)) {
    client_ = endpoint_.NewClient(options_.timeoutSeconds);
    if (reply.unsent) reply = endpoint_.Send(*client_, method, target, body, token, ifMatch, contentType);
  }
  return reply;
}

namespace {

// The outcome of a reply that is not a success; None when it is one.
// Tells the App of `op` whether the server can be reached, as its device's network (on its loop).
void TellReachable(const platform::cloud::Operation& op, bool reachable) {
  if (!op.session) return;
  op.session->mailbox()->Enqueue([reachable] {
    using platform::device::Reachability;
    if (App* app = App::CurrentOrNull())
      platform::device::SimDevice::Of(*app).SetReachability(reachable ? Reachability::ViaLAN : Reachability::NotReachable);
  });
}

// Maps a reply to an outcome: no answer is Unavailable, an error status gets its code and message
// from RestWire, and a success gives the default Outcome, whose ok() callers test before they read
// the body.
Outcome FailureOf(const HttpReply& r) {
  if (r.status == 0) return Outcome::Failure(ErrorCode::Unavailable, "the server cannot be reached: " + r.failure);
  const ErrorCode code = RestWire::CodeOf(r.status);
  if (code == ErrorCode::None) return {};
  return Outcome::Failure(code, RestWire::ErrorMessage(r.body));
}

}  // namespace

void RemoteBackend::Execute(Operation& op, Outcome& out) {
  switch (op.kind) {
    case OpKind::SignInAnonymous:
    case OpKind::SignInGames:
    case OpKind::SignOut:
    case OpKind::BindSession: ExecuteAuth(op, out); return;
    case OpKind::CheckSession: CheckSession(op, out); return;
    case OpKind::ResumeSession:
      out = Outcome::Failure(ErrorCode::PermissionDenied, "a server resumes no session without its secret");
      return;
    case OpKind::RoomTicket: IssueRoomTicket(op, out); return;
    case OpKind::PutObject:
    case OpKind::ObjectUrl: ExecuteStorage(op, out); return;
    case OpKind::AddListener: AddListener(op); return;
    case OpKind::RemoveListener: RemoveListeners(op.listener ? op.listener->id : 0, 0); return;
    case OpKind::CloseSession: RemoveListeners(0, op.session ? op.session->id() : 0); return;
    case OpKind::ListenerError:
    case OpKind::Seed:
      out = Outcome::Failure(ErrorCode::PermissionDenied, "operator operations run on the server");
      return;
    // ExecuteDatabase does nothing for a kind it does not know and leaves `out` as it came.
    default: ExecuteDatabase(op, out); return;
  }
}

std::string RemoteBackend::DatabaseTarget(const Operation& op) const {
  return RestWire::DatabaseTarget(config_.instances()[op.instance].address, op.path.text());
}

void RemoteBackend::ExecuteDatabase(Operation& op, Outcome& out) {
  const std::string target = DatabaseTarget(op);
  HttpReply r;
  switch (op.kind) {
    case OpKind::Read: r = Call("GET", target, {}, op); break;
    case OpKind::Set: r = Call("PUT", target, Dump(op.value), op); break;
    case OpKind::SetRaw: r = Call("PUT", target, op.text, op); break;
    case OpKind::Update: r = Call("PATCH", target, Dump(op.value), op); break;
    case OpKind::Increment: r = Call("POST", target + "?op=increment", Dump(op.value), op); break;
    case OpKind::CompareAndSet:
      // Binds the write to the value the caller saw: its tag goes out as If-Match, and a missing
      // expected value is tagged as JSON null.
      r = Call("PUT", target, Dump(op.value), op, RestWire::ETagOf(op.expected ? *op.expected : OrderedJson()));
      // 412 says the value there was another one. That is an ordinary result, not a failure: the
      // caller gets the value from the reply and `committed` false.
      if (r.status == 412) {
        out.committed = false;
        out.value = ValueOf(r.body);
        return;
      }
      break;
    default: return;
  }
  out = FailureOf(r);
  if (out.ok()) out.value = ValueOf(r.body);
}

HttpReply RemoteBackend::SignInCall(const Operation& op, const std::string& target, const std::string& body) {
  constexpr double kFirstWait = 1, kLongestWait = 30;
  bool told = false;
  // Waits 1, 2, 4, 8, 16 and then 30 seconds, as 32 is cut to 30. An error status ends the loop as
  // a success does. Meanwhile the worker carries out nothing else, so operations queued behind a
  // sign-in run after it.
  for (double wait = kFirstWait;; wait = std::min(wait * 2, kLongestWait)) {
    HttpReply r = Call("POST", target, body, op);
    if (r.status != 0) {
      if (told) TellReachable(op, true);
      return r;
    }
    if (!told) {
      Log::Warning("sign-in: the server cannot be reached (" + r.failure + "); trying again");
      TellReachable(op, false);
      told = true;
    }
    std::unique_lock lock(mutex_);
    // Submit signals wake_ as well; the condition looks at stopping_ alone, so a new operation
    // does not cut the wait short. The lock is given up during the wait, so Submit is not blocked.
    if (wake_.wait_for(lock, std::chrono::duration<double>(wait), [this] { return stopping_; })) return r;
  }
}

void RemoteBackend::ExecuteAuth(Operation& op, Outcome& out) {
  platform::cloud::SessionLink& s = *op.session;
  if (op.kind == OpKind::BindSession) {
    // No request is made here; whether the server accepts the pair shows with a later call.
    s.SetUid(op.text);
    s.SetToken(op.text + "." + op.secret);
    return;
  }
  if (op.kind == OpKind::SignOut) {
    // Sent before the token is cleared, as Call takes it from the session. The reply is not looked
    // at: the session is signed out here even when the server cannot be reached.
    Call("POST", "/.auth/signout", "{}", op);
    s.SetUid({});
    s.SetToken({});
    return;
  }
  const bool anonymous = op.kind == OpKind::SignInAnonymous;
  const HttpReply r = SignInCall(op, anonymous ? "/.auth/anonymous" : "/.auth/games",
                                 anonymous ? "{}" : Dump(OrderedJson{{"token", op.text}}));
  out = FailureOf(r);
  if (!out.ok()) return;
  auto doc = OrderedJson::parse(r.body, nullptr, false);
  const std::string uid = doc.is_object() ? doc.value("uid", std::string()) : std::string();
  const std::string token = doc.is_object() ? doc.value("token", std::string()) : std::string();
  const size_t dot = token.find('.');
  // A token is the uid, a dot and the secret: `u1.abc` for `u1` gives the secret `abc`. The split
  // is at the first dot, so a uid with a dot in it is refused.
  if (uid.empty() || dot == std::string::npos || token.substr(0, dot) != uid) {
    out = Outcome::Failure(ErrorCode::Failed, "the server's sign-in answer is malformed");
    return;
  }
  s.SetUid(uid);
  // Set before the answer goes out, so operations already queued behind this one carry the token.
  s.SetToken(token);
  out.text = uid;
  out.anonymous = doc.value("anonymous", anonymous);
  out.secret = token.substr(dot + 1);
}

void RemoteBackend::CheckSession(Operation& op, Outcome& out) {
  // The pair to check comes from the operation; the session's own token is neither used nor
  // changed.
  const std::string token = op.text + "." + op.secret;
  const HttpReply r = endpoint_.Send(*client_, "GET", "/.auth/session", {}, token);
  out = FailureOf(r);
  if (!out.ok()) return;
  auto doc = OrderedJson::parse(r.body, nullptr, false);
  if (!doc.is_object() || doc.value("uid", std::string()) != op.text) {
    out = Outcome::Failure(ErrorCode::Failed, "the server's session answer is malformed");
    return;
  }
  out.text = op.text;
  out.anonymous = doc.value("anonymous", true);
}

void RemoteBackend::RequestRoomTicket(std::string token, std::function<void(std::string)> done) {
  Operation op;
  // No session is set, so `done` runs on the worker thread and holds up the queue until it
  // returns; a failure reaches it as an empty string.
  op.kind = OpKind::RoomTicket;
  op.text = std::move(token);
  op.answer = [done = std::move(done)](Outcome o) { done(o.ok() ? o.text : std::string()); };
  Submit(std::move(op));
}

void RemoteBackend::IssueRoomTicket(Operation& op, Outcome& out) {
  const HttpReply r = endpoint_.Send(*client_, "POST", "/.auth/room-ticket", "{}", op.text);
  out = FailureOf(r);
  if (!out.ok()) return;
  auto doc = OrderedJson::parse(r.body, nullptr, false);
  out.text = doc.is_object() ? doc.value("ticket", std::string()) : std::string();
}

void RemoteBackend::ExecuteStorage(Operation& op, Outcome& out) {
  // Encoded here because NewClient turns the client's own encoding off.
  const std::string target = RestWire::EncodePath(op.path.text());
  if (op.kind == OpKind::PutObject) {
    out = FailureOf(Call("PUT", "/.storage/" + target,
                         std::string(op.bytes.begin(), op.bytes.end()), op, {}, "application/octet-stream"));
    return;
  }
  const HttpReply r = Call("GET", "/.storage-url/" + target, {}, op);
  out = FailureOf(r);
  if (!out.ok()) return;
  auto doc = OrderedJson::parse(r.body, nullptr, false);
  out.text = doc.is_object() ? doc.value("url", std::string()) : std::string();
}

void RemoteBackend::AddListener(Operation& op) {
  // The listener may have been removed while this operation waited in the queue.
  if (!op.listener || !op.listener->active.load() || !op.session) return;
  // The stream keeps this token for its life; a later sign-in does not reach it.
  auto stream = std::make_unique<ListenerStream>(endpoint_, DatabaseTarget(op), op.session->token(),
                                                 std::string(op.path.Key()), op.listener, op.session->mailbox());
  // Holds the worker, so a write queued after the listener is sent once the server knows of it.
  // After a timeout the stream is kept all the same and goes on trying.
  stream->WaitRegistered(options_.timeoutSeconds);
  streams_[op.listener->id] = {op.session->id(), std::move(stream)};
}

void RemoteBackend::RemoveListeners(uint64_t listenerId, uint64_t session) {
  for (auto it = streams_.begin(); it != streams_.end();) {
    // Erasing runs the stream's destructor, which stops and joins its thread, so that stream puts
    // nothing more in the mailbox. CloseSession passes 0 as the listener, which relies on no
    // listener having that id.
    if (it->first == listenerId || (session && it->second.first == session)) it = streams_.erase(it);
    else ++it;
  }
}

}  // namespace platform::net
