// Sign-in: guests, games-service accounts, sessions kept across starts.

#include "platform/cloud/Auth.h"

#include "CloudFixture.h"
#include "tests/common/LogCapture.h"
#include "platform/device/SimGamesService.h"
#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"

namespace platform::cloud::test {
namespace {

// Starts the backend but adds no player, since these tests choose for themselves when and how an
// App signs in.
class AuthTest : public CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    Start();
  }
  // Signs `app` in and returns its user id. A failure is recorded without stopping the test and
  // gives an empty id, so comparisons with a real id fail as well.
  std::string SignInGames(App& app, const std::string& token) {
    App::Scope s(app);
    const auto& t = Await(Auth::GetInstance().SignInWithGamesTokenAsync(token));
    EXPECT_TRUE(t.IsCompletedSuccessfully()) << t.Error().message;
    return t.IsCompletedSuccessfully() ? t.Result().userId : "";
  }
};

TEST_F(AuthTest, TheSignedInUserIsRestoredOnTheNextStart) {
  // Both Apps use this one folder, which is how the second comes to find the session of the first.
  const auto dataDir = h.NewTempDir();
  std::string uid;
  App& first = AddApp(dataDir);
  {
    App::Scope s(first);
    EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
    const auto& t = Await(Auth::GetInstance().SignInAnonymouslyAsync());
    uid = t.Result().userId;
    EXPECT_TRUE(t.Result().isAnonymous);
    EXPECT_EQ(Auth::GetInstance().CurrentUser()->userId, uid);
  }
  // The first App is gone before the second opens the same folder, as with a real restart.
  h.RemoveApp(first);
  Restart();  // the backend restarts too
  App& next = AddApp(dataDir);
  App::Scope s(next);
  ASSERT_TRUE(Auth::GetInstance().IsSignedIn());  // at once, before any frame
  EXPECT_EQ(Auth::GetInstance().CurrentUser()->userId, uid);
  EXPECT_TRUE(Auth::GetInstance().IsAnonymous());
  // The restored session acts as that user.
  const auto& write = Await(Ref(next, InstanceRole::User, "users/" + uid + "/coin").SetValueAsync(1));
  // A matching user id alone could come from the local file; a successful write to the user's own
  // record shows that the backend accepts the session too.
  EXPECT_TRUE(write.IsCompletedSuccessfully()) << write.Error().message;
}

TEST_F(AuthTest, AGamesAccountIsStableAndNotTheGuest) {
  App& app = AddPlayer();
  const std::string guest = Uid(app);
  // The token's second part differs between sign-ins while the player id stays the same. The
  // account must follow the id: "n1", "n2" and "other-device" all lead player-7 to one user, and
  // player-8 with "n1" to another.
  const std::string games = SignInGames(app, GamesToken("player-7", "n1"));
  EXPECT_NE(games, guest);
  {
    App::Scope s(app);
    EXPECT_FALSE(Auth::GetInstance().IsAnonymous());
    Auth::GetInstance().SignOut();
    EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
  }
  EXPECT_EQ(SignInGames(app, GamesToken("player-7", "n2")), games);
  EXPECT_EQ(SignInGames(AddApp(), GamesToken("player-7", "other-device")), games);
  EXPECT_NE(SignInGames(AddApp(), GamesToken("player-8", "n1")), games);
  EXPECT_NE(Uid(AddPlayer()), guest);  // every new guest is a new account
}

