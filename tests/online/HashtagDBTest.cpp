/*
 * Checks how the list of hashtag worlds is loaded, created and updated in the language's branch of
 * the hashtag instance. A load reads each configured hashtag and replaces the list; only if every
 * read succeeds and finds nothing are the worlds created. Loads run over several frames, so the
 * tests start one inside an app scope and then wait for the loaded flag. Hearts are shared between
 * players, which is why that test runs two apps on one backend.
 */
#include <climits>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "app/base/LanguageManager.h"
#include "online/stores/HashtagDB.h"

namespace brisora::test {
namespace {

class Hashtag : public OnlineFixture {
 protected:
  std::string HashtagAddress() {
    const auto& cfg = backend->instances();
    // Looks the instance up by role, so the tests do not depend on its position in the
    // configuration.
    return cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::Hashtag)].address;
  }
  static HashtagDB& Store(platform::App& app) { return *Db(app).hashtagDB; }
  static std::string Language(platform::App& app) {
    platform::App::Scope s(app);
    return LanguageManager::GetLanguageCode();
  }
  // Reloads `app`'s list with these configured hashtags and waits for the load.
  bool Reload(platform::App& app, std::vector<std::string> hashtags) {
    {
      platform::App::Scope s(app);
      Store(app).hashtags = std::move(hashtags);
      Store(app).ReloadHashtagRoom();
    }
    // The wait depends on the reload clearing the flag before it returns; a flag left over from
    // the previous load would end it at once.
    return RunUntilReal([&] { return Store(app).loaded; });
  }
  static std::vector<std::string> Listed(platform::App& app) {
    std::vector<std::string> out;
    // Gives "name=hearts", so one comparison covers order, names and counts.
    for (const auto& w : Store(app).worldDataList) out.push_back(w->Hashtag + "=" + std::to_string(w->Heart));
    return out;
  }
};

TEST_F(Hashtag, TheStartUpLoadListsTheConfiguredWorldsInOrder) {
  platform::App& app = BootGuest();
  ASSERT_TRUE(RunUntilReal([&] { return Store(app).loaded; }));
  EXPECT_EQ(Listed(app), (std::vector<std::string>{"BRISORA_WORLD_IDX=11", "fashion=11", "hangout=11"}));
  // Compares pointers: the lookup returns the listed object itself, not a copy. The next line
  // shows that names are matched with their case.
  EXPECT_EQ(Store(app).GetWorldData("fashion"), Store(app).worldDataList[1]);
  EXPECT_EQ(Store(app).GetWorldData("Fashion"), nullptr);
}

TEST(HashtagRecord, HeartsOutOfRangeSaturate) {
  struct Case {
    const char* json;
    int heart;
  };
  // Fractions are cut off, so 12.9 gives 12. Values beyond int stop at its limits, since
  // converting them directly would be undefined, and a number given as text counts as 0.
  for (Case c : {Case{R"({"Heart": 12})", 12}, Case{R"({"Heart": 12.9})", 12}, Case{R"({"Heart": 1e300})", INT_MAX},
                 Case{R"({"Heart": -1e300})", INT_MIN}, Case{R"({"Heart": 99999999999})", INT_MAX},
                 Case{R"({"Heart": "12"})", 0}}) {
    auto parsed = platform::data::JsonParse(c.json);
    ASSERT_TRUE(parsed.ok()) << c.json;
    EXPECT_EQ(HashtagDB::FromJson(parsed.value()).Heart, c.heart) << c.json;
  }
}

TEST_F(Hashtag, EveryLoadReplacesTheList) {
  platform::App& app = BootGuest();
  ASSERT_TRUE(RunUntilReal([&] { return Store(app).loaded; }));
  const std::vector<std::string> once = Listed(app);
  for (int round = 0; round < 2; ++round) {  // a second backend load, then two back to back
    {
      platform::App::Scope s(app);
      Store(app).LoadData();
      // In the second round this starts while the LoadData above is still waiting for answers, so
      // two sets of results are on the way at once.
      if (round == 1) Store(app).ReloadHashtagRoom();
    }
    ASSERT_TRUE(RunUntilReal([&] { return Store(app).loaded; }));
    // Extra frames let late answers arrive; if they were appended, the list would grow past the
    // three worlds.
    h.Step(30);
    EXPECT_EQ(Listed(app), once) << "round " << round;
  }
}

