/*
 * Runs the quiz start record through a real load, save and change watch against the embedded
 * backend. A guest is booted first, then a store object is made in that App, and the answers of
 * its callbacks are awaited by stepping frames. Loaded data and watched changes are checked apart,
 * since a change reaches subscribers but leaves the record of the last load alone.
 */
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "online/stores/OXQuizDB.h"
#include "platform/core/GameObject.h"

namespace brisora::test {
namespace {

class OXQuizStore : public OnlineFixture {
 protected:
  OXQuizDB& Store(platform::App& app) {
    platform::App::Scope s(app);
    auto* db = platform::GameObject::Create("OXQuizDB")->AddComponent<OXQuizDB>();
    db->InitBackendDB();
    return *db;
  }
  // The result and record a load reports.
  std::pair<CallbackResult, OXQuizStartData> Load(OXQuizDB& db) {
    // NONE marks that no answer has come yet, so the wait ends on a failure as well as on a
    // success.
    std::pair<CallbackResult, OXQuizStartData> got{CallbackResult::NONE, {}};
    db.LoadOXQuizStartData([&](CallbackResult r, const OXQuizStartData& d) { got = {r, d}; });
    EXPECT_TRUE(RunUntilReal([&] { return got.first != CallbackResult::NONE; }));
    return got;
  }
};

TEST_F(OXQuizStore, LoadsSavesAndWatchesTheStartInformation) {
  platform::App& app = BootGuest();
  OXQuizDB& db = Store(app);
  EXPECT_EQ(db.dbType, BackendDBType::OXQUIZ);
  auto [result, seeded] = Load(db);
  EXPECT_EQ(result, CallbackResult::SUCCESS);
  EXPECT_EQ(seeded.startDate, "01/01/2024 00:00:00");

  std::vector<OXQuizStartData> changes;
  auto sub = db.oXQuizStartChangeCallbacks.Subscribe([&](const OXQuizStartData& d) { changes.push_back(d); });
  db.EnterHandleValueChanged();
  ASSERT_TRUE(RunUntilReal([&] { return !changes.empty(); }));  // the current value at once
  OXQuizStartData next = seeded;
  next.startDate = "12/28/2026 12:00:00";
  next.waitingTime = 300;
  next.quizJson = R"({"carried":true})";
  db.SaveQuizStartData(next);
  ASSERT_TRUE(RunUntilReal([&] { return changes.back().startDate == next.startDate; }));
  EXPECT_EQ(changes.back().waitingTime, 300);
  EXPECT_EQ(db.oXQuizStartData.startDate, seeded.startDate) << "a change leaves the loaded record";
  EXPECT_EQ(Load(db).second.quizJson, next.quizJson);

  db.SignOut();
  // The save after sign-out still goes out; 30 frames give a change time to arrive, and the count
  // must not grow.
  const size_t heard = changes.size();
  next.waitingTime = 5;
  db.SaveQuizStartData(next);
  h.Step(30);
  EXPECT_EQ(changes.size(), heard);
}

TEST_F(OXQuizStore, AFailedLoadReportsNonExistWithThePreviousRecord) {
  platform::App& app = BootGuest();
  OXQuizDB& db = Store(app);
  const OXQuizStartData first = Load(db).second;
  // The first load has filled the record, so the failed one has something to hand back.
  backend->hooks().FailNext(DefaultAddress(), OXQuizDB::OX_QUIZ_INFO);
  auto [result, kept] = Load(db);
  EXPECT_EQ(result, CallbackResult::NON_EXIST);
  EXPECT_EQ(kept.startDate, first.startDate);
}

}  // namespace
}  // namespace brisora::test
