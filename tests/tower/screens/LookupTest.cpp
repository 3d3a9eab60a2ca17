/*
 * Checks how outside values become game values: weather words and hours become a sky, web answers
 * become location data, and screen sizes become a capture rectangle. The location tests feed JSON
 * in two ways, through queued HTTP answers for the whole lookup or directly through the Apply
 * methods for a single step. The hour is injected, so no result depends on the time of the test
 * run.
 */
#include <gtest/gtest.h>

#include "platform/data/Settings.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/core/capture/CaptureRegion.h"
#include "tower/core/location/M_LocationManager.h"

namespace {

using namespace brisora;
using towertest::Json;

platform::http::Response Answer(const std::string& body) {
  platform::http::Response r;
  r.kind = platform::http::ResultKind::Ok;
  r.status = 200;
  r.body = body;
  return r;
}

TEST(SkyWeatherTest, WeatherWordsAndHoursMapToTheTowersSky) {
  const std::pair<const char*, WeatherType> words[] = {
      {"Drizzle", WeatherType::Rainy}, {"Rain", WeatherType::Rainy},     {"Mist", WeatherType::Cloudy},
      {"Haze", WeatherType::Cloudy},   {"Clear", WeatherType::Clear},    {"Snow", WeatherType::Snow},
      {"Thunderstorm", WeatherType::Thunder}, {"", WeatherType::Cloudy}};
  for (const auto& [word, type] : words) EXPECT_EQ(SkyWeather::FromWeatherMain(word), type) << word;
  // The values sit on the edges of the ranges: 5 to 15 is day, 16 to 18 is sunset, and 19 through
  // midnight to 4 is night.
  const std::pair<int, SkyType> hours[] = {{16, SkyType::Sunset}, {19, SkyType::Night}, {4, SkyType::Night},
                                           {5, SkyType::Day},     {15, SkyType::Day},   {18, SkyType::Sunset},
                                           {0, SkyType::Night},   {23, SkyType::Night}};
  for (const auto& [hour, sky] : hours) EXPECT_EQ(SkyWeather::FromHour(hour), sky) << hour;
}

class LocationTest : public towertest::TowerTest {
 protected:
  void SetUp() override {
    setenv("BRISORA_TOWER_LOCATION_URL", "http://location.test/json", 1);
    setenv("BRISORA_TOWER_WEATHER_URL", "http://weather.test/data", 1);
    setenv("BRISORA_TOWER_WEATHER_KEY", "0123456789abcdef0123456789abcdef", 1);
  }
  // Environment variables belong to the whole process, so they are removed again or later tests
  // would see these addresses.
  void TearDown() override {
    unsetenv("BRISORA_TOWER_LOCATION_URL");
    unsetenv("BRISORA_TOWER_WEATHER_URL");
    unsetenv("BRISORA_TOWER_WEATHER_KEY");
  }
  // Creates the manager with its automatic lookup turned off and a fixed hour. Both are set before
  // the first step, so that no request goes out until the test asks for it. The hour is captured
  // by value because the lambda outlives this call.
  M_LocationManager* Start(int hour) {
    auto* location = platform::GameObject::Create("M_LocationManager")->AddComponent<M_LocationManager>();
    location->lookUpOnStart = false;
    location->deviceHour = [hour] { return hour; };
    h.Step();
    return location;
  }
};

// The answers are consumed in order, location first and weather second, because the weather
// request needs the coordinates from the first answer. Drizzle becomes Rainy, and hour 19 is the
// first hour of Night.
TEST_F(LocationTest, AnswersSetCountryCoordinatesAndWeather) {
  towertest::FakeHttp& http = InstallHttp();
  http.answers.push_back(Answer(R"({"country":"South Korea","countryCode":"KR","city":"Seoul","lat":37.5665,"lon":126.978})"));
  http.answers.push_back(Answer(R"({"weather":[{"id":300,"main":"Drizzle","description":"light drizzle"}]})"));
  M_LocationManager* location = Start(19);
  bool called = false;
  location->UpdateWeather([&] { called = true; });
  ASSERT_TRUE(h.RunUntil([&] { return called; }));
  EXPECT_EQ(location->CountryCode(), "KR");
  EXPECT_EQ(location->CityName(), "Seoul");
  EXPECT_EQ(location->weatherType, WeatherType::Rainy);
  EXPECT_EQ(location->skyType, SkyType::Night);
  EXPECT_EQ(location->WeatherId(), 300);
  // Exactly two requests are required before asked[1] is read, which also keeps the index in
  // range.
  ASSERT_EQ(http.asked.size(), 2u);
  EXPECT_NE(http.asked[1].find("?lat=37.5665&lon=126.978&appid="), std::string::npos) << http.asked[1];

  // a later answer without a code keeps the stored one
  location->ApplyLocation(Json::parse(R"({"countryCode":""})"));
  EXPECT_EQ(location->CountryCode(), "KR");
  EXPECT_EQ(location->CountryName(), "South Korea");
}

TEST_F(LocationTest, OfflineLookupKeepsDefaultsAndSkipsTheCallback) {
  InstallHttp();  // no answers: unreachable
  // Settings outlive a manager, so a country stored by an earlier lookup would hide the defaults
  // "US" and "United States".
  platform::data::Settings::Instance().DeleteKey(M_LocationManager::kCountryCodeKey);
  platform::data::Settings::Instance().DeleteKey(M_LocationManager::kCountryKey);
  M_LocationManager* location = Start(12);
  bool called = false;
  location->UpdateWeather([&] { called = true; });
  // The callback never comes when the lookup fails, so the test steps a fixed number of times
  // instead of waiting for it.
  for (int i = 0; i < 10; ++i) h.Step();
  EXPECT_FALSE(called);
  EXPECT_EQ(location->CountryCode(), "US");
  EXPECT_EQ(location->CountryName(), "United States");
  EXPECT_EQ(location->weatherType, WeatherType::Clear);
}

// Followed weather would give Snow, and hour 16 would give Sunset. Clear and Day therefore show
// that both values were left alone while the description was still taken over.
TEST_F(LocationTest, NotFollowingTheWeatherTakesOnlyItsDescription) {
  M_LocationManager* location = Start(16);
  location->isFollowLocationWeather = false;
  location->ApplyWeather(Json::parse(R"({"weather":[{"id":701,"main":"Snow","description":"snow"}]})"));
  EXPECT_EQ(location->WeatherDescription(), "snow");
  EXPECT_EQ(location->weatherType, WeatherType::Clear);
  EXPECT_EQ(location->skyType, SkyType::Day);
}

TEST(CaptureRegionTest, RegionsOfThePanelsValues) {
  struct Case {
    int w, h, x, y, width, height;
  };
  // Upright, the region spans the full width of 1080. Sideways it is centred, as 713 + 734 + 713 =
  // 2160, and its height of 864 is 80 % of 1080. Both have nearly the same shape, with a width of
  // about 0.85 of the height.
  const Case cases[] = {{1080, 2160, 0, 661, 1080, 1271}, {2160, 1080, 713, 216, 734, 864}};
  for (const Case& c : cases) {
    const auto r = CaptureRegion::Of(c.w, c.h);
    ASSERT_TRUE(r) << c.w << "x" << c.h;
    EXPECT_EQ(r->width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(r->height, c.height) << c.w << "x" << c.h;
    EXPECT_EQ(r->x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(r->y, c.y) << c.w << "x" << c.h;
  }
  // A screen without any area gives no region at all, not an empty rectangle.
  EXPECT_FALSE(CaptureRegion::Of(0, 0));
}

TEST(CaptureRegionTest, FileNameIsTheLocalTimeToTheSecond) {
  // Day 7 and month 3 differ, so the name proves the day-month-year order as well as the zero
  // padding. Milliseconds are dropped, so two captures within one second get the same name.
  const platform::data::DateTime t(2024, 3, 7, 14, 5, 9);
  EXPECT_EQ(CaptureRegion::FileName(t), "Screenshot_07-03-2024-14-05-09.png");
  EXPECT_EQ(CaptureRegion::FileName(t.AddMilliseconds(500)), CaptureRegion::FileName(t));
}

}  // namespace
