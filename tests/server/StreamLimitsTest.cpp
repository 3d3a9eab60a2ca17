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

platform::cloud::DataSnapshot Snapshot(platform::cloud::OrderedJson value) {
  return {"", std::make_shared<const platform::cloud::OrderedJson>(std::move(value))};
}

TEST(EventStreamQueue, AReaderFarBehindIsCutOffAndItsQueueDropped) {
  EventStream stream;
  const std::string big(EventStream::kMaxQueuedBytes / 4, 'x');
  stream.Put(Snapshot(big));
  EventStream::Text text;
  ASSERT_EQ(stream.Take(text), EventStream::Next::Event);
  for (int i = 0; i < 3; ++i) stream.Put(Snapshot(std::to_string(i) + big));
  EXPECT_FALSE(stream.closed());
  EXPECT_GT(stream.queuedBytes(), EventStream::kMaxQueuedBytes / 2);
  stream.Put(Snapshot("y" + big));
  stream.Put(Snapshot("z" + big));
  EXPECT_TRUE(stream.closed());
  EXPECT_EQ(stream.queuedBytes(), 0u);
  EXPECT_EQ(stream.Take(text), EventStream::Next::Closed);

  // One event over the cap still goes to a reader that is keeping up.
  EventStream keeping;
  keeping.Put(Snapshot(std::string(EventStream::kMaxQueuedBytes + 1, 'z')));
  EXPECT_EQ(keeping.Take(text), EventStream::Next::Event);
  EXPECT_GT(text->size(), EventStream::kMaxQueuedBytes);
}

TEST(EventStreamQueue, StreamsOnOnePlaceShareEachTextAndTheBudgetCountsItOnce) {
  auto texts = std::make_shared<platform::server::EventTexts>(5u << 19);
  std::vector<EventStream> streams(100);
  for (auto& s : streams) s.texts = texts;
  const auto value = Snapshot(std::string(1u << 20, 'v'));
  for (auto& s : streams) s.Put(value);  // 100 MB as copies; one text of 1 MB shared
  EXPECT_LT(texts->budget().used(), 2u << 20);
  EventStream::Text first, other;
  ASSERT_EQ(streams[0].Take(first), EventStream::Next::Event);
  ASSERT_EQ(streams[99].Take(other), EventStream::Next::Event);
  EXPECT_EQ(first.get(), other.get());
  for (auto& s : streams) EXPECT_FALSE(s.closed());

  // Distinct texts past the budget cut the streams that find it spent.
  const auto second = Snapshot(std::string(1u << 20, 'w')), third = Snapshot(std::string(1u << 20, 'x'));
  streams[1].Put(second);
  streams[2].Put(third);
  EXPECT_FALSE(streams[1].closed());
  EXPECT_TRUE(streams[2].closed());
  // What the streams give back returns to the budget.
  streams.clear();
  first.reset();
  other.reset();
  EXPECT_LE(texts->budget().used(), 2u << 20);  // the texts' maker keeps its last one
}

}  // namespace
}  // namespace servertest
