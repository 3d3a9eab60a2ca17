/*
 * Turns REST requests into backend operations and their outcomes into statuses and bodies. Handle
 * picks a family by path; a database call goes through ParsePlace, a session found from the token,
 * and the gateway. Listen instead reserves a place under the owner's limit, tests the rights with
 * one read, and has StartStream join the stream to a channel shared by streams on the same place.
 * A stream that opened must end in EndStream, which gives its place back and drops the channel
 * with its last stream. streamsMutex_ guards the counts, the channels and the stream list.
 */
#include "server/RestService.h"

#include <future>

#include "platform/cloud/AccountRegistry.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/data/Json.h"
#include "platform/net/RestWire.h"
#include "server/StreamChannel.h"

namespace platform::server {

using platform::cloud::ErrorCode;
using platform::cloud::KeyPath;
using platform::cloud::OpKind;
using platform::cloud::Operation;
using platform::cloud::OrderedJson;
using platform::cloud::Outcome;
using platform::cloud::SessionLink;
using platform::net::RestWire;

namespace {

constexpr std::string_view kJsonSuffix = ".json";

// Compact text. Bytes that are not valid UTF-8 become the replacement character, where the default
// handler would throw.
std::string Dump(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

RestAnswer Error(int status, std::string_view message) {
  return RestAnswer{status, RestWire::ErrorBody(message), "application/json", {}};
}

RestAnswer FromOutcome(const Outcome& o) {
  return Error(RestWire::StatusOf(o.error.code), o.error.message);
}

// The tag is made from the very text sent, so equal texts give equal tags, which CompareAndSet
// relies on. A null pointer, meaning no value, is sent as JSON null.
RestAnswer ValueAnswer(const std::shared_ptr<const OrderedJson>& value) {
  std::string text = Dump(value ? *value : OrderedJson());
  std::string tag = RestWire::ETagOfText(text);
  return RestAnswer{200, std::move(text), "application/json", std::move(tag)};
}

RestAnswer Unauthorised() { return Error(401, "the token names no session; sign in again"); }

}  // namespace

RestService::RestService(std::shared_ptr<platform::cloud::EmbeddedBackend> backend)
    : gateway_(backend), objects_(backend->objects()) {}

// The wait comes first: a stream whose opening read finishes meanwhile is then already in streams_
// when CloseStreams walks it.
RestService::~RestService() {
  gateway_.backend().WaitIdle();  // no stream opening under way calls back into this
  CloseStreams();
}

// The reserved prefixes are tried before the database. /.info or /.time with a method other than
// GET falls through to Database and gets its 404, as neither ends in .json.
RestAnswer RestService::Handle(const RestRequest& request) {
  const std::string& p = request.path;
  if (p.starts_with("/.auth/")) return Auth(request);
  if (p.starts_with("/.storage/")) return Storage(request, false);
  if (p.starts_with("/.storage-url/")) return Storage(request, true);
  if (p == "/.info" && request.method == "GET") return Info();
  if (p == "/.time" && request.method == "GET")
    return RestAnswer{200, gateway_.backend().clock().NowText(), "text/plain", {}};
  return Database(request);
}

// Splits a path into an instance and a key path; error is set only when the result is false. For
// "/main/rooms/a.json" the instance address is "main" and the keys are "rooms/a".
bool RestService::ParsePlace(const std::string& path, Place& place, RestAnswer& error) const {
  if (path.size() < 2 || path[0] != '/' || !path.ends_with(kJsonSuffix)) {
    error = Error(404, "a database place is /<instance>/<path>.json");
    return false;
  }
  // The length cannot go below zero: a path that starts with '/' and ends in ".json" has at least
  // six characters. "/.json" itself leaves an empty rest, which has no slash and gets the 404
  // below.
  const std::string_view rest = std::string_view(path).substr(1, path.size() - 1 - kJsonSuffix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos) {
    error = Error(404, "a database place is /<instance>/<path>.json");
    return false;
  }
  place.instance = gateway_.backend().instances().IndexOfAddress(rest.substr(0, slash));
  if (place.instance < 0) {
    error = Error(404, "no database instance \"" + std::string(rest.substr(0, slash)) + "\"");
    return false;
  }
  std::string_view keys = rest.substr(slash + 1);
  if (!keys.empty() && keys.back() == '/') keys.remove_suffix(1);  // "/<instance>/.json" is the root
  auto parsed = KeyPath::Parse(keys);
  if (!parsed.ok()) {
    error = Error(400, parsed.error());
    return false;
  }
  place.path = std::move(*parsed);
  return true;
}

Outcome RestService::RunOn(OpKind kind, const Place& place, const std::shared_ptr<SessionLink>& session,
                           OrderedJson value) {
  Operation op;
  op.kind = kind;
  op.instance = place.instance;
  op.path = place.path;
  op.value = std::move(value);
  op.session = session;
  return gateway_.Run(std::move(op));
}

// The place is checked before the token, so an unknown instance answers 404 whatever the token is.
RestAnswer RestService::Database(const RestRequest& request) {
  Place place;
  RestAnswer error;
  if (!ParsePlace(request.path, place, error)) return error;
  auto session = gateway_.SessionFor(request.token);
  if (!session) return Unauthorised();
  if (request.method == "GET") {
    const Outcome o = RunOn(OpKind::Read, place, session);
    return o.ok() ? ValueAnswer(o.value) : FromOutcome(o);
  }
  if (request.method == "DELETE") {
    // Deleting is setting null, and the answer is the null now there, with its tag.
    const Outcome o = RunOn(OpKind::Set, place, session, nullptr);
    return o.ok() ? ValueAnswer(nullptr) : FromOutcome(o);
  }
  if (request.method == "PUT" || request.method == "PATCH" || request.method == "POST")
    return Write(request, place, session);
  return Error(405, "methods: GET PUT PATCH POST DELETE");
}

RestAnswer RestService::Write(const RestRequest& request, const Place& place,
                              const std::shared_ptr<SessionLink>& session) {
  auto parsed = platform::data::JsonParse(request.body);
  if (!parsed.ok()) return Error(400, "bad JSON: " + parsed.error());
  OrderedJson value = std::move(*parsed);
  if (request.method == "PUT") {
    if (!request.ifMatch.empty()) return CompareAndSet(request, place, session, value);
    // The value is copied into the operation, not moved, because the answer echoes it afterwards.
    // The increment and the push below can move theirs: their answers do not use it.
    const Outcome o = RunOn(OpKind::Set, place, session, value);
    return o.ok() ? ValueAnswer(std::make_shared<const OrderedJson>(std::move(value))) : FromOutcome(o);
  }
  if (request.method == "PATCH") {
    if (!value.is_object()) return Error(400, "PATCH takes an object of relative paths to values");
    const Outcome o = RunOn(OpKind::Update, place, session, value);
    return o.ok() ? ValueAnswer(std::make_shared<const OrderedJson>(std::move(value))) : FromOutcome(o);
  }
  // Without op the POST is a push; an op other than increment is refused rather than taken for a
  // push.
  auto op = request.query.find("op");
  if (op != request.query.end() && op->second == "increment") {
    const Outcome o = RunOn(OpKind::Increment, place, session, std::move(value));
    return o.ok() ? ValueAnswer(o.value) : FromOutcome(o);
  }
  if (op != request.query.end()) return Error(400, "POST knows op=increment only");
  // A push: the value under a new child key.
  const std::string key = "-" + platform::cloud::AccountRegistry::NewId(19);
  const Outcome o = RunOn(OpKind::Set, Place{place.instance, place.path.Child(key)}, session, std::move(value));
  // The client learns the new key from this answer, as {"name": "-..."}; the value is not echoed.
  return o.ok() ? RestAnswer{200, Dump(OrderedJson{{"name", key}}), "application/json", {}} : FromOutcome(o);
}

// A PUT that takes effect only if the place still holds the value its If-Match tag was made from.
RestAnswer RestService::CompareAndSet(const RestRequest& request, const Place& place,
                                      const std::shared_ptr<SessionLink>& session, const OrderedJson& value) {
  // The tag names a value; the backend compares values, so the one read is what is expected. A
  // write in between makes the backend's own comparison fail, and the answer is a conflict.
  const Outcome read = RunOn(OpKind::Read, place, session);
  if (!read.ok()) return FromOutcome(read);
  RestAnswer current = ValueAnswer(read.value);
  // The 412 carries the current value and its tag, so the client can merge and try again without
  // another GET. A place with no value has the tag of the text "null", so that tag matches an
  // empty place.
  if (current.etag != request.ifMatch) {
    current.status = 412;
    return current;
  }
  Operation op;
  op.kind = OpKind::CompareAndSet;
  op.instance = place.instance;
  op.path = place.path;
  op.value = value;
  // With no value read, expected keeps its default.
  if (read.value) op.expected = *read.value;
  op.session = session;
  const Outcome o = gateway_.Run(std::move(op));
  if (!o.ok()) return FromOutcome(o);
  RestAnswer answer = ValueAnswer(o.value);
  // An operation can succeed without committing: the backend ran it but the comparison failed.
  // That too answers 412, with the value from the outcome.
  if (!o.committed) answer.status = 412;
  return answer;
}

// The session and room-ticket calls are answered directly from the gateway and return early; the
// other three fill in one operation, which is run at the end.
RestAnswer RestService::Auth(const RestRequest& request) {
  const std::string& p = request.path;
  const bool post = request.method == "POST";
  std::shared_ptr<SessionLink> session = gateway_.SessionFor(request.token);
  if (p == "/.auth/session" && request.method == "GET") {
    // The account is asked for, not just the session, since a session may have no account behind
    // it; that case gets 401.
    auto account = gateway_.AccountOf(request.token);
    if (!account) return Unauthorised();
    return RestAnswer{200, Dump(OrderedJson{{"uid", account->uid}, {"anonymous", account->anonymous}}),
                      "application/json", {}};
  }
  if (p == "/.auth/room-ticket" && post) {
    if (!gateway_.AccountOf(request.token)) return Unauthorised();
    const std::string ticket = gateway_.IssueTicket(request.token);
    if (ticket.empty()) return Error(503, "no room ticket could be made; try again");
    return RestAnswer{200, Dump(OrderedJson{{"ticket", ticket}}), "application/json", {}};
  }
  Operation op;
  // The order of the two tests matters: TakeGuest counts as it answers, so it must not run for a
  // caller that already has an account. The count is taken before the sign-in runs, so one that
  // then fails has still used it.
  if (post && p == "/.auth/anonymous") {
    // A guest signed in already signs in as itself; anyone else makes an account.
    if (!gateway_.AccountOf(request.token) && !quotas_.TakeGuest(request.peer))
      return Error(429, "too many new guest accounts from this address: at most " +
                            std::to_string(quotas_.limits().guestsPerAddressPerMinute) + " a minute");
    op.kind = OpKind::SignInAnonymous;
  } else if (post && p == "/.auth/games") {
    auto body = platform::data::JsonParseObject(request.body);
    if (!body.ok()) return Error(400, "bad JSON: " + body.error());
    op.kind = OpKind::SignInGames;
    op.text = body->value("token", std::string());
  } else if (post && p == "/.auth/signout") {
    op.kind = OpKind::SignOut;
  } else {
    return Error(404, "sign-in: /.auth/anonymous, /.auth/games, /.auth/signout, /.auth/session, /.auth/room-ticket");
  }
  // A stale token signs in afresh rather than failing.
  if (!session) session = gateway_.SessionFor("");
  op.session = session;
  const Outcome o = gateway_.Run(std::move(op));
  if (!o.ok()) return FromOutcome(o);
  if (op.kind == OpKind::SignOut) return RestAnswer{200, "{}", "application/json", {}};
  // The token is "<uid>.<secret>". Listen takes all after the first dot as the secret, so a uid
  // must hold no dot.
  return RestAnswer{200,
                    Dump(OrderedJson{{"uid", o.text}, {"token", o.text + "." + o.secret}, {"anonymous", o.anonymous}}),
                    "application/json", {}};
}

// Serves both storage prefixes: with url false it stores or returns an object's bytes, with url
// true it gives the address to download one from.
RestAnswer RestService::Storage(const RestRequest& request, bool url) {
  const std::string prefix = url ? "/.storage-url/" : "/.storage/";
  auto path = KeyPath::Parse(std::string_view(request.path).substr(prefix.size()));
  if (!path.ok()) return Error(400, path.error());
  if (!url && request.method == "GET") {  // download addresses are open, as on the embedded form
    auto bytes = objects_.Get(*path);
    if (!bytes) return Error(404, "no object at \"" + path->text() + "\"");
    return RestAnswer{200, std::string(bytes->begin(), bytes->end()), "application/octet-stream", {}};
  }
  // A GET for the bytes has already returned, so a plain storage call can only be a PUT here, and
  // an address call only a GET.
  if (url ? request.method != "GET" : request.method != "PUT") return Error(405, "storage: PUT or GET");
  auto session = gateway_.SessionFor(request.token);
  if (!session) return Unauthorised();
  if (!url)
    if (auto past = PastStorageQuota(session->uid(), *path, request.body.size())) return *past;
  Operation op;
  // For an address the backend's outcome serves only as permission; the address itself is built
  // below from the base the client used, so it leads back the way the client came.
  op.kind = url ? OpKind::ObjectUrl : OpKind::PutObject;
  op.path = *path;
  op.session = session;
  if (!url) op.bytes.assign(request.body.begin(), request.body.end());
  const Outcome o = gateway_.Run(std::move(op));
  if (!o.ok()) return FromOutcome(o);
  if (!url) return RestAnswer{200, "{}", "application/json", {}};
  const std::string address = request.base + "/.storage/" + RestWire::EncodePath(path->text());
  return RestAnswer{200, Dump(OrderedJson{{"url", address}}), "application/json", {}};
}

// Empty when the upload fits. An object being replaced is taken off first: at a limit of 64 MiB
// with 60 stored, replacing an own object of 10 MiB by one of 13 gives 60 - 10 + 13 = 63, which
// passes.
std::optional<RestAnswer> RestService::PastStorageQuota(const std::string& uid, const platform::cloud::KeyPath& path,
                                                        size_t bytes) const {
  const size_t limit = quotas_.limits().storageBytesPerAccount;
  const auto replaced = objects_.SizeOf(path);
  // The second key names the owner, as u1 in "images/u1/face". An object under another uid is not
  // in this account's sum, so subtracting it would make the sum too small, or wrap it below zero.
  const bool own = path.keys().size() >= 2 && path.keys()[1] == uid;  // counted in what it stored
  const size_t stored = objects_.BytesOf(uid) - (own && replaced ? *replaced : 0);
  if (stored + bytes <= limit) return std::nullopt;
  return Error(413, "storage: the account's objects would pass its quota of " + std::to_string(limit) + " bytes");
}

// Needs no token. The addresses listed are the ones a client puts first in a database path, where
// ParsePlace looks them up.
RestAnswer RestService::Info() const {
  const auto& config = gateway_.backend().instances();
  OrderedJson list = OrderedJson::array();
  for (const auto& i : config.instances())
    list.push_back({{"name", i.name}, {"address", i.address}});
  return RestAnswer{200, Dump(OrderedJson{{"timeUrl", ""}, {"instances", std::move(list)}}), "application/json", {}};
}

// The blocking form. The callback may hold opened by reference because get() does not return until
// it has run. Do not call this on the backend thread: the read's answer comes on that thread, so
// the wait would never end.
std::shared_ptr<EventStream> RestService::Listen(const RestRequest& request, RestAnswer& refusal) {
  std::promise<std::pair<std::shared_ptr<EventStream>, RestAnswer>> opened;
  auto future = opened.get_future();
  Listen(request, [&opened](std::shared_ptr<EventStream> stream, RestAnswer no) {
    opened.set_value({std::move(stream), std::move(no)});
  });
  auto [stream, no] = future.get();
  refusal = std::move(no);
  return stream;
}

// Calls done once, with a stream or with a refusal and a null stream. Early refusals come on the
// caller's thread, the rest on the backend's.
void RestService::Listen(const RestRequest& request, Opened done) {
  Place place;
  RestAnswer refusal;
  if (!ParsePlace(request.path, place, refusal)) return done(nullptr, refusal);
  // No token means a signed-out listener, counted by its address; a token that names no account is
  // refused rather than treated as signed out.
  auto account = request.token.empty() ? std::optional<platform::cloud::Account>() : gateway_.AccountOf(request.token);
  if (!request.token.empty() && !account) return done(nullptr, Unauthorised());
  // The leading word keeps a uid and an address with the same text from sharing a count.
  const std::string owner = account ? "user " + account->uid : "address " + request.peer;
  // The place is taken before the read, so streams still opening count towards the limits. From
  // here on, each way out must give it back.
  if (!ReserveStream(owner, refusal)) return done(nullptr, refusal);
  auto stream = std::make_shared<EventStream>();
  // A non-empty owner marks a place still held; ReleaseStream clears it.
  stream->owner = owner;
  const size_t dot = request.token.find('.');
  // The poster runs each callback at once, on the thread that posts it.
  auto session = gateway_.SessionWithPoster(account ? account->uid : std::string(),
                                               dot == std::string::npos ? std::string() : request.token.substr(dot + 1),
                                               [](std::function<void()> fn) { fn(); });
  // A refused read is refused before the stream starts (403 rather than a cancel event).
  Operation read;
  read.kind = OpKind::Read;
  read.instance = place.instance;
  read.path = place.path;
  read.session = session;
  // The answer comes on the backend thread, in order with the listeners' deliveries.
  read.answer = [this, stream, place, session, done = std::move(done)](Outcome o) {
    // This stream never reaches a caller that could end it, so its place is given back here.
    if (!o.ok()) {
      ReleaseStream(stream->owner);
      return done(nullptr, FromOutcome(o));
    }
    StartStream(stream, place, session);
    done(stream, {});
  };
  gateway_.backend().Submit(std::move(read));
}

// Joins the stream to its place's channel, opening one for the first stream. Later streams share
// that one listener, each having passed its own read in Listen.
void RestService::StartStream(const std::shared_ptr<EventStream>& stream, const Place& place,
                              const std::shared_ptr<SessionLink>& session) {
  // Instance 0 at rooms/a gives "0 rooms/a". The number holds no space, so two places cannot share
  // a key.
  const std::string key = std::to_string(place.instance) + ' ' + place.path.text();
  std::lock_guard lock(streamsMutex_);
  std::erase_if(streams_, [](const std::weak_ptr<EventStream>& w) { return w.expired(); });
  streams_.push_back(stream);
  Channel& entry = channels_[key];
  // A cancelled channel delivers no more, so a new one replaces it and the count starts again at
  // 0. The old streams still point to the old channel, which is how EndStream knows not to count
  // them.
  if (!entry.channel || entry.channel->cancelled()) {
    if (entry.channel) RemoveChannel(*entry.channel);  // its streams end on its cancel, uncounted
    entry = {OpenChannel(key, place, session), 0};
  }
  ++entry.streams;
  stream->channel = entry.channel;
}

// Call with streamsMutex_ held, since it reads texts_, which SetStreamLimits replaces.
std::shared_ptr<StreamChannel> RestService::OpenChannel(const std::string& key, const Place& place,
                                                        std::shared_ptr<SessionLink> session) {
  auto channel = std::make_shared<StreamChannel>(key, texts_);
  auto state = std::make_shared<platform::cloud::ListenerState>();
  // Static, so the ids do not repeat between services in one process; the first given is 2^40 + 1.
  static std::atomic<uint64_t> nextId{uint64_t(1) << 40};
  state->id = ++nextId;
  // The channel owns the listener state and the state owns this callback; a strong pointer here
  // would close the circle and keep all three alive.
  std::weak_ptr<StreamChannel> weak = channel;
  state->fn = [weak](const platform::cloud::ValueChangedEvent& e) {
    if (auto c = weak.lock()) c->Deliver(e);
  };
  channel->listener = state;
  channel->session = std::move(session);  // the first stream's: its rights read the place
  Operation op;
  op.kind = OpKind::AddListener;
  op.instance = place.instance;
  op.path = place.path;
  op.session = channel->session;
  op.listener = state;
  gateway_.backend().Submit(std::move(op));
  return channel;
}

// Takes the listener off the backend, then closes the session it read with, in that order. The
// entry in channels_ is left to the caller.
void RestService::RemoveChannel(StreamChannel& channel) {
  channel.listener->active = false;
  Operation remove;
  remove.kind = OpKind::RemoveListener;
  remove.listener = channel.listener;
  gateway_.backend().Submit(std::move(remove));
  Operation close;
  close.kind = OpKind::CloseSession;
  close.session = channel.session;
  gateway_.backend().Submit(std::move(close));
}

bool RestService::ReserveStream(const std::string& owner, RestAnswer& refusal) {
  std::lock_guard lock(streamsMutex_);
  size_t& mine = streamsOf_[owner];
  if (openStreams_ >= limits_.total || mine >= limits_.perUser) {
    const bool all = openStreams_ >= limits_.total;
    // The lookup above made an entry if there was none; dropping it keeps refused owners from
    // piling up in the map.
    if (mine == 0) streamsOf_.erase(owner);
    refusal = Error(503, all ? "the server has as many listeners open as it takes; try again later"
                             : "this account has as many listeners open as it may");
    return false;
  }
  ++mine;
  ++openStreams_;
  return true;
}

void RestService::ReleaseStream(std::string& owner) {
  std::lock_guard lock(streamsMutex_);
  auto it = streamsOf_.find(owner);
  // Clearing the caller's string makes a second release harmless: no owner has an empty name, so
  // nothing is found and nothing is counted down twice.
  owner.clear();
  if (it == streamsOf_.end()) return;
  --openStreams_;
  if (--it->second == 0) streamsOf_.erase(it);
}

// Can be called again for the same stream: the owner is cleared and the channel pointer moved out
// the first time, so a repeat only closes it again.
void RestService::EndStream(EventStream& stream) {
  stream.Close();
  if (!stream.owner.empty()) ReleaseStream(stream.owner);
  // The local pointer keeps the channel alive through RemoveChannel and the erase.
  const std::shared_ptr<StreamChannel> channel = std::move(stream.channel);
  if (!channel) return;
  std::lock_guard lock(streamsMutex_);
  auto it = channels_.find(channel->key);
  if (it == channels_.end()) return;
  // The first test must come first: if the key now leads to a newer channel, that one's count is
  // not touched. With two streams, the first to end leaves 1 and returns; the second leaves 0 and
  // goes on to remove the channel.
  if (it->second.channel != channel || --it->second.streams > 0) return;
  RemoveChannel(*channel);
  channels_.erase(it);
}

// Closes the streams but gives back no places; EndStream does that for each. Close runs under
// streamsMutex_, so it must not call back into anything that takes it.
void RestService::CloseStreams() {
  std::lock_guard lock(streamsMutex_);
  for (auto& w : streams_)
    if (auto s = w.lock()) s->Close();
  streams_.clear();
}

// Applies to what opens later: streams over a lowered limit stay open, and channels already open
// keep the EventTexts they were made with.
void RestService::SetStreamLimits(const StreamLimits& limits) {
  std::lock_guard lock(streamsMutex_);
  limits_ = limits;
  texts_ = std::make_shared<EventTexts>(limits.queuedBytes);
}

size_t RestService::queuedStreamBytes() const {
  std::lock_guard lock(streamsMutex_);
  // Counts the current EventTexts only, the one set by the last SetStreamLimits.
  return texts_->budget().used();
}

size_t RestService::openStreams() const {
  std::lock_guard lock(streamsMutex_);
  return openStreams_;
}

}  // namespace platform::server
