#include <gtest/gtest.h>

#include <memory>

#include "platform/rooms/MessageQueue.h"

using namespace platform::rooms;

namespace {

std::shared_ptr<const Message> Relay(const char* method) {
  auto m = std::make_shared<Message>();
  m->kind = MessageKind::Rpc;
  m->text = method;
  return m;
}

// Slots are reused across shared and own messages: each reads as what was put there last, and a
// queue that lets a shared message go no longer holds it.
TEST(MessageQueue, SlotsSwitchBetweenSharedAndOwnMessagesAndReleaseTheShared) {
  MessageQueue from, to;
  const auto relay = Relay("Shared");
  from.PushShared(relay, 0, 0);
  from.MoveFrontTo(to);
  ASSERT_EQ(to.front().message().text, "Shared");
  to.PopFront();
  EXPECT_EQ(relay.use_count(), 1);

  // The slots that held the shared message now take own ones, and the other way round.
  from.Push(0, 0).text = "Own";
  from.MoveFrontTo(to);
  EXPECT_EQ(to.front().message().text, "Own");
  to.PushShared(relay, 0, 0);
  to.PopFront();
  EXPECT_EQ(to.front().message().text, "Shared");

  to.PushShared(relay, 0, 0);
  to.Clear();
  EXPECT_EQ(relay.use_count(), 1);
  to.PushCopy(*relay, 0, 0);
  EXPECT_FALSE(to.front().shared);
  EXPECT_EQ(to.front().message().text, "Shared");
}

// The ring wraps and grows with its front anywhere: order holds, at() included.
TEST(MessageQueue, OrderHoldsAcrossWrapsAndGrowth) {
  MessageQueue q;
  uint64_t pushed = 0, popped = 0;
  for (const int grow : {5, 20, 40, 100}) {  // each round ends with more waiting than the last
    for (int i = 0; i < grow; ++i) q.Push(0, pushed++);
    for (int i = 0; i < grow / 2; ++i, q.PopFront()) ASSERT_EQ(q.front().seq, popped++);
    for (size_t i = 0; i < q.size(); ++i) ASSERT_EQ(q.at(i).seq, popped + i);
  }
  for (; !q.empty(); q.PopFront()) ASSERT_EQ(q.front().seq, popped++);
  EXPECT_EQ(popped, pushed);
}

}  // namespace
