// The HTTP API as any client sees it: conditional writes, the access rules, and malformed input
// that gets an error answer while the server goes on serving.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "ServerTestKit.h"

namespace servertest {
namespace {

// Writes `bytes` on a fresh TCP connection and closes it.
void RawSend(int port, const std::string& bytes) {
  // A plain socket can carry bytes that form no valid request, which an HTTP client would not
  // send.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed connect is passed over, so callers must check the server some other way. MSG_NOSIGNAL
  // keeps a connection the server has already closed from ending the test process with SIGPIPE.
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
    (void)!send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  // Closes without reading, so the server may find the client gone in the middle of a request.
  close(fd);
}

// Each test gets its own server, one HTTP client and one signed-in guest. Put and Read act as that
// guest; tests that need another method or other headers call http directly.
class RestServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = StartServer(dir);
    ASSERT_TRUE(server);
    http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    guest = SignIn(*http);
    ASSERT_FALSE(guest.token.empty());
  }
  httplib::Result Put(const std::string& path, const std::string& body, httplib::Headers headers = {}) {
    // Added to the caller's headers, so a test passes only what is special to it, such as
    // If-Match.
    headers.emplace("Authorization", "Bearer " + guest.token);
    return http->Put(path, headers, body, "application/json");
  }
  std::string Read(const std::string& path) {
    auto res = http->Get(path, Bearer(guest));
    return res ? res->body : "no answer";
  }

  // The client is destroyed before the server, and the server before its directory, because
  // members go in reverse order.
  testkit::TempDir dir;
  std::unique_ptr<platform::server::BrisoraServer> server;
  std::unique_ptr<httplib::Client> http;
  Guest guest;
};

TEST_F(RestServiceTest, ConditionalWriteNeedsTheTagOfTheCurrentValue) {
  const std::string hearts = UserPath(guest.uid, "heartCount");
  auto absent = http->Get(hearts, Bearer(guest));
  // An absent value answers 200 with the body null, not 404, and has a tag of its own. That tag
  // lets a client create a value only if nobody else has.
  ASSERT_EQ(absent->status, 200);
  EXPECT_EQ(absent->body, "null");
  const std::string absentTag = absent->get_header_value("ETag");

  EXPECT_EQ(Put(hearts, "1", {{"If-Match", absentTag}})->status, 200);  // created over "absent"
  // The value is now 1, so the tag for "absent" no longer matches and the 2 is not written.
  auto stale = Put(hearts, "2", {{"If-Match", absentTag}});
  EXPECT_EQ(stale->status, 412);
  EXPECT_EQ(stale->body, "1");  // the conflict brings the current value and its tag
  // The tag from the 412 answer is enough to retry; no further read is needed.
  EXPECT_EQ(Put(hearts, "2", {{"If-Match", stale->get_header_value("ETag")}})->status, 200);
  EXPECT_EQ(Read(hearts), "2");
}

TEST_F(RestServiceTest, IncrementPushAndPatchAnswerWhatTheyWrote) {
  // Nothing is stored yet, so the increment counts from zero and answers 5.
  auto inc = http->Post(UserPath(guest.uid, "heartCount") + "?op=increment", Bearer(guest), "5", "application/json");
  EXPECT_EQ(inc->body, "5");
  auto pushed = http->Post(UserPath(guest.uid, "notes"), Bearer(guest), "\"hi\"", "application/json");
  ASSERT_EQ(pushed->status, 200);
  // The server picks the key for a pushed value and returns it as "name"; the read below uses it
  // to find the entry.
  const std::string key = platform::data::OrderedJson::parse(pushed->body).value("name", std::string());
  EXPECT_EQ(Read(UserPath(guest.uid, "notes/" + key)), "\"hi\"");
  // The patch replaces the 5 left by the increment with 6.
  auto patched = http->Patch(UserPath(guest.uid), Bearer(guest), R"({"pTime":"t","heartCount":6})", "application/json");
  EXPECT_EQ(patched->status, 200);
  EXPECT_EQ(Read(UserPath(guest.uid, "heartCount")), "6");
  EXPECT_EQ(http->Delete(UserPath(guest.uid, "notes"), Bearer(guest))->status, 200);
  EXPECT_EQ(Read(UserPath(guest.uid, "notes")), "null");
}

