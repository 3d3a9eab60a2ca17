/*
 * Keeps the App's current user in memory and in session.json, and tells the backend about it by
 * submitting operations. Restore runs in the constructor and takes up the kept session: checked on
 * the spot, or, with a remote backend, taken first and checked afterwards. Answers arrive later,
 * so each callback holds a weak pointer to self_ and the generation_ it was sent under; sign-ins,
 * sign-outs and the end of a link raise that number, and an answer from an older one no longer
 * changes the user. A link waits in pending_ until ConfirmLink or AbandonLink.
 */
#include "platform/cloud/Auth.h"

#include <ctime>

#include "platform/cloud/Cloud.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Json.h"

namespace platform::cloud {

namespace {

std::filesystem::path SessionFile(const App& app) {
  return app.config().dataDir / "cloud" / "session.json";
}

std::string Member(const OrderedJson& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool IsIdChar(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The id text of `"name": "..."` in text that is no longer JSON, when it reads whole.
std::string IdField(std::string_view text, std::string_view name) {
  const std::string quoted = "\"" + std::string(name) + "\"";
  size_t at = text.find(quoted);
  if (at == std::string_view::npos) return {};
  at += quoted.size();
  auto skipSpace = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  };
  skipSpace();
  if (at >= text.size() || text[at++] != ':') return {};
  skipSpace();
  if (at >= text.size() || text[at++] != '"') return {};
  // In a file cut off after `"uid": "Ab1", "secret": "xY`, the uid reads as Ab1, but the secret
  // has no closing quote and comes back empty, so a shortened secret is never tried.
  const size_t end = text.find('"', at);
  if (end == std::string_view::npos || end == at) return {};
  const std::string_view id = text.substr(at, end - at);
  // The same letters and digits that AccountRegistry::NewId draws from; another character means
  // the text itself was hit.
  for (char c : id)
    if (!IsIdChar(c)) return {};
  return std::string(id);
}

// What a session file holds; `damaged` when it is not the JSON we write.
struct KeptSession {
  std::string uid, secret;
  // Stays true when the file does not say; the backend's answer replaces it once the session is
  // confirmed.
  bool anonymous = true;
  bool damaged = false;
};

KeptSession ReadKeptSession(std::string_view text) {
  KeptSession k;
  auto doc = platform::data::JsonParse(text);
  if (doc.ok() && doc->is_object()) {
    k.uid = Member(*doc, "uid");
    k.secret = Member(*doc, "secret");
    if (auto it = doc->find("anonymous"); it != doc->end() && it->is_boolean()) k.anonymous = it->get<bool>();
  }
  // Judged before the two salvage lines below: a session pieced together from broken text still
  // counts as damaged, which is what makes Recover write a good file later.
  k.damaged = k.uid.empty() || k.secret.empty();
  if (k.uid.empty()) k.uid = IdField(text, "uid");
  if (k.secret.empty()) k.secret = IdField(text, "secret");
  return k;
}

}  // namespace

Auth& Auth::GetInstance() {
  App& app = App::Current();
  return app.services().GetOrCreate<Auth>([&app] { return std::make_unique<Auth>(app); });
}

Auth::Auth(App& app) : app_(app) { Restore(); }

void Auth::Restore() {
  Cloud* cloud = Cloud::Of(app_);
  const auto file = SessionFile(app_);
  // Without a backend the file is left alone, so the session can still be restored by a later
  // start that has one.
  if (!cloud || !std::filesystem::exists(file)) return;
  auto text = platform::data::AtomicFile::Read(file);
  if (!text.ok()) {  // unreadable (permissions): left where it is for a later start
    Log::Error("sign-in: cannot read the stored session: " + text.error());
    return;
  }
  const KeptSession kept = ReadKeptSession(*text);
  if (cloud->backend().checksSessionsRemotely()) return RestoreThenCheck(kept.uid, kept.secret, kept.anonymous, kept.damaged);
  auto account = cloud->backend().ValidateSession(kept.uid, kept.secret);
  // The uid was salvaged but the secret is lost or wrong, so the session is asked for by uid. An
  // undamaged file with a refused secret does not get this chance and falls to Refuse.
  if (!account && kept.damaged && !kept.uid.empty()) return Resume(kept.uid, kept.anonymous);
  if (!account) return Refuse(kept.uid, kept.damaged);
  if (kept.damaged) Recover(kept.uid, kept.secret, account->anonymous);
  user_ = UserInfo{account->uid, account->anonymous};
  secret_ = kept.secret;
  Bind(kept.uid, kept.secret);
}

void Auth::Refuse(const std::string& uid, bool damaged) {
  const std::string why = damaged ? "is damaged" : "is not valid any more";
  // SetAside, called while the message is built, is what moves the file away; dropping this log
  // line would leave the refused session in place.
  Log::Warning("sign-in: the stored session " + why + "; signed out" +
               (uid.empty() ? std::string() : " (user " + uid + ")") + SetAside(damaged));
}

void Auth::Recover(const std::string& uid, const std::string& secret, bool anonymous) {
  // The old file is moved aside before Remember writes the new one; the other way round the fresh
  // file would be the one moved.
  Log::Warning("sign-in: the stored session was damaged; user " + uid + " recovered" + SetAside(true));
  Remember(uid, secret, anonymous);
}

// A damaged file kept the user id but not its secret: the backend in this process still holds the
// user's session and gives the player a new secret; the user is current at once, as it was.
void Auth::Resume(const std::string& uid, bool anonymous) {
  user_ = UserInfo{uid, anonymous};
  Operation op;
  op.kind = OpKind::ResumeSession;
  op.text = uid;
  op.session = Cloud::Of(app_)->context()->session();
  op.answer = [self = std::weak_ptr<Auth*>(self_), generation = generation_, uid](Outcome o) {
    auto alive = self.lock();
    Auth* auth = alive ? *alive : nullptr;
    if (!auth || generation != auth->generation_) return;
    if (!o.ok()) {
      // Refuse comes first because it sets the damaged file aside; SignOut ends in Forget, which
      // would delete it.
      auth->Refuse(uid, true);
      auth->SignOut();
      return;
    }
    auth->user_->isAnonymous = o.anonymous;
    auth->secret_ = o.secret;
    auth->Recover(uid, o.secret, o.anonymous);
  };
  Cloud::Of(app_)->backend().Submit(std::move(op));
}

// A server's answer takes a round trip: the kept user is current at once and the check follows.
void Auth::RestoreThenCheck(const std::string& uid, const std::string& secret, bool anonymous, bool damaged) {
  // Half a session cannot be checked, so nobody becomes current and the file is set aside.
  if (uid.empty() || secret.empty()) return Refuse(uid, damaged);
  user_ = UserInfo{uid, anonymous};
  secret_ = secret;
  Bind(uid, secret);
  Operation op;
  op.kind = OpKind::CheckSession;
  op.text = uid;
  op.secret = secret;
  op.session = Cloud::Of(app_)->context()->session();
  op.answer = [self = std::weak_ptr<Auth*>(self_), generation = generation_, uid, damaged](Outcome o) {
    auto alive = self.lock();
    if (Auth* auth = alive ? *alive : nullptr; auth && generation == auth->generation_)
      auth->OnSessionChecked(uid, damaged, o);
  };
  Cloud::Of(app_)->backend().Submit(std::move(op));
}

void Auth::OnSessionChecked(const std::string& uid, bool damaged, const Outcome& o) {
  if (o.ok()) {
    // user_ is set here: only SignOut empties it, and that raises generation_, which the callback
    // has just found unchanged.
    user_->isAnonymous = o.anonymous;
    if (damaged) Recover(uid, secret_, o.anonymous);
    return;
  }
  if (o.error.code != ErrorCode::PermissionDenied && o.error.code != ErrorCode::NotFound) {
    // Unreachable or failing: no answer about the session, which stays for the next start.
    Log::Warning("sign-in: the stored session could not be checked (" + o.error.message + "); user " + uid +
                 " stays signed in");
    // A damaged file is not rewritten either; the next start salvages it again.
    return;
  }
  // Same order as in Resume: set aside first, since SignOut deletes what is still at the session's
  // path.
  Refuse(uid, damaged);
  SignOut();
}

void Auth::Bind(const std::string& uid, const std::string& secret) {
  Cloud* cloud = Cloud::Of(app_);
  if (!cloud) return;
  Operation op;
  op.kind = OpKind::BindSession;
  op.text = uid;
  op.secret = secret;
  op.session = cloud->context()->session();
  cloud->backend().Submit(std::move(op));
}

void Auth::Adopt(const Session& s) {
  user_ = UserInfo{s.uid, s.anonymous};
  secret_ = s.secret;
  Remember(s.uid, s.secret, s.anonymous);
}

std::string Auth::SetAside(bool damaged) {
  // The time in seconds keeps files set aside at different moments apart. The text returned, on
  // success or failure, is the tail of the caller's log message.
  const std::string suffix = (damaged ? ".corrupt-" : ".invalid-") + std::to_string(std::time(nullptr));
  auto aside = platform::data::AtomicFile::SetAside(SessionFile(app_), suffix);
  if (!aside.ok()) return "; it could not be kept aside (" + aside.error() + ")";
  return "; the old file is kept as " + aside->string();
}

void Auth::Remember(const std::string& uid, const std::string& secret, bool anonymous) {
  OrderedJson doc = {{"uid", uid}, {"secret", secret}, {"anonymous", anonymous}};
  // A failed write is only logged: the user stays signed in for this run, but the next start will
  // not find this session.
  if (auto st = platform::data::AtomicFile::Write(SessionFile(app_), platform::data::JsonDump(doc));
      !st.ok())
    Log::Error("sign-in: cannot keep the session: " + st.error());
}

void Auth::Forget() {
  // With an error code, remove() reports a failure there instead of throwing, and a file that is
  // not there is no error.
  std::error_code ec;
  std::filesystem::remove(SessionFile(app_), ec);
}

Task<UserInfo> Auth::SignIn(OpKind kind, std::string token, bool link) {
  Cloud* cloud = Cloud::Of(app_);
  if (!cloud) return Task<UserInfo>::FromError({ErrorCode::Unavailable, "no backend is attached"});
  auto [task, state] = Task<UserInfo>::Make();
  Operation op;
  op.kind = kind;
  op.text = std::move(token);
  op.session = cloud->context()->session();
  // The user is adopted and kept before the caller's continuations run.
  op.answer = [self = std::weak_ptr<Auth*>(self_), generation = ++generation_, link,
               state = state](Outcome o) {
    if (!o.ok()) {
      // A failed sign-in leaves the current user, the secret and the kept file as they were.
      state->Fail(std::move(o.error));
      return;
    }
    auto alive = self.lock();
    // Of two sign-ins sent as generations 1 and 2, the answer to 1 finds generation_ at 2 and is
    // not adopted, whichever arrives first. Its task below still completes with its own user, so
    // the caller is not left waiting.
    if (Auth* auth = alive ? *alive : nullptr; auth && generation == auth->generation_) {
      if (link) {
        // The guest stays the current user, in memory and in the file, until ConfirmLink.
        auth->pending_ = UserInfo{o.text, o.anonymous};
        auth->pendingSecret_ = o.secret;
      } else {
        auth->Adopt({o.text, o.secret, o.anonymous});
      }
    }
    state->Complete(UserInfo{o.text, o.anonymous});
  };
  cloud->backend().Submit(std::move(op));
  return task;
}

Task<UserInfo> Auth::SignInAnonymouslyAsync() { return SignIn(OpKind::SignInAnonymous, {}); }

Task<UserInfo> Auth::SignInWithGamesTokenAsync(std::string_view idToken) {
  return SignIn(OpKind::SignInGames, std::string(idToken));
}

Task<UserInfo> Auth::LinkWithGamesTokenAsync(std::string_view idToken) {
  // The secret is needed to bind the guest again if the link is abandoned; a user still being
  // resumed has none yet.
  if (!IsAnonymous() || secret_.empty())
    return Task<UserInfo>::FromError({ErrorCode::InvalidArgument, "a link needs a signed-in guest"});
  // An earlier link nobody confirmed is ended first, so that the guest is bound again before the
  // next one starts.
  if (pending_) AbandonLink();
  return SignIn(OpKind::SignInGames, std::string(idToken), true);
}

bool Auth::ConfirmLink() {
  if (!pending_) return false;
  ++generation_;
  // Adopt reads pending_ and pendingSecret_, so they are cleared after it. From here the session
  // file holds the games account instead of the guest.
  Adopt({pending_->userId, pendingSecret_, pending_->isAnonymous});
  pending_.reset();
  pendingSecret_.clear();
  return true;
}

// The games session ends and the guest's, kept by the backend through the link, is bound again.
void Auth::AbandonLink() {
  ++generation_;  // a link still on its way is not taken either
  pending_.reset();
  pendingSecret_.clear();
  Cloud* cloud = Cloud::Of(app_);
  if (!cloud || !user_) return;
  Operation op;
  op.kind = OpKind::SignOut;
  op.session = cloud->context()->session();
  cloud->backend().Submit(std::move(op));
  // Submitted after the sign-out, which is meant for the games session; in the other order it
  // would come on top of the guest's binding.
  Bind(user_->userId, secret_);
}

void Auth::SignOut() {
  // Raised first so that a sign-in or session check still on its way cannot bring a user back.
  // Memory and file are cleared before the backend is looked up, so signing out also works without
  // one.
  ++generation_;
  user_.reset();
  secret_.clear();
  pending_.reset();
  pendingSecret_.clear();
  Forget();
  Cloud* cloud = Cloud::Of(app_);
  if (!cloud) return;
  Operation op;
  op.kind = OpKind::SignOut;
  op.session = cloud->context()->session();
  cloud->backend().Submit(std::move(op));
}

}  // namespace platform::cloud