// A link keeps the guest as the current and kept user until it is confirmed; an abandoned link
// writes as the guest again, and either way the next start restores the user the link ended with.
TEST_F(AuthTest, ALinkKeepsTheGuestUntilConfirmedAndAnAbandonedOneReturnsToIt) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirmed" : "abandoned");
    const auto dataDir = h.NewTempDir();
    App& app = AddApp(dataDir);
    std::string guest, games;
    {
      App::Scope s(app);
      guest = Await(Auth::GetInstance().SignInAnonymouslyAsync()).Result().userId;
      const auto& t = Await(Auth::GetInstance().LinkWithGamesTokenAsync(GamesToken("player-9", guest)));
      ASSERT_TRUE(t.IsCompletedSuccessfully()) << t.Error().message;
      games = t.Result().userId;
      ASSERT_NE(games, guest);
      // Until the link is settled two identities exist side by side: CurrentUser still names the
      // guest, and PendingLink names the games account.
      EXPECT_EQ(Auth::GetInstance().CurrentUser()->userId, guest);
      ASSERT_TRUE(Auth::GetInstance().PendingLink());
      EXPECT_EQ(Auth::GetInstance().PendingLink()->userId, games);
      // While pending the connection is the games account's: it writes its own record.
      EXPECT_TRUE(Await(Ref(app, InstanceRole::User, "users/" + games + "/coin").SetValueAsync(1)).IsCompletedSuccessfully());
      if (confirm) {
        EXPECT_TRUE(Auth::GetInstance().ConfirmLink());
      } else {
        Auth::GetInstance().AbandonLink();
      }
      EXPECT_FALSE(Auth::GetInstance().PendingLink());
      // Confirming makes the games account current; abandoning leaves the guest. In both cases the
      // pending link is gone and IsAnonymous follows the user who remains.
      EXPECT_EQ(Auth::GetInstance().CurrentUser()->userId, confirm ? games : guest);
      EXPECT_EQ(Auth::GetInstance().IsAnonymous(), !confirm);
    }
    const std::string now = confirm ? games : guest, other = confirm ? guest : games;
    // The connection acts as the user the link ended with, and only as it.
    EXPECT_TRUE(Await(Ref(app, InstanceRole::User, "users/" + now + "/coin").SetValueAsync(2)).IsCompletedSuccessfully());
    if (!confirm) {
      // After an abandoned link the connection must have lost the games account's rights, which it
      // held while the link was pending.
      EXPECT_FALSE(Await(Ref(app, InstanceRole::User, "users/" + other + "/coin").SetValueAsync(2)).IsCompletedSuccessfully());
    }
    h.RemoveApp(app);
    App& next = AddApp(dataDir);
    App::Scope s(next);
    ASSERT_TRUE(Auth::GetInstance().IsSignedIn());
    EXPECT_EQ(Auth::GetInstance().CurrentUser()->userId, now);
    // The restored user has to be able to write, so the session kept on disk must be that of the
    // account the link ended with.
    EXPECT_TRUE(Await(Ref(next, InstanceRole::User, "users/" + now + "/coin").SetValueAsync(3)).IsCompletedSuccessfully());
    h.RemoveApp(next);
  }
}

TEST_F(AuthTest, ALinkNeedsASignedInGuest) {
  App& app = AddApp();
  App::Scope s(app);
  EXPECT_EQ(Await(Auth::GetInstance().LinkWithGamesTokenAsync(GamesToken("player-9", "n"))).Error().code,
            ErrorCode::InvalidArgument);
  EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
  // The refused link left nothing pending, so there is nothing to confirm and the call returns
  // false.
  EXPECT_FALSE(Auth::GetInstance().ConfirmLink());
}

TEST_F(AuthTest, MalformedTokensFailWithoutShowingTheToken) {
  // Capturing starts before the App is added, so lines logged while it starts are searched as
  // well.
  testkit::LogCapture log;
  App& app = AddApp();
  for (const char* token : {"", "secret-abc", "gs:", "gs::n", "gs:id:", "gs:a b:n", "xx:id:n"}) {
    App::Scope s(app);
    const auto& t = Await(Auth::GetInstance().SignInWithGamesTokenAsync(token));
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument) << token;
    // The empty token is left out because searching for an empty string succeeds at position 0,
    // which would fail the check for no reason.
    if (*token) {
      EXPECT_EQ(t.Error().message.find(token), std::string::npos);
    }
    EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
  }
  // Makes the backend fail the next authentication, so that the log check below also covers a
  // service failure and not just badly formed tokens.
  backend->hooks().FailNext(BackendHooks::kAuth, "", "service down");
  {
    App::Scope s(app);
    EXPECT_TRUE(Await(Auth::GetInstance().SignInAnonymouslyAsync()).IsFaulted());
  }
  for (const auto& line : log.Texts()) EXPECT_EQ(line.find("secret-abc"), std::string::npos) << line;
}

