/*
 * Drives several OXQuizRoomWriter instances against one test room to show that edits made at the
 * same moment are merged and not lost. Each Writing object ties a writer to its client and feeds
 * it the quiz property whenever the room reports a change. A test queues edits with Write, steps
 * until the writers are idle, then compares the record as each client holds it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/rooms/RoomTestKit.h"
#include "world/activities/oxquiz/OXQuizRoomWriter.h"

namespace brisora {
namespace {

using namespace rooms_test;
using Users = std::vector<OXQuizRoomUser>;

// A client's writer, told of every change of the record as a game client tells it.
struct Writing : platform::rooms::RoomCallbacks {
  RoomClient* client = nullptr;
  OXQuizRoomWriter writer;
  void OnRoomPropertiesUpdate(const PropertyTable& changed) override {
    if (const Value* v = changed.Find(OXQuizRoomData::kProperty)) writer.OnRoomValue(*client, v->AsText());
  }
};

class OXQuizRoomWriterTest : public RoomFixture {
 protected:
  // The room clients keep raw pointers to these objects. Holding them by unique_ptr keeps their
  // addresses fixed when the vector grows.
  std::vector<std::unique_ptr<Writing>> writers;

  Writing& Add(const std::string& uid) {
    Peer& p = AddPeer(uid);
    EXPECT_TRUE(Join(p, "OXQuiz:test"));
    writers.push_back(std::make_unique<Writing>());
    writers.back()->client = p.client;
    p->AddCallbackTarget(writers.back().get());
    return *writers.back();
  }
  // Reads the copy held by client i, so a client that missed an update shows up; an absent
  // property is read as empty text.
  OXQuizRoomData Held(size_t i) const {
    const Value* v = peers[i]->client->CurrentRoom()->customProperties().Find(OXQuizRoomData::kProperty);
    return OXQuizRoomWriter::Read(v ? v->AsText() : "");
  }
  static std::vector<std::string> Ids(const OXQuizRoomData& d) {
    std::vector<std::string> ids;
    for (const OXQuizRoomUser& u : OXQuizRoomWriter::Users(d)) ids.push_back(u.userId);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Captures uid by value, so the edit does not depend on the caller's string when it runs.
  static OXQuizRoomWriter::Edit Append(const std::string& uid) {
    return [uid](OXQuizRoomData&, Users& users) { users.push_back({uid, true, false, uid}); };
  }
};

// Three clients change the record in the same frame, each on the value it holds: every change
// lands once, whatever the order the server takes them in, and the master flag follows the room.
TEST_F(OXQuizRoomWriterTest, ChangesWrittenAtOnceAllLandOnce) {
  Writing& a = Add("a");
  Writing& b = Add("b");
  Writing& c = Add("c");
  Settle();
  ASSERT_TRUE(a.writer.Write(*a.client, [](OXQuizRoomData& d, Users& users) {
    d = OXQuizRoomData{};
    users = {{"a", true, false, "a"}};
    d.oxQuizState = OXQuizState::WAIT;
  }));
  Settle();
  ASSERT_TRUE(b.writer.Write(*b.client, Append("b")));
  ASSERT_TRUE(c.writer.Write(*c.client, Append("c")));
  // Two increments from one writer with no step between them. If both started from the same held
  // record the count would end at 1; the expected 2 needs the second to build on the first.
  ASSERT_TRUE(a.writer.Write(*a.client, [](OXQuizRoomData& d, Users&) { ++d.QuizCount; }));
  ASSERT_TRUE(a.writer.Write(*a.client, [](OXQuizRoomData& d, Users&) { ++d.QuizCount; }));
  // Idle writers alone are not enough for the comparison, so Settle follows to let the last value
  // reach the clients that did not write it.
  ASSERT_TRUE(h.RunUntil([&] { return a.writer.idle() && b.writer.idle() && c.writer.idle(); }, 300));
  Settle();
  for (size_t i = 0; i < 3; ++i) {
    const OXQuizRoomData held = Held(i);
    EXPECT_EQ(Ids(held), (std::vector<std::string>{"a", "b", "c"})) << i;
    EXPECT_EQ(held.QuizCount, 2) << i;
    EXPECT_EQ(held.oxQuizState, OXQuizState::WAIT);
    for (const OXQuizRoomUser& u : OXQuizRoomWriter::Users(held)) EXPECT_EQ(u.isMaster, u.userId == "a") << u.userId;
  }
}

TEST_F(OXQuizRoomWriterTest, OutsideARoomNothingIsWritten) {
  Peer& p = AddPeer("alone");
  OXQuizRoomWriter writer;
  // A refused edit must not stay queued either, hence the idle check after the false result.
  EXPECT_FALSE(writer.Write(*p.client, Append("alone")));
  EXPECT_TRUE(writer.idle());
}

}  // namespace
}  // namespace brisora
