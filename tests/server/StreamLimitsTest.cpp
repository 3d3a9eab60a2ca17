// What bounds the server's listener streams: caps on open streams per account and in all (a clear 503 past them, a
// place freed when a stream ends), a reader that falls behind losing its queue at once rather than growing it, and
// the streams on one place sharing each event's text.

#include <gtest/gtest.h>

#include "ServerTestKit.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "server/RestService.h"
#include "server/StreamChannel.h"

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

EventStream::Text TextOf(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

TEST(EventStreamQueue, AReaderFarBehindIsCutOffAndItsQueueDropped) {
  EventStream stream;
  const std::string big(EventStream::kMaxQueuedBytes / 4, 'x');
  stream.Queue(TextOf(big));
  EventStream::Text text;
  ASSERT_EQ(stream.Take(text), EventStream::Next::Event);
  for (int i = 0; i < 3; ++i) stream.Queue(TextOf(std::to_string(i) + big));
  EXPECT_FALSE(stream.closed());
  EXPECT_GT(stream.queuedBytes(), EventStream::kMaxQueuedBytes / 2);
  stream.Queue(TextOf("y" + big));
  stream.Queue(TextOf("z" + big));
  EXPECT_TRUE(stream.closed());
  EXPECT_EQ(stream.queuedBytes(), 0u);
  EXPECT_EQ(stream.Take(text), EventStream::Next::Closed);

  // One event over the cap still goes to a reader that is keeping up.
  EventStream keeping;
  keeping.Queue(TextOf(std::string(EventStream::kMaxQueuedBytes + 1, 'z')));
  EXPECT_EQ(keeping.Take(text), EventStream::Next::Event);
  EXPECT_GT(text->size(), EventStream::kMaxQueuedBytes);
}

// A shard that keeps what its channel hands it.
struct KeptShard : platform::server::ChannelShard {
  void Post(std::shared_ptr<const platform::server::ChannelEvent> event) override {
    events.push_back(std::move(event));
  }
  std::vector<std::shared_ptr<const platform::server::ChannelEvent>> events;
};

TEST(StreamChannel, StreamsOnOnePlaceShareEachTextAndTheBudgetCountsItOnce) {
  auto texts = std::make_shared<platform::server::EventTexts>(5u << 19);
  auto channel = std::make_shared<platform::server::StreamChannel>("0 /p", texts);
  KeptShard a, b, idle;
  std::vector<EventStream> streams(100);
  for (size_t i = 0; i < streams.size(); ++i)
    ASSERT_TRUE(channel->Join(i % 2 ? a : b, streams[i], [] { return true; }));
  EventStream left;
  channel->Join(idle, left, [] { return true; });
  channel->Leave(idle);
  EventStream refused;
  EXPECT_FALSE(channel->Join(a, refused, [] { return false; }));

  const auto value = Snapshot(std::string(1u << 20, 'v'));
  channel->Deliver({value, std::nullopt});  // to 100 streams; one text of 1 MB, told once to each shard
  ASSERT_EQ(a.events.size(), 1u);
  ASSERT_EQ(b.events.size(), 1u);
  EXPECT_TRUE(idle.events.empty());
  EXPECT_EQ(a.events[0]->text, b.events[0]->text);
  EXPECT_LT(texts->budget().used(), 2u << 20);
  EventStream::Text text;
  EXPECT_EQ(streams[0].Take(text), EventStream::Next::Idle);  // the first value comes through the shard

  // A stream joining later starts from the value as it is; the shards get only what comes after.
  EventStream late;
  channel->Join(a, late, [] { return true; });
  ASSERT_EQ(late.Take(text), EventStream::Next::Event);
  EXPECT_NE(text->find("event: put"), std::string::npos);
  EXPECT_EQ(a.events.size(), 1u);

  // A text past the budget cuts the streams off; an error ends them, and those that join later.
  channel->Deliver({Snapshot(std::string(1u << 20, 'w')), std::nullopt});
  ASSERT_EQ(a.events.size(), 2u);
  EXPECT_FALSE(a.events[1]->text);
  channel->Deliver({{}, platform::cloud::CloudError{platform::cloud::ErrorCode::Failed, "lost"}});
  ASSERT_EQ(b.events.size(), 3u);
  EXPECT_TRUE(b.events[2]->last);
  EventStream after;
  channel->Join(b, after, [] { return true; });
  ASSERT_EQ(after.Take(text), EventStream::Next::Event);
  EXPECT_NE(text->find("event: cancel"), std::string::npos);
  EXPECT_EQ(after.Take(text), EventStream::Next::Closed);

  // What the streams and shards give back returns to the budget.
  a.events.clear();
  b.events.clear();
  streams.clear();
  late.Close();
  channel.reset();
  text.reset();
  EXPECT_EQ(texts->budget().used(), 0u);
}

}  // namespace
}  // namespace servertest