TEST_F(AuthTest, OnlyTokensTheGamesServiceSignedSignIn) {
  const std::string genuine = GamesToken("player-7", "n1");
  // Same player and nonce as the genuine token, but signed with a freshly made key, so only the
  // signature can give it away.
  const std::string otherKey = "gs:player-7:" + device::GamesTokenSignature::SignNonce(
                                                     device::GamesTokenSignature::NewKey(), "player-7", "n1");
  std::string tampered = genuine;
  tampered[tampered.size() - 70] ^= 1;  // a nonce digit: the signature no longer covers it
  const std::string forged[] = {
      "gs:player-7:n1",                                          // the right form, no signature
      "gs:player-7:n1-" + std::string(64, '0'),                  // a made-up signature
      otherKey,                                                  // signed with another key
      "gs:player-8:" + genuine.substr(genuine.rfind(':') + 1),  // another account's signature
      tampered,
  };
  App& app = AddApp();
  for (const auto& token : forged) {
    App::Scope s(app);
    const auto& t = Await(Auth::GetInstance().SignInWithGamesTokenAsync(token));
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument) << token;
    // The part after the last colon holds the nonce and signature; the error text must not repeat
    // it.
    EXPECT_EQ(t.Error().message.find(token.substr(token.rfind(':') + 1)), std::string::npos);
    EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
  }
  // The same App then signs in with the genuine token, so the refusals above neither came from a
  // broken setup nor locked the App out.
  const std::string games = SignInGames(app, genuine);
  h.RemoveApp(app);

  // The simulated games service of an attached App signs with the backend's key, which stays
  // the same across restarts (it is kept in the backend folder).
  Restart();
  App& phone = AddApp();
  auto& service = device::SimGamesService::Of(phone);
  service.SetPlayerId("player-7");
  service.SetSignedIn(true);
  const std::string idToken = service.idToken();
  // The credential is the part of the id token after its last dot, put behind the "gs:" prefix and
  // the player id.
  const std::string credential = "gs:player-7:" + idToken.substr(idToken.rfind('.') + 1);
  // Reaching the same account after the restart shows that the service signs with a key the
  // backend accepts and that player-7 still maps to its earlier user.
  EXPECT_EQ(SignInGames(phone, credential), games);
  EXPECT_TRUE(std::filesystem::exists(folder / device::GamesTokenSignature::kKeyFileName));
}

