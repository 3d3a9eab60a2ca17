/*
 * Puts two or more clients into one room on a shared test server and compares what each of them
 * ends up holding. Each test joins its peers, makes a change through one client, lets Settle step
 * the game until the server's reports have arrived, and then reads both the clients' room copies
 * and the lines their recorders kept. Actor numbers follow the join order, so the tests can name
 * players by number.
 */
#include <gtest/gtest.h>

#include "platform/rooms/Room.h"
#include "tests/platform/rooms/RoomTestKit.h"

using namespace rooms_test;

namespace {

class ServerRoomTest : public RoomFixture {};

// Two players claim one key in the same frame, each expecting the value it holds.
struct ClaimCase {
  const char* name;
  bool keyWritten;  // the room already holds the key ("free"); else both expect it absent
};

class CompareAndSetRace : public ServerRoomTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(CompareAndSetRace, ExactlyOneClaimWinsAndOnlyTheWinnerIsReported) {
  Peer& a = AddPeer("a");
  Peer& b = AddPeer("b");
  ASSERT_TRUE(Join(a, "chairs"));
  ASSERT_TRUE(Join(b, "chairs"));
  // This write gets an answer of its own, which stays in a's recorder; the total below is
  // therefore 3 in this case and 2 when the key starts absent.
  if (GetParam().keyWritten) {
    a->CurrentRoom()->SetCustomProperties({{"Chair1", "free"}});
    Settle();
    ASSERT_EQ(b->CurrentRoom()->customProperties().Get("Chair1").AsText(), "free");
  }
  // Drops the report of the setup write, so that the single change expected at the end can only be
  // a claim.
  for (Peer* p : {&a, &b}) p->rec.roomChanges.clear();
  const Value expected = GetParam().keyWritten ? Value("free") : Value();
  // Both claims go out with no step between them, so neither client has seen the other's. The true
  // result only means the request was sent; the verdict arrives later as an operation response.
  ASSERT_TRUE(a->CurrentRoom()->SetCustomProperties({{"Chair1", "a"}}, {{"Chair1", expected}}));
  ASSERT_TRUE(b->CurrentRoom()->SetCustomProperties({{"Chair1", "b"}}, {{"Chair1", expected}}));
  // The local copy waits for the server's report.
  EXPECT_EQ(a->CurrentRoom()->customProperties().Get("Chair1"), GetParam().keyWritten ? Value("free") : Value());
  Settle();

  ASSERT_EQ(a.rec.answers.size() + b.rec.answers.size(), GetParam().keyWritten ? 3u : 2u);
  // The last answer belongs to the claim, since the setup write was answered before it.
  const bool aWon = a.rec.answers.back().code == ErrorCode::Ok;
  Peer& loser = aWon ? b : a;
  const std::string winner = aWon ? "a" : "b";
  EXPECT_EQ(loser.rec.answers.back().code, ErrorCode::PropertiesMismatch);
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(p->client->CurrentRoom()->customProperties().Get("Chair1").AsText(), winner);
    ASSERT_EQ(p->rec.roomChanges.size(), 1u) << "only the winning write is reported";
    EXPECT_EQ(p->rec.roomChanges[0].Get("Chair1").AsText(), winner);
  }
}

INSTANTIATE_TEST_SUITE_P(Claims, CompareAndSetRace,
                         ::testing::Values(ClaimCase{"ExistingKey", true}, ClaimCase{"ExpectedAbsent", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerRoomTest, MasterIsTheLowestActorHandsOverOnlyByItselfAndSwitchesOnLeave) {
  Peer* p[4];
  for (int i = 0; i < 4; ++i) {
    p[i] = &AddPeer("u" + std::to_string(i));
    ASSERT_TRUE(Join(*p[i], "m"));
  }
  Settle();
  // The view of the last player to join, actor 4, who learned of the others from the server.
  Room& room = *(*p[3])->CurrentRoom();
  EXPECT_TRUE((*p[0])->IsMasterClient());
  EXPECT_EQ(room.masterClientId(), 1);
  EXPECT_EQ(room.NextPlayerAfter(*room.masterClient())->actorNumber(), 2);
  // The order wraps: after actor 4 comes actor 1.
  EXPECT_EQ(room.NextPlayerAfter(*room.GetPlayer(4))->actorNumber(), 1);

  // A player who is not master cannot take the role.
  EXPECT_FALSE((*p[2])->SetMasterClient((*p[2])->LocalPlayer()));
  Settle();
  EXPECT_EQ(room.masterClientId(), 1);

  // Indexes start at 0 and actors at 1, so p[0] is master 1 and hands the role to p[2], actor 3.
  ASSERT_TRUE((*p[0])->SetMasterClient(*(*p[0])->CurrentRoom()->GetPlayer(3)));
  Settle();
  for (Peer* q : p) {
    EXPECT_EQ(q->rec.lines.back(), "master 3");
    EXPECT_EQ(q->client->CurrentRoom()->masterClientId(), 3);
  }
  EXPECT_TRUE((*p[2])->IsMasterClient());

  (*p[2])->LeaveRoom();
  Settle();
  // The role falls to the lowest actor left, 1, and not to 4, the next one after the leaver. p[2]
  // is left out because it is no longer in the room.
  for (Peer* q : {p[0], p[1], p[3]}) {
    EXPECT_EQ(q->rec.lines.back(), "master 1");
    EXPECT_EQ(q->client->MasterClient()->actorNumber(), 1);
  }
  EXPECT_TRUE((*p[0])->IsMasterClient());
}

TEST_F(ServerRoomTest, PlayerPropertiesMergeAndRemoveWithReportsToEveryone) {
  Peer& a = AddPeer("a");
  Peer& b = AddPeer("b");
  // Set before joining, yet HeartCount must show up in b's copy: the join carries the properties
  // into the room.
  a->LocalPlayer().SetCustomProperties({{"HeartCount", 3}, {"BenCount", 1}});
  ASSERT_TRUE(Join(a, "p"));
  ASSERT_TRUE(Join(b, "p"));
  // A null value removes its key: {HeartCount 3, BenCount 1} becomes {HeartCount 3, CharPosX 2},
  // while the report still lists BenCount as null so that receivers can drop it too.
  a->LocalPlayer().SetCustomProperties({{"CharPosX", 2.0f}, {"BenCount", Value()}});
  Settle();
  for (Peer* p : {&a, &b}) {
    const PropertyTable& props = p->client->CurrentRoom()->GetPlayer(1)->customProperties();
    EXPECT_EQ(props, (PropertyTable{{"HeartCount", 3}, {"CharPosX", 2.0f}})) << props.ToString();
    EXPECT_TRUE(p->rec.Has("player-props 1 {CharPosX: 2f, BenCount: null}"));
  }
  // Only the local player's properties can be written.
  EXPECT_FALSE(a->CurrentRoom()->GetPlayer(2)->SetCustomProperties({{"HeartCount", 99}}));
}

}  // namespace
