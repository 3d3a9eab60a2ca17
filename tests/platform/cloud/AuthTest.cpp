// Sign-in: guests, games-service accounts, sessions kept across starts.

#include "platform/cloud/Auth.h"

#include "CloudFixture.h"
#include "tests/common/LogCapture.h"

namespace platform::cloud::test {
namespace {

class AuthTest : public CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    Start();
  }
  std::string SignInGames(App& app, const std::string& token) {
    App::Scope s(app);
    const auto& t = Await(Auth::GetInstance().SignInWithGamesTokenAsync(token));
    EXPECT_TRUE(t.IsCompletedSuccessfully()) << t.Error().message;
    return t.IsCompletedSuccessfully() ? t.Result().userId : "";
  }
};

TEST_F(AuthTest, TheSignedInUserIsRestoredOnTheNextStart) {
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
  h.RemoveApp(first);
  Restart();  // the backend restarts too
  App& next = AddApp(dataDir);
  App::Scope s(next);
  ASSERT_TRUE(Auth::GetInstance().IsSignedIn());  // at once, before any frame
  EXPECT_EQ(Auth::GetInstance().CurrentUser()->userId, uid);
  EXPECT_TRUE(Auth::GetInstance().IsAnonymous());
  // The restored session acts as that user.
  const auto& write = Await(Ref(next, InstanceRole::User, "users/" + uid + "/coin").SetValueAsync(1));
  EXPECT_TRUE(write.IsCompletedSuccessfully()) << write.Error().message;
}

TEST_F(AuthTest, AGamesAccountIsStableAndNotTheGuest) {
  App& app = AddPlayer();
  const std::string guest = Uid(app);
  const std::string games = SignInGames(app, "gs:player-7:n1");
  EXPECT_NE(games, guest);
  {
    App::Scope s(app);
    EXPECT_FALSE(Auth::GetInstance().IsAnonymous());
    Auth::GetInstance().SignOut();
    EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
  }
  EXPECT_EQ(SignInGames(app, "gs:player-7:n2"), games);
  EXPECT_EQ(SignInGames(AddApp(), "gs:player-7:other-device"), games);
  EXPECT_NE(SignInGames(AddApp(), "gs:player-8:n1"), games);
  EXPECT_NE(Uid(AddPlayer()), guest);  // every new guest is a new account
}

TEST_F(AuthTest, MalformedTokensFailWithoutShowingTheToken) {
  testkit::LogCapture log;
  App& app = AddApp();
  for (const char* token : {"", "secret-abc", "gs:", "gs::n", "gs:id:", "gs:a b:n", "xx:id:n"}) {
    App::Scope s(app);
    const auto& t = Await(Auth::GetInstance().SignInWithGamesTokenAsync(token));
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument) << token;
    if (*token) {
      EXPECT_EQ(t.Error().message.find(token), std::string::npos);
    }
    EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
  }
  backend->hooks().FailNext(BackendHooks::kAuth, "", "service down");
  {
    App::Scope s(app);
    EXPECT_TRUE(Await(Auth::GetInstance().SignInAnonymouslyAsync()).IsFaulted());
  }
  for (const auto& line : log.Texts()) EXPECT_EQ(line.find("secret-abc"), std::string::npos) << line;
}

TEST_F(AuthTest, SignOutIsNotRestored) {
  const auto dataDir = h.NewTempDir();
  App& first = AddApp(dataDir);
  {
    App::Scope s(first);
    Await(Auth::GetInstance().SignInAnonymouslyAsync());
    Auth::GetInstance().SignOut();
  }
  h.RemoveApp(first);
  App& next = AddApp(dataDir);
  App::Scope s(next);
  EXPECT_FALSE(Auth::GetInstance().IsSignedIn());
}

}  // namespace
}  // namespace platform::cloud::test
