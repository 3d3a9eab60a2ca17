/*
 * Checks settings-driven values and strings against literal results: the heart limit with and
 * without the VIP flag, weather addresses, the log lines of a failed request, settings read from a
 * file and the environment, and document paths. Address tests put a TowerWebSettings into the
 * app's services first, because the addresses take their base and key from there. The failing
 * request runs as a coroutine over the fake HTTP, and stepping the harness carries it to its
 * failure callback.
 */
#include "tower/core/config/VarList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/common/LogCapture.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/core/config/TowerWebSettings.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/TowerWebRequest.h"

namespace towertest {
namespace {

using brisora::TowerWebSettings;
using brisora::VarList;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

class VarListTest : public TowerTest {
 protected:
  // The app's services take ownership of the new object, so call this before building an address
  // that should carry these values.
  void UseSettings(std::string weatherUrl, std::string key) {
    auto s = std::make_unique<TowerWebSettings>();
    s->weatherUrl = std::move(weatherUrl);
    s->weatherKey = std::move(key);
    app.services().Set<TowerWebSettings>(std::move(s));
  }
};

// Runs routines for the tests.
class Host : public platform::Behaviour<Host> {};

TEST_F(VarListTest, MaxHeartCountFollowsTheVipFlagOnEveryRead) {
  auto* data = Make<brisora::M_DataManager>("M_DataManager");
  h.Step();
  ASSERT_TRUE(data->isLoaded);
  // The limit is worked out at the call: setting the flag moves it from 5 to 7 with no reload or
  // step in between.
  EXPECT_EQ(VarList::maxHeartCount(), 5);
  data->dbUser.SetIsActiveVip(true);
  EXPECT_EQ(VarList::maxHeartCount(), 7);
}

TEST_F(VarListTest, TheWeatherAddressCarriesPlainCoordinatesAndTheKey) {
  UseSettings("https://weather.test/data/2.5/weather", kKey);
  // Coordinates must keep their short decimal form; a fixed six-digit format would give 37.566500
  // and fail here.
  EXPECT_EQ(VarList::GetWeatherMapUrlCityCoordinateParameter(37.5665, 126.978),
            std::string("https://weather.test/data/2.5/weather?lat=37.5665&lon=126.978&appid=") + kKey);
  // A bare & would end the q value after "New York " and start another parameter, so it must
  // arrive as %26.
  EXPECT_EQ(VarList::GetWeatherMapUrlCityNameParameter("New York & Co"),
            std::string("https://weather.test/data/2.5/weather?q=New%20York%20%26%20Co&appid=") + kKey);
}

TEST_F(VarListTest, AFailedWeatherRequestLogsNeitherTheKeyNorTheAddress) {
  UseSettings("https://weather.test/data/2.5/weather", kKey);
  // No answer is queued, so the request meets a connection error and takes the failure path.
  FakeHttp& http = InstallHttp();
  testkit::LogCapture logs;
  bool failed = false;
  Make<Host>("Host")->StartCoroutine(brisora::TowerWebRequest::Get(
      VarList::GetWeatherMapUrlCityCoordinateParameter(37.5665, 126.978), {}, {}, [&failed] { failed = true; }));
  ASSERT_TRUE(h.RunUntil([&] { return failed; }));
  ASSERT_EQ(http.asked.size(), 1u);
  // Shows that the key really was in the address asked for; without this the log checks below
  // could pass for a request that never carried it.
  EXPECT_NE(http.asked[0].find(kKey), std::string::npos);
  EXPECT_TRUE(logs.Has("Network error - code : "));
  for (const std::string& line : logs.Texts()) {
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    EXPECT_EQ(line.find("weather.test"), std::string::npos) << line;
  }
  EXPECT_EQ(TowerWebSettings::Redacted(http.asked[0]), "https://weather.test/data/2.5/weather?…");
}

TEST_F(VarListTest, WebServicesComeFromTheSettingsFileAndTheEnvironmentWins) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(app.config().dataDir / "tower-services.json")
      << R"({"locationUrl": "https://where.test/json", "timeUrl": "https://time.test/now",
            "weatherUrl": "https://weather.test/w", "weatherKey": "filekey"})";
  TowerWebSettings fromFile = TowerWebSettings::Load();
  EXPECT_EQ(fromFile.locationUrl, "https://where.test/json");
  EXPECT_EQ(fromFile.timeUrl, "https://time.test/now");
  EXPECT_EQ(fromFile.weatherUrl, "https://weather.test/w");
  EXPECT_EQ(fromFile.weatherKey, "filekey");
  // Overrides the key alone, so the address still comes from the file. It is unset straight after
  // loading because the environment is shared by the whole process.
  setenv("BRISORA_TOWER_WEATHER_KEY", "envkey", 1);
  TowerWebSettings withEnv = TowerWebSettings::Load();
  unsetenv("BRISORA_TOWER_WEATHER_KEY");
  EXPECT_EQ(withEnv.weatherKey, "envkey");
  EXPECT_EQ(withEnv.weatherUrl, "https://weather.test/w");
}

TEST_F(VarListTest, DocumentPathsJoinBaseAndSuffixAsWritten) {
  // Nobody is signed in here, so the id is empty; the signed-in form is tested with the backend.
  EXPECT_EQ(VarList::BackendDBHaveCoinPath(), "towers//coin/");
  EXPECT_EQ(VarList::BackendDBDailySaleListPath(), "towers//dailySale//list/");
  EXPECT_EQ(VarList::BackendDBDailyAchievementUpdateTimePath(), "towers//dailyAchievement//updateTime/");
  EXPECT_EQ(VarList::tutorialBlockType[9][10], 3);
  EXPECT_EQ(VarList::tutorialBlockType[0][1], 3);
}

}  // namespace
}  // namespace towertest
