// What bounds the server's listener streams: caps on open streams per account and in all (a clear 503 past them, a
// place freed when a stream ends), and a reader that falls behind losing its queue at once rather than growing it.

#include <gtest/gtest.h>

#include "ServerTestKit.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "server/RestService.h"

namespace servertest {
namespace {

using platform::server::EventStream;
using platform::server::RestAnswer;
using platform::server::RestRequest;
using platform::server::RestService;

class StreamLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = platform::cloud::EmbeddedBackend::Start(
        {.folder = dir / "server", .resourceDir = BRISORA_RESOURCE_DIR, .webServer = false});
    ASSERT_TRUE(backend.ok()) << backend.error();
    service = std::make_unique<RestService>(*backend);
    service->SetStreamLimits({.total = 5, .perUser = 2});
  }
  std::string SignIn() {
    const RestAnswer a = service->Handle({.method = "POST", .path = "/.auth/anonymous", .body = "{}"});
    return platform::data::OrderedJson::parse(a.body).value("token", std::string());
  }
  // A listener on the record of the token's account.
  std::shared_ptr<EventStream> Listen(const std::string& token, RestAnswer& refusal) {
    const std::string uid = token.substr(0, token.find('.'));
    return service->Listen({.method = "GET", .path = UserPath(uid), .token = token, .peer = "10.0.0.1"}, refusal);
  }

  testkit::TempDir dir;
  std::unique_ptr<RestService> service;
};

TEST_F(StreamLimitsTest, PastACapAListenerIsRefusedUntilAnotherEnds) {
  const std::string a = SignIn(), b = SignIn(), c = SignIn(), d = SignIn();
  struct Case {
    std::string token;
    bool opens;
  };
  // Two per account, five in all.
  const std::vector<Case> cases = {{a, true}, {a, true}, {a, false}, {b, true}, {b, true}, {c, true}, {d, false}};
  std::vector<std::shared_ptr<EventStream>> open;
  for (size_t i = 0; i < cases.size(); ++i) {
    RestAnswer refusal;
    auto stream = Listen(cases[i].token, refusal);
    EXPECT_EQ(stream != nullptr, cases[i].opens) << "case " << i;
    if (stream) open.push_back(stream);
    else EXPECT_EQ(refusal.status, 503) << "case " << i << ": " << refusal.body;
  }
  EXPECT_EQ(service->openStreams(), 5u);

  service->EndStream(*open.front());  // one of a's
  service->EndStream(*open.front());  // a second end gives nothing more back
  EXPECT_EQ(service->openStreams(), 4u);
  RestAnswer refusal;
  EXPECT_TRUE(Listen(d, refusal)) << refusal.body;
  EXPECT_FALSE(Listen(a, refusal));  // the total again, though a has room
  EXPECT_EQ(refusal.status, 503);
}

TEST_F(StreamLimitsTest, AListenerRefusedByTheRulesTakesNoPlace) {
  const std::string a = SignIn(), b = SignIn();
  RestAnswer refusal;
  for (int i = 0; i < 3; ++i) {
    const std::string others = UserPath(b.substr(0, b.find('.')), "box");
    EXPECT_FALSE(service->Listen({.method = "GET", .path = others, .token = a, .peer = "p"}, refusal));
    EXPECT_EQ(refusal.status, 403);
  }
  EXPECT_EQ(service->openStreams(), 0u);
}

TEST(EventStreamQueue, AReaderFarBehindIsCutOffAndItsQueueDropped) {
  EventStream stream;
  const platform::cloud::OrderedJson big = std::string(EventStream::kMaxQueuedBytes / 4, 'x');
  stream.Put(&big);
  std::string text;
  ASSERT_EQ(stream.Take(text, std::chrono::milliseconds(0)), EventStream::Next::Event);
  for (int i = 0; i < 3; ++i) {
    const platform::cloud::OrderedJson v = std::to_string(i) + big.get<std::string>();
    stream.Put(&v);
  }
  EXPECT_FALSE(stream.closed());
  EXPECT_GT(stream.queuedBytes(), EventStream::kMaxQueuedBytes / 2);
  const platform::cloud::OrderedJson more = "y" + big.get<std::string>();
  stream.Put(&more);
  stream.Put(&more);
  EXPECT_TRUE(stream.closed());
  EXPECT_EQ(stream.queuedBytes(), 0u);
  EXPECT_EQ(stream.Take(text, std::chrono::milliseconds(0)), EventStream::Next::Closed);

  // One event over the cap still goes to a reader that is keeping up.
  EventStream keeping;
  const platform::cloud::OrderedJson huge = std::string(EventStream::kMaxQueuedBytes + 1, 'z');
  keeping.Put(&huge);
  EXPECT_EQ(keeping.Take(text, std::chrono::milliseconds(0)), EventStream::Next::Event);
  EXPECT_GT(text.size(), EventStream::kMaxQueuedBytes);
}

}  // namespace
}  // namespace servertest