TEST_F(AuthTest, ADamagedSessionFileIsKeptAsideAndRestoresTheUserWhereItReads) {
  const auto dataDir = h.NewTempDir();
  const auto file = dataDir / "cloud" / "session.json";
  std::string owner;
  App& before = AddApp(dataDir);
  {
    App::Scope s(before);
    owner = Await(Auth::GetInstance().SignInAnonymouslyAsync()).Result().userId;
  }
  h.RemoveApp(before);
  ASSERT_FALSE(owner.empty());
  const std::string good = platform::data::AtomicFile::Read(file).value();
  // The 10 is the length of the searched text, "secret" in quotes plus the colon and opening
  // quote, so this is the index of the secret's first character.
  const size_t secretAt = good.find("\"secret\":\"") + 10;
  std::string badSecret = good;
  // Swaps six characters for six, two of them raw control characters, which JSON does not allow
  // inside a string. The uid stays readable while the file as a whole does not parse.
  badSecret.replace(secretAt, 6, "\x01\x02garb");
  // `restored` says whether the user is signed in again, and `keptAs` is the mark expected in the
  // name of the file set aside. Content that is not complete JSON is kept as ".corrupt-", and its
  // user returns if the uid can be read and the backend knows it. The last row is well-formed JSON
  // with a wrong secret: it is kept as ".invalid-" and not resumed, even though its uid is real.
  struct Case {
    const char* name;
    std::string content;
    bool restored;
    const char* keptAs;
  } cases[] = {
      {"cut short after the secret", good.substr(0, good.find("\"anonymous\"")), true, ".corrupt-"},
      {"a damaged secret (the backend resumes the user's session)", badSecret, true, ".corrupt-"},
      {"no secret at all", R"({"uid":")" + owner + R"(","anon)", true, ".corrupt-"},
      {"empty", "", false, ".corrupt-"},
      {"a damaged secret of a user the backend does not know", R"({"uid":"Nobody0000000000000000000000","secret":"\u0001)",
       false, ".corrupt-"},
      {"a session the backend does not know", R"({"uid":")" + owner + R"(","secret":"x","anonymous":true})", false,
       ".invalid-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears out what the previous case left, since exactly one kept file is expected below.
    for (const auto& e : std::filesystem::directory_iterator(dataDir / "cloud")) std::filesystem::remove(e.path());
    ASSERT_TRUE(platform::data::AtomicFile::Write(file, c.content).ok());
    std::vector<std::string> logged;
    // Installed before the App is added, so its startup messages are collected. The sink writes to
    // `logged`, a local of this turn, and must therefore be replaced before the turn ends.
    auto previous = Log::SetSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    // Lists the folder anew on each call, so it can serve as the waiting condition while the App
    // runs and again for the final check.
    auto keptFiles = [&] {
      std::vector<std::string> kept;
      for (const auto& e : std::filesystem::directory_iterator(dataDir / "cloud"))
        if (e.path().filename().string().find(c.keptAs) != std::string::npos) kept.push_back(e.path());
      return kept;
    };
    App& next = AddApp(dataDir);
    {
      App::Scope s(next);
      Auth::GetInstance();
      h.RunUntil([&] { return !keptFiles().empty(); }, 60);  // a resumed session answers a frame later
      EXPECT_EQ(Auth::GetInstance().IsSignedIn(), c.restored);
      if (c.restored) {
        EXPECT_EQ(Uid(next), owner);
        // Being signed in locally is not enough: the write passes only if the connection was
        // accepted as the owner.
        EXPECT_TRUE(Await(Ref(next, InstanceRole::User, "users/" + owner + "/coin").SetValueAsync(3)).IsCompletedSuccessfully())
            << "the connection is signed in as the user";
      }
    }
    Log::SetSink(std::move(previous));
    const std::vector<std::string> kept = keptFiles();
    // Asserted because the next line reads kept[0], which does not exist if nothing was kept.
    ASSERT_EQ(kept.size(), 1u) << "the file is kept, not deleted";
    EXPECT_EQ(platform::data::AtomicFile::Read(kept[0]).value(), c.content);
    if (!c.content.empty()) {
      // One case carries a made-up user instead of the owner, so the name to look for is taken
      // from the content. Empty content names nobody and skips this check.
      const std::string uid = c.content.find("Nobody") != std::string::npos ? "Nobody" : owner;
      bool named = false;
      for (const auto& line : logged) named |= line.find(uid) != std::string::npos;
      EXPECT_TRUE(named) << "the log names the user the file was for";
    }
    // The log may name the user but must not show the secret; its first 40 characters are searched
    // for in the collected lines.
    for (const auto& line : logged) EXPECT_EQ(line.find(good.substr(secretAt, 40)), std::string::npos) << line;
    h.RemoveApp(next);
    // Starting once more from the same folder shows that the recovery was saved. Without a
    // rewritten file, this App would find no session to restore.
    if (c.restored) {  // the file was written again in full
      App& again = AddApp(dataDir);
      {
        App::Scope s(again);
        EXPECT_TRUE(Auth::GetInstance().IsSignedIn());
        EXPECT_EQ(Uid(again), owner);
        EXPECT_EQ(Await(Auth::GetInstance().SignInAnonymouslyAsync()).Result().userId, owner)
            << "the next guest tap is the same user, not a new account";
      }
      h.RemoveApp(again);
    }
  }
}

TEST_F(AuthTest, SignOutIsNotRestored) {
  const auto dataDir = h.NewTempDir();
  App& first = AddApp(dataDir);
  {
    App::Scope s(first);
    Await(Auth::GetInstance().SignInAnonymouslyAsync());
    // Signing out must also drop the session kept on disk: the App added below uses the same
    // folder and would otherwise come up as the old guest.
    Auth::GetInstance().SignOut();
  }
  h.RemoveApp(first);
  App& next = AddApp(dataDir);
  App::Scope s(next);
  EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
}

}  // namespace
}  // namespace platform::cloud::test
