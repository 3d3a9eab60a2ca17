// A game reaching its server over TLS: https:// addresses verify the server's certificate (a
// self-signed one made for the test), an untrusted certificate gets no sign-in through, and the
// room transport signs in with a single-use ticket (the server refuses a token in the clear),
// and more listener streams than the server has pooled threads all work over TLS.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "ServerTestKit.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/ClientContext.h"
#include "platform/cloud/Cloud.h"
#include "platform/rooms/MessageQueue.h"
#include "platform/http/Fetcher.h"
#include "platform/net/RemoteServices.h"

namespace servertest {
namespace {

using namespace platform::cloud;

class RemoteServicesTls : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
                             " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " + key +
                             " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a test certificate";
    platform::server::ServerOptions o;
    o.dataDir = dir / "server";
    o.port = 0;
    o.resourceDir = BRISORA_RESOURCE_DIR;
    o.certFile = cert;
    o.keyFile = key;
    auto started = platform::server::BrisoraServer::Start(o);
    ASSERT_TRUE(started.ok()) << started.error();
    server = std::move(*started);
    certFile = cert;
  }
  void TearDown() override { unsetenv("BRISORA_SERVER_CA"); }

  // Signs a guest in through `address`; the user id, empty when refused.
  std::string SignInThrough(const std::string& address) {
    platform::Harness h;
    platform::App& app = h.AddApp();
    auto links = platform::net::RemoteServices::Attach(app, address);
    if (!links.ok()) return {};
    platform::App::Scope s(app);
    auto t = Auth::GetInstance().SignInAnonymouslyAsync();
    RunUntilReal(h, [&] { return t.IsCompleted(); });
    return t.IsCompletedSuccessfully() ? t.Result().userId : std::string();
  }
  std::string Https(const char* host) { return std::string("https://") + host + ":" + std::to_string(server->port()); }

  testkit::TempDir dir;
  std::unique_ptr<platform::server::BrisoraServer> server;
  std::string certFile;
};

TEST_F(RemoteServicesTls, AGuestSignsInOnlyWhenTheCertificateIsTrusted) {
  setenv("BRISORA_SERVER_CA", certFile.c_str(), 1);
  EXPECT_FALSE(SignInThrough(Https("127.0.0.1")).empty());
  EXPECT_FALSE(SignInThrough(Https("localhost")).empty());
  // Plain HTTP to the TLS port gets nowhere either.
  EXPECT_TRUE(SignInThrough("127.0.0.1:" + std::to_string(server->port())).empty());
  // The game's own fetches from the server (web time, downloads) trust the same certificate.
  const auto time = platform::http::Fetcher::Fetch({Https("127.0.0.1") + "/.time", {}}, [](httplib::Client*) {});
  EXPECT_TRUE(time.ok()) << time.error;
  unsetenv("BRISORA_SERVER_CA");  // the system's authorities do not know it
  EXPECT_TRUE(SignInThrough(Https("127.0.0.1")).empty());
}

TEST_F(RemoteServicesTls, TheRoomServiceKnowsThePlayerThroughATicket) {
  setenv("BRISORA_SERVER_CA", certFile.c_str(), 1);
  platform::Harness h;
  platform::App& app = h.AddApp();
  auto links = platform::net::RemoteServices::Attach(app, Https("127.0.0.1"));
  ASSERT_TRUE(links.ok()) << links.error();
  platform::App::Scope s(app);
  auto t = Auth::GetInstance().SignInAnonymouslyAsync();
  ASSERT_TRUE(RunUntilReal(h, [&] { return t.IsCompleted(); }));
  ASSERT_TRUE(t.IsCompletedSuccessfully());
  // Over the room link by hand: the user id the server stamps is the signed-in one.
  auto session = platform::cloud::Cloud::Of(app)->context()->session();
  platform::rooms::MessageQueue out, in;
  auto connectedAs = [&](std::shared_ptr<platform::rooms::RoomLink> link, std::string& user) {
    const uint32_t conn = link->Open(session);
    out.Push(0, 0).kind = platform::rooms::MessageKind::Connect;
    link->Send(conn, out);
    return RunUntilReal(h, [&] {
      link->Advance();
      link->Receive(conn, in);
      for (; !in.empty(); in.PopFront()) {
        const auto& m = in.front().msg;
        if (m.kind == platform::rooms::MessageKind::ConnectedToMaster) user = m.text;
        if (m.kind == platform::rooms::MessageKind::Disconnected) user = "disconnected";
      }
      return !user.empty();
    }, 5);
  };
  std::string user;
  ASSERT_TRUE(connectedAs(links->rooms, user));
  EXPECT_EQ(user, t.Result().userId);
  // A client that puts the token itself in its Hello is turned away.
  user.clear();
  auto plain = platform::net::RemoteRoomLink::Create({"127.0.0.1", server->port()});
  ASSERT_TRUE(plain.ok());
  ASSERT_TRUE(connectedAs(*plain, user));
  EXPECT_EQ(user, "disconnected");
}

TEST_F(RemoteServicesTls, MoreListenersThanPoolThreadsAllGetAWrite) {
  constexpr int kListeners = 80;  // the pool has 64
  const auto client = [&] {
    auto c = std::make_unique<httplib::Client>(Https("127.0.0.1"));
    c->set_ca_cert_path(certFile.c_str());
    return c;
  };
  auto http = client();
  const Guest owner = SignIn(*http), other = SignIn(*http);
  ASSERT_FALSE(other.token.empty());
  const std::string hearts = UserPath(owner.uid, "heartCount");
  ASSERT_EQ(http->Put(hearts, Bearer(owner), "1", "application/json")->status, 200);

  std::mutex mutex;
  std::vector<std::string> received(kListeners);
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < kListeners; ++i)
    threads.emplace_back([&, i, c = client()] {
      httplib::Headers headers = Bearer(i % 2 ? other : owner);
      headers.emplace("Accept", "text/event-stream");
      c->Get(hearts, headers, [&](const char* data, size_t size) {
        std::lock_guard lock(mutex);
        received[i].append(data, size);
        return !stop.load();
      });
    });
  const auto everyoneHas = [&](const std::string& text) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10); std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
      std::lock_guard lock(mutex);
      if (std::all_of(received.begin(), received.end(),
                      [&](const std::string& r) { return r.find(text) != std::string::npos; }))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(everyoneHas(R"("data":1})"));
  http->set_read_timeout(1, 0);
  EXPECT_TRUE(http->Get("/.time"));
  ASSERT_EQ(http->Put(hearts, Bearer(owner), "2", "application/json")->status, 200);
  EXPECT_TRUE(everyoneHas(R"("data":2})"));
  stop = true;  // each stream ends at its next keep-alive
  for (auto& t : threads) t.join();
}

}  // namespace
}  // namespace servertest
