// Property tables and values that reuse their storage, and room-property writes that allocate
// nothing once the path is warm (this program's operator new counts, from bench/CountingNew.h).

#include <gtest/gtest.h>

#include <string>

#include "bench/CountingNew.h"
#include "platform/rooms/MessageQueue.h"
#include "platform/rooms/PropertyTable.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/Value.h"
#include "tests/platform/rooms/RoomTestKit.h"

using namespace rooms_test;

namespace {

const std::string kWorld = "BRISORA_WORLD_IDX:3:english:19";

std::string Keys(const PropertyTable& t) {
  std::string out;
  for (const auto& e : t) out += e.key + ";";
  return out;
}

TEST(PropertyTableReuse, ClearedAndErasedEntriesNeverShowThrough) {
  PropertyTable t{{"a_key_longer_than_fifteen", "text one"}, {"b", 2}, {"c", 3.5f}};
  ASSERT_TRUE(t.Erase("b"));
  EXPECT_EQ(Keys(t), "a_key_longer_than_fifteen;c;");
  EXPECT_FALSE(t.Has("b"));
  t.Set("d", 4);  // takes the erased entry's place behind the live ones
  EXPECT_EQ(Keys(t), "a_key_longer_than_fifteen;c;d;");
  EXPECT_FALSE(t.Has("b"));
  EXPECT_EQ(t.Get("d").AsInt(), 4);

  // Copies and comparisons see only live entries.
  PropertyTable small{{"x", 1}};
  t = small;
  EXPECT_EQ(t, small);
  EXPECT_EQ(t.size(), 1u);
  EXPECT_FALSE(t.Has("c"));
  const PropertyTable copy(t);
  EXPECT_EQ(copy, small);
  t.Clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.Find("x"), nullptr);
  EXPECT_NE(t, small);

  // A moved table leaves an empty one that can be filled again.
  PropertyTable moved(std::move(copy));
  PropertyTable target{{"y", 2}, {"z", 3}};
  target = std::move(moved);
  EXPECT_EQ(target, small);
  moved.Set("w", 1);  // NOLINT(bugprone-use-after-move): a moved-from table is empty and usable
  EXPECT_EQ(Keys(moved), "w;");
}

TEST(PropertyTableReuse, ValuesThatChangeKindCompareByTheirKind) {
  Value v = "a text longer than the short buffer";
  v = 1.5f;
  EXPECT_EQ(v, Value(1.5f));
  EXPECT_TRUE(v.AsText().empty());
  EXPECT_EQ(v.Get<std::string>(), nullptr);
  v.AssignText("again");
  EXPECT_EQ(v, Value("again"));
  EXPECT_NE(v, Value("a text longer than the short buffer"));
  EXPECT_EQ(v.kind(), ValueKind::Text);
  Value none;
  none = Value();
  EXPECT_TRUE(none.isNone());
}

// Storage that is written again and again (a kept table's entries, a queue's message slots) has
// room from its first use: the first longer key, text or call through it allocates nothing.
TEST(KeptStorageRoom, FirstLongerWriteThroughKeptStorageAllocatesNothing) {
  const std::string longKey = "goose_move_to_position", longText = "-10.123456,-4.125";
  PropertyTable reused;  // refilled after a clear, as a message slot's table is
  reused.Set("a", 1);
  reused.Clear();
  reused.Set("b", 1);
  reused.Clear();
  PropertyTable copied;  // built, then copied into, as an outgoing message's table is
  copied.Set("k", 1);
  const PropertyTable shortRow{{"j", 2}};
  copied = shortRow;
  PropertyTable merged;  // merged into, as a room's properties are
  merged.Merge(PropertyTable{{"goose_position", "1,2"}});
  MessageQueue queue;
  queue.Push(0, 1);  // the queue has its slots
  queue.PopFront();
  Message call;
  call.args.emplace_back(2.5f);
  const PropertyTable longRow{{longKey, 1}}, longValue{{"goose_position", longText}};

  const long before = gAllocations.load();
  reused.Set(longKey, 2);
  copied = longRow;
  merged.Merge(longValue);
  queue.PushCopy(call, 0, 2);
  EXPECT_EQ(gAllocations.load() - before, 0);

  EXPECT_EQ(reused.Get(longKey).AsInt(), 2);
  EXPECT_EQ(copied, longRow);
  EXPECT_EQ(merged.Get("goose_position").AsText(), longText);
  EXPECT_EQ(queue.front().message(), call);
}

class PropertyWriteTest : public RoomFixture {};

TEST_F(PropertyWriteTest, RoomPropertyWritesAllocateNothingOnceWarm) {
  for (int i = 0; i < 3; ++i) {
    Peer& p = AddPeer("u" + std::to_string(i));
    ASSERT_TRUE(Join(p, kWorld)) << i;
  }
  Settle();
  for (auto& p : peers) p->client->RemoveCallbackTarget(&p->rec);  // the recorder keeps what it hears
  Room& room = *peers[0]->client->CurrentRoom();
  // Texts of varying length under long keys, and another player's moves of other kinds between.
  PropertyTable write;
  PropertyTable move;
  char text[64];
  auto step = [&](int i) {
    write.Clear();
    write.SetText("goose_position", std::to_string(i % 7 - 3.1234567f));
    const int n = std::snprintf(text, sizeof text, "%d.%d,-%d.125", i % 13, i * 7919 % 100000, i % 9);
    write.SetText("goose_move_to_position", std::string_view(text, static_cast<size_t>(n)));
    room.SetCustomProperties(write);
    move.Clear();
    move.Set("CharPosX", static_cast<float>(i));
    move.Set("CharPosY", -static_cast<float>(i));
    peers[1]->client->LocalPlayer().SetCustomProperties(move);
    h.Step(3);
  };
  int i = 0;
  for (; i < 300; ++i) step(i);
  const long before = gAllocations.load();
  for (; i < 400; ++i) step(i);
  Settle();
  EXPECT_EQ(gAllocations.load() - before, 0);
  for (auto& p : peers) {
    EXPECT_EQ(p->client->CurrentRoom()->customProperties().Get("goose_move_to_position").AsText(), text);
    EXPECT_EQ(p->client->CurrentRoom()->customProperties().Get("goose_position").AsText(),
              write.Get("goose_position").AsText());
  }
}

}  // namespace
