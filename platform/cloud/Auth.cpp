#include "platform/cloud/Auth.h"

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

}  // namespace

Auth& Auth::GetInstance() {
  App& app = App::Current();
  return app.services().GetOrCreate<Auth>([&app] { return std::make_unique<Auth>(app); });
}

Auth::Auth(App& app) : app_(app) { Restore(); }

void Auth::Restore() {
  Cloud* cloud = Cloud::Of(app_);
  const auto file = SessionFile(app_);
  if (!cloud || !std::filesystem::exists(file)) return;
  auto text = platform::data::AtomicFile::Read(file);
  auto doc = text.ok() ? platform::data::JsonParse(*text) : platform::data::Result<OrderedJson>(
                                                                platform::data::Error{text.error()});
  const std::string uid = doc.ok() && doc->is_object() ? Member(*doc, "uid") : std::string();
  const std::string secret = doc.ok() && doc->is_object() ? Member(*doc, "secret") : std::string();
  auto account = cloud->backend().ValidateSession(uid, secret);
  if (!account) {
    Log::Warning("sign-in: the stored session is not valid any more; signed out");
    Forget();
    return;
  }
  user_ = UserInfo{account->uid, account->anonymous};
  Operation op;
  op.kind = OpKind::BindSession;
  op.text = uid;
  op.secret = secret;
  op.session = cloud->context()->session();
  cloud->backend().Submit(std::move(op));
}

void Auth::Remember(const std::string& uid, const std::string& secret, bool anonymous) {
  OrderedJson doc = {{"uid", uid}, {"secret", secret}, {"anonymous", anonymous}};
  if (auto st = platform::data::AtomicFile::Write(SessionFile(app_), platform::data::JsonDump(doc));
      !st.ok())
    Log::Error("sign-in: cannot keep the session: " + st.error());
}

void Auth::Forget() {
  std::error_code ec;
  std::filesystem::remove(SessionFile(app_), ec);
}

Task<UserInfo> Auth::SignIn(OpKind kind, std::string token) {
  Cloud* cloud = Cloud::Of(app_);
  if (!cloud) return Task<UserInfo>::FromError({ErrorCode::Unavailable, "no backend is attached"});
  auto [task, state] = Task<UserInfo>::Make();
  Operation op;
  op.kind = kind;
  op.text = std::move(token);
  op.session = cloud->context()->session();
  // The user is adopted and kept before the caller's continuations run.
  op.answer = [self = std::weak_ptr<Auth*>(self_), generation = ++generation_,
               state = state](Outcome o) {
    if (!o.ok()) {
      state->Fail(std::move(o.error));
      return;
    }
    auto alive = self.lock();
    if (Auth* auth = alive ? *alive : nullptr; auth && generation == auth->generation_) {
      auth->user_ = UserInfo{o.text, o.anonymous};
      auth->Remember(o.text, o.secret, o.anonymous);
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

void Auth::SignOut() {
  ++generation_;
  user_.reset();
  Forget();
  Cloud* cloud = Cloud::Of(app_);
  if (!cloud) return;
  Operation op;
  op.kind = OpKind::SignOut;
  op.session = cloud->context()->session();
  cloud->backend().Submit(std::move(op));
}

}  // namespace platform::cloud