TEST_F(Hashtag, WorldsAreCreatedOnlyWhenEveryReadSucceededAndNoneWasFound) {
  platform::App& app = BootGuest();
  const std::string worlds = Language(app) + "/worlds/";
  // Neither world exists yet, so both are created with 11 hearts.
  ASSERT_TRUE(Reload(app, {"A", "B"}));
  EXPECT_EQ(Listed(app), (std::vector<std::string>{"A=11", "B=11"}));
  const auto created = Stored(HashtagAddress(), worlds + "A");
  EXPECT_EQ(created["Country"], Language(app));
  EXPECT_EQ(created["Heart"], 11);
  EXPECT_EQ(created["RoomType"], 0);
  EXPECT_EQ(created["LastJoinDate"], "");
  EXPECT_EQ(created["Code"], 0);
  EXPECT_EQ(HashtagDB::ToJson(*Store(app).worldDataList[0]).dump(),
            R"({"Hashtag":"A","Country":")" + Language(app) + R"(","Heart":11,"RoomType":0,"LastJoinDate":"","Code":0})");

  ASSERT_TRUE(Reload(app, {"C", "B"}));  // B exists: C is neither created nor listed
  EXPECT_EQ(Listed(app), (std::vector<std::string>{"B=11"}));
  EXPECT_TRUE(Stored(HashtagAddress(), worlds + "C").is_null());

  // A failed read does not prove that a world is absent. Creating D then could overwrite real
  // data, so nothing is created, not even E, whose read succeeded and found nothing.
  backend->hooks().FailNext(HashtagAddress(), worlds + "D");
  ASSERT_TRUE(Reload(app, {"D", "E"}));
  EXPECT_TRUE(Listed(app).empty());
  EXPECT_TRUE(Stored(HashtagAddress(), worlds + "D").is_null());
  EXPECT_TRUE(Stored(HashtagAddress(), worlds + "E").is_null());
}

TEST_F(Hashtag, HeartsGivenAtOnceByTwoPlayersAreAllCounted) {
  platform::App& a = BootGuest();
  platform::App& b = BootGuest();
  ASSERT_TRUE(RunUntilReal([&] { return Store(a).loaded && Store(b).loaded; }));
  // Zero stands for "no answer yet", which works because a real total is at least 1.
  int totalA = 0, totalB = 0;
  for (auto [app, total] : {std::pair{&a, &totalA}, std::pair{&b, &totalB}}) {
    platform::App::Scope s(*app);
    // The pointer is captured by value: it leads to the counter outside the loop, while the pair
    // itself ends with the iteration.
    Store(*app).AddHeart(*Store(*app).GetWorldData("fashion"), [total](int t) { *total = t; });
  }
  ASSERT_TRUE(RunUntilReal([&] { return totalA && totalB; }));
  EXPECT_EQ(Stored(HashtagAddress(), Language(a) + "/worlds/fashion/Heart"), 13);
  // Starting from 11, two gifts make 13. The one applied last must report 13; with separate reads
  // and writes both could report 12 and lose a heart.
  EXPECT_EQ(std::max(totalA, totalB), 13);
  // The local world takes the total its own call reported, even if the other player's gift came
  // later.
  EXPECT_EQ(Store(a).GetWorldData("fashion")->Heart, totalA);
}

TEST_F(Hashtag, ALanguageChangeEmptiesTheListAndRefillsItFromTheNewLanguage) {
  platform::App& app = BootGuest();
  ASSERT_TRUE(RunUntilReal([&] { return Store(app).loaded; }));
  {
    platform::App::Scope s(app);
    LanguageManager::OnChangedLanguage(LanguageType::japanese);
    // Checked before any frame runs: the old worlds must go at once, not when the new ones arrive.
    EXPECT_TRUE(Store(app).worldDataList.empty());
  }
  // Waits for entries as well as the flag, because entry 0 is read next.
  ASSERT_TRUE(RunUntilReal([&] { return Store(app).loaded && !Store(app).worldDataList.empty(); }));
  EXPECT_EQ(Store(app).worldDataList[0]->Country, "japanese");
}

}  // namespace
}  // namespace brisora::test