TEST_F(RestServiceTest, MalformedRequestsGetAnErrorAndChangeNothing) {
  // This 3 is the witness: it is read again after all the cases, several of which aim at this same
  // record.
  ASSERT_EQ(Put(UserPath(guest.uid, "heartCount"), "3")->status, 200);
  const std::string own = UserPath(guest.uid);
  struct Case {
    const char* what;
    std::string method, path, body;
    int status;
  };
  // The limits are passed by a clear margin: the body is 17 * 1024 * 1024 = 17825792 bytes, the
  // long target 1 + 9000 + 5 = 9006 characters, and the storage keys 300.
  const std::vector<Case> cases = {
      {"bad JSON", "PUT", own, "{\"heartCount\": ", 400},
      {"dot-dot path", "PUT", std::string("/") + kUserDb + "/users/../" + guest.uid + ".json", "{}", 400},
      {"dot key", "GET", std::string("/") + kUserDb + "/users/./x.json", "", 400},
      {"empty key", "PUT", std::string("/") + kUserDb + "/users//x.json", "1", 400},
      {"unknown instance", "GET", "/nowhere.db.local/users.json", "", 404},
      {"no .json", "GET", std::string("/") + kUserDb + "/users", "", 404},
      {"patch of a number", "PATCH", own, "7", 400},
      {"unknown POST op", "POST", own + "?op=drop", "1", 400},
      {"another's record", "PUT", UserPath("someoneelse"), "{\"heartCount\":1}", 403},
      {"bad storage path", "PUT", "/.storage/Profile/../x", "abc", 400},
      {"storage key past a file name", "PUT", "/.storage/Profile/" + guest.uid + "/" + std::string(300, 'k'), "abc", 400},
      {"storage address past a file name", "GET", "/.storage-url/Profile/" + guest.uid + "/" + std::string(300, 'k'), "",
       400},
      {"unknown auth call", "POST", "/.auth/everyone", "{}", 404},
      {"oversize body", "PUT", own, std::string(17 * 1024 * 1024, ' '), 413},
      {"long target", "GET", "/" + std::string(9000, 'a') + ".json", "", 414},
  };
  for (const Case& c : cases) {
    // Building the request by hand lets one loop send any method in the table.
    httplib::Request req;
    req.method = c.method;
    req.path = c.path;
    req.body = c.body;
    req.headers = Bearer(guest);
    if (!c.body.empty()) req.headers.emplace("Content-Type", "application/json");
    auto res = http->send(req);
    // Even the refused oversize requests must get a response; a dropped connection fails here.
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
    // The server's data lies under this directory, so an error text that quotes a file path would
    // contain it.
    EXPECT_EQ(res->body.find(dir.path().string()), std::string::npos) << c.what << ": names a server folder";
  }
  EXPECT_EQ(Read(UserPath(guest.uid, "heartCount")), "3");
  // A token that names no session is refused, not taken for a guest.
  auto forged = http->Get(UserPath(guest.uid), {{"Authorization", "Bearer " + guest.uid + ".not-the-secret"}});
  // The uid is real and only the part after the dot is wrong. The answer is 401, for a caller not
  // recognised, where the known guest writing another's record got 403.
  EXPECT_EQ(forged->status, 401);
}

TEST_F(RestServiceTest, RandomRequestsAndBytesNeverStopTheServer) {
  // The fixed seed gives the same requests on every run, so a failure can be repeated. Adding or
  // moving a call to random() changes all that follow.
  std::mt19937 random(19);
  for (int i = 0; i < 200; ++i) {
    httplib::Client raw("127.0.0.1", server->port());
    // Some requests may get no answer; one second limits what each can cost over 200 rounds.
    raw.set_read_timeout(1, 0);
    std::string target = "/";
    const int n = static_cast<int>(random() % 64);
    // 33 + 0..93 gives 33 to 126, the printable ASCII characters without the space, so the target
    // stays one word in the request line.
    for (int k = 0; k < n; ++k) target.push_back(static_cast<char>(33 + random() % 94));
    // From 0 to 255 bytes of any value, zero bytes included.
    std::string body(random() % 256, '\0');
    for (char& ch : body) ch = static_cast<char>(random());
    httplib::Request req;
    req.method = std::vector<std::string>{"GET", "PUT", "PATCH", "POST", "DELETE"}[random() % 5];
    req.path = target;
    req.body = body;
    // A body shorter than 8 bytes gives a shorter tag, and an empty one an empty tag; substr from
    // 0 does not throw.
    req.headers = {{"Content-Type", "application/json"}, {"If-Match", body.substr(0, 8)}};
    raw.send(req);  // any answer will do
    // The same bytes as a request line, a truncated head or plain noise.
    const std::string head = req.method + " " + target + " HTTP/1.1\r\nContent-Length: 99999\r\n";
    // By i % 3: 0 sends a head without its closing blank line, 1 a full head that promises 99999
    // bytes but brings at most 255, and 2 the body bytes alone. Round 4, for example, sends the
    // short body.
    RawSend(server->port(), i % 3 == 0 ? head : i % 3 == 1 ? head + "\r\n" + body : body);
  }
  // The answers above were ignored, so this request is the actual check that the server still
  // serves.
  auto info = http->Get("/.info");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, 200);
}

}  // namespace
}  // namespace servertest
