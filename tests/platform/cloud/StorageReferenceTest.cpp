// File storage and the web time endpoint over the backend's loopback HTTP server.

#include "platform/cloud/StorageReference.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "CloudFixture.h"
#include "platform/data/AtomicFile.h"

namespace platform::cloud::test {
namespace {

using platform::data::Bytes;
using platform::data::DateTime;

class StorageReferenceTest : public CloudFixture {
 protected:
  Task<> Put(App& app, const std::string& path, Bytes bytes) {
    App::Scope s(app);
    return Await(StorageReference::At(path).PutBytesAsync(std::move(bytes)));
  }
  Task<std::string> Url(App& app, const std::string& path) {
    App::Scope s(app);
    return Await(StorageReference::At(path).GetDownloadUrlAsync());
  }
  std::vector<int> StartWithSlowClients(int count, std::string& url);
  // GET `url`: status and body.
  static std::pair<int, std::string> Get(const std::string& url) {
    const size_t slash = url.find('/', 7);  // after "http://"
    httplib::Client client(url.substr(0, slash));
    client.set_connection_timeout(2);
    auto res = client.Get(url.substr(slash).c_str());
    return res ? std::pair{res->status, res->body} : std::pair{-1, std::string()};
  }
};

TEST_F(StorageReferenceTest, PicturesArePutByTheirOwnerAndServedByAddress) {
  webServer = true;
  Start();
  App& a = AddPlayer();
  App& b = AddPlayer();
  const std::string mine = "Profile/" + Uid(a) + "/256";
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};
  ASSERT_TRUE(Put(a, mine, png).IsCompletedSuccessfully());
  auto url = Url(b, mine);  // anyone signed in gets the address
  ASSERT_TRUE(url.IsCompletedSuccessfully()) << url.Error().message;
  EXPECT_EQ(url.Result().rfind("http://127.0.0.1:", 0), 0u);
  EXPECT_EQ(Get(url.Result()), (std::pair<int, std::string>{200, std::string(png.begin(), png.end())}));

  ASSERT_TRUE(Put(a, mine, Bytes{7, 7}).IsCompletedSuccessfully());  // replaces
  EXPECT_EQ(Get(url.Result()).second, "\x07\x07");
  EXPECT_EQ(Put(b, mine, Bytes{0}).Error().code, ErrorCode::PermissionDenied);
  EXPECT_EQ(Put(a, "Other/x", Bytes{0}).Error().code, ErrorCode::PermissionDenied);
  EXPECT_EQ(Url(a, "Profile/" + Uid(b) + "/256").Error().code, ErrorCode::NotFound);
  EXPECT_EQ(Url(a, "Profile/../../etc").Error().code, ErrorCode::InvalidArgument);
  EXPECT_EQ(Get(url.Result().substr(0, url.Result().find("/storage/")) + "/storage/Profile/nobody/256").first, 404);
}

TEST_F(StorageReferenceTest, WithoutTheWebServerAddressesAreFiles) {
  Start();
  App& a = AddPlayer();
  const std::string mine = "Profile/" + Uid(a) + "/256";
  Put(a, mine, Bytes{1, 2, 3});
  const auto& url = Url(a, mine);
  ASSERT_EQ(url.Result().rfind("file://", 0), 0u);
  EXPECT_EQ(platform::data::AtomicFile::Read(url.Result().substr(7)).value(), "\x01\x02\x03");
}

TEST_F(StorageReferenceTest, TheTimeEndpointAnswersTheBackendClock) {
  webServer = true;
  Start();
  App& a = AddApp();
  backend->clock().Set(DateTime(2024, 3, 5, 14, 7, 9));
  const std::string url = Cloud::Of(a)->timeUrl();
  EXPECT_EQ(Get(url), (std::pair<int, std::string>{200, "03/05/2024 14:07:09"}));
  backend->clock().Advance(90);
  EXPECT_EQ(Get(url).second, "03/05/2024 14:08:39");
  backend->hooks().SetTimeAnswer(HttpAnswer{503, "busy"});
  EXPECT_EQ(Get(url), (std::pair<int, std::string>{503, "busy"}));
  backend->hooks().SetTimeAnswer(std::nullopt);
  backend->clock().Reset();
  EXPECT_TRUE(DateTime::TryParseExact(Get(url).second, BackendClock::kTextFormat).has_value());
}

// A connection that sends the start of a request and then nothing.
int SlowClient(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
  const char start[] = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (send(fd, start, sizeof start - 1, 0) < 0) return -1;
  return fd;
}

// Starts the backend with its web server and connects `count` slow clients to it; `url` is the
// time endpoint.
std::vector<int> StorageReferenceTest::StartWithSlowClients(int count, std::string& url) {
  webServer = true;
  Start();
  url = Cloud::Of(AddApp())->timeUrl();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  std::vector<int> slow;
  for (int i = 0; i < count; ++i) slow.push_back(SlowClient(port));
  return slow;
}

TEST_F(StorageReferenceTest, SlowClientsNeitherHoldTheTimeEndpointUpNorStayConnected) {
  std::string url;
  const std::vector<int> slow = StartWithSlowClients(8, url);
  ASSERT_EQ(std::count(slow.begin(), slow.end(), -1), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // they are being served
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(Get(url).first, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
  // The server gives up on them: each reads the end of its connection.
  for (int fd : slow) {
    timeval wait{3, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char buf[512];
    ssize_t n = 0;
    while ((n = recv(fd, buf, sizeof buf, 0)) > 0) {
    }
    EXPECT_EQ(n, 0) << "still open after the client timeout";
    close(fd);
  }
}

// Clients that send a byte of their request now and then: each read comes in time, the
// request never ends. The server gives each request a deadline of its own, so however many such
// clients there are, a fresh request is answered at once and they are closed.
TEST_F(StorageReferenceTest, DrippingClientsAreClosedAtTheirDeadlineAndHoldNoOneUp) {
  std::string url;
  const std::vector<int> slow = StartWithSlowClients(32, url);
  ASSERT_EQ(std::count(slow.begin(), slow.end(), -1), 0);
  std::vector<bool> closed(slow.size(), false);
  std::thread drip([&] {
    const auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < budget &&
           std::count(closed.begin(), closed.end(), false) > 0) {
      for (size_t i = 0; i < slow.size(); ++i) {
        char buf[512];
        if (closed[i]) continue;
        if (send(slow[i], "X", 1, MSG_NOSIGNAL) < 0 || recv(slow[i], buf, sizeof buf, MSG_DONTWAIT) == 0)
          closed[i] = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // they are connected and dripping
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(Get(url).first, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2)) << "a fresh request waited";
  drip.join();  // ends when the server has closed every one, or at its budget
  EXPECT_EQ(std::count(closed.begin(), closed.end(), true), static_cast<long>(slow.size()))
      << "some stayed connected past their deadline";
  for (int fd : slow) close(fd);
}

}  // namespace
}  // namespace platform::cloud::test
