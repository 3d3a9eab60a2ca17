/*
 * Checks how the lobby's sky, room colours, shadow and weather effects follow the answers of a
 * weather service that the test plays itself. Become() goes through a regular check, whose colours
 * fade over ten seconds, and Resume() through a return from the background, which fades in one.
 * Effects and colours are read from the controller's parts, and posts of the shadow colour are
 * caught by a ShadowPosts listener. Frame time and the SkyClock's real time are separate, so tests
 * advance whichever one the behaviour depends on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkyFixture.h"
#include "tests/common/ScreenPicture.h"
#include "platform/input/Input.h"

namespace skytest {
namespace {

using WeatherControllerTest = SkyFixture;

// Filled by position in the case table and in Shown(), so the order of the fields matters.
struct Effects {
  bool thunder, rain, snow, stars;
};

// Looks at whether the particle systems emit, not at live particles, so drops still in the air
// after a change do not count as rain.
Effects Shown(const S_WeatherController& w) {
  return {w.thunder.get()->isLooping(), w.raninParticle.get()->isEmitting(), w.snowParticle.get()->isEmitting(),
          w.starsParticle.get()->isEmitting()};
}

TEST_F(WeatherControllerTest, EachWeatherAndSkyShowsItsEffectsColoursAndShadow) {
  struct Case {
    WeatherType weather;
    SkyType sky;
    Effects effects;
  };
  const Case cases[] = {
      {WeatherType::Rainy, SkyType::Day, {false, true, false, false}},
      {WeatherType::Thunder, SkyType::Day, {true, true, false, false}},
      {WeatherType::Snow, SkyType::Sunset, {false, false, true, false}},
      {WeatherType::Clear, SkyType::Night, {false, false, false, true}},
      {WeatherType::Cloudy, SkyType::Night, {false, false, false, false}},
      {WeatherType::Clear, SkyType::Sunset, {false, false, false, false}},
      {WeatherType::Clear, SkyType::Day, {false, false, false, false}},
  };
  // Neighbouring cases differ, and the first differs from the fixture's clear day, so each round
  // brings a real change and one shadow post.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "weather " << int(c.weather) << " sky " << int(c.sky));
    // Made anew for each case, so the single post expected below belongs to this resume alone.
    ShadowPosts shadows;
    Resume(c.weather, c.sky);
    const Effects e = Shown(*weather);
    EXPECT_EQ(e.thunder, c.effects.thunder);
    EXPECT_EQ(e.rain, c.effects.rain);
    EXPECT_EQ(e.snow, c.effects.snow);
    EXPECT_EQ(e.stars, c.effects.stars);
    const WeatherSkyBoxColor& sky = weather->table.GetSkyBoxColor(c.sky, c.weather);
    const WeatherRoomMaterialColor& room = weather->table.GetRoomMaterialColor(c.sky, c.weather);
    // Compared exactly, which works because Resume() runs 1.1 s, past the end of the one-second
    // fade.
    EXPECT_EQ(Sky1(), sky.color1);
    EXPECT_EQ(weather->skyBoxMaterial->GetColor("_Color2"), sky.color2);
    EXPECT_EQ(Front(), room.frontColor1);
    EXPECT_EQ(weather->roomMaterial->GetColor("_Color1_B"), room.topColor1);
    EXPECT_EQ(weather->roomMaterial->GetColor("_Color1_R"), room.leftColor1);
    // The _D side shares frontColor1 with the _F side.
    EXPECT_EQ(weather->roomMaterial->GetColor("_Color1_D"), room.frontColor1);
    ASSERT_EQ(shadows.colors.size(), 1u);
    EXPECT_EQ(shadows.colors[0], (TowerColor{room.shadowColor.r, room.shadowColor.g, room.shadowColor.b, room.shadowColor.a}));
    EXPECT_EQ(weather->runningColorChanges(), 0);
  }
}

TEST_F(WeatherControllerTest, AChangeFadesOverTenSecondsAndAnUnchangedAnswerRestartsNothing) {
  const platform::Color day = Sky1();
  // a room's box (the ground the tower stands on comes first and keeps its colour)
  const auto floorTop = [&] { return lobby->batch().boxes().back().faces[int(platform::scene3d::BoxFace::Top)]; };
  const platform::render::Color32 dayTop = floorTop();
  const platform::Color night = weather->table.GetSkyBoxColor(SkyType::Night, WeatherType::Clear).color1;
  // Without a difference between the two colours, the half-way check below would prove nothing.
  ASSERT_NE(day, night);
  // Stops at 5 s of a 10 s fade, so the red channel should lie midway between day and night.
  Become(WeatherType::Clear, SkyType::Night, 5);
  EXPECT_NEAR(Sky1().r, (day.r + night.r) / 2, 0.02f) << "half way after 5 s";
  EXPECT_EQ(weather->runningColorChanges(), 8) << "two sky and six room properties";

  // Registered after the change to night has been posted, so it can hear only a repost.
  ShadowPosts shadows;
  const int asked = asks;
  Become(WeatherType::Clear, SkyType::Night, 0.1f);  // the same again
  // Shows that the second check really asked and was answered; otherwise "nothing reposted" would
  // hold trivially.
  EXPECT_EQ(asks, asked + 1);
  EXPECT_TRUE(shadows.colors.empty()) << "nothing reposted";
  EXPECT_EQ(weather->runningColorChanges(), 8) << "the running fades go on";
  // Takes the first fade just past 10 s. Had the repeated answer restarted it at 5 s, it would
  // still be running here and the exact comparison would fail.
  h.StepSeconds(5);
  EXPECT_EQ(Sky1(), night);

  EXPECT_NE(floorTop(), dayTop) << "the rooms' faces are drawn in the night's colours";
}

TEST_F(WeatherControllerTest, OfflineNothingIsAskedAndTheReturnFromTheBackgroundAsksAndFadesInOneSecond) {
  online = false;
  const int asked = asks;
  NextCheck();
  // The fixture counts a request before it looks at `online`, so an unchanged count means the
  // controller did not even try.
  EXPECT_EQ(asks, asked) << "no network: no request";
  auto& input = platform::input::Input::Of(app);
  input.InjectPause(true);
  h.Step(2);
  input.InjectPause(false);
  h.Step(2);
  EXPECT_EQ(asks, asked);

  online = true;
  input.InjectPause(true);
  h.Step(2);
  EXPECT_EQ(asks, asked) << "pausing asks nothing";
  input.InjectPause(false);
  h.Step(2);
  ASSERT_EQ(asks, asked + 1);
  Answer(WeatherType::Snow, SkyType::Day);
  // After 1.1 s a ten-second fade would be only about a tenth done, so matching the target exactly
  // proves the short one.
  h.StepSeconds(1.1f);
  EXPECT_EQ(Sky1(), weather->table.GetSkyBoxColor(SkyType::Day, WeatherType::Snow).color1) << "a resume fades in 1 s";
  EXPECT_TRUE(weather->snowParticle.get()->isEmitting());

  // an answer that never comes changes nothing
  NextCheck();
  // Drops the callback unanswered, as when a request is lost.
  pending.clear();
  h.StepSeconds(1);
  EXPECT_TRUE(weather->snowParticle.get()->isEmitting());
}

TEST_F(WeatherControllerTest, AnotherTowerShowsDayAndClearAtOnceWithTheEffectsKeptAndBackShowsTheWeather) {
  // Leaves the ten-second fade about 3 s in, so that switching towers has something to stop.
  Become(WeatherType::Rainy, SkyType::Night, 3);  // a fade still running
  weather->GoOtherTower();
  h.Step(2);
  EXPECT_EQ(Sky1(), weather->table.GetSkyBoxColor(SkyType::Day, WeatherType::Clear).color1);
  EXPECT_EQ(Front(), weather->table.GetRoomMaterialColor(SkyType::Day, WeatherType::Clear).frontColor1);
  EXPECT_TRUE(weather->raninParticle.get()->isEmitting()) << "the effects stay";
  // 3 s and 8 s together pass the old fade's end at 10 s; had it survived, the rainy night's
  // colour would show by now.
  h.StepSeconds(8);
  EXPECT_EQ(Sky1(), weather->table.GetSkyBoxColor(SkyType::Day, WeatherType::Clear).color1) << "the old fade was stopped";
  weather->BackLobby();
  h.Step(2);
  // The full night colour appears within two frames, although its own fade was cut off.
  EXPECT_EQ(Sky1(), weather->table.GetSkyBoxColor(SkyType::Night, WeatherType::Rainy).color1);
}

TEST_F(WeatherControllerTest, RainAndSnowStandAboveTheTowerAndRiseWithANewFloor) {
  O_RainParticle* rain = weather->raninParticle.get();
  O_SnowParticle* snow = weather->snowParticle.get();
  // Counts the floors in the user's record, not the three of the demo tower on show.
  const int n = static_cast<int>(M_DataManager::Instance()->dbUser.towerData.floorInfo.size());
  EXPECT_EQ(rain->emitterPosition.y, n * 15.0f + 85);
  EXPECT_FLOAT_EQ(rain->mainParticle.get()->main().startLifetime, 2 + 0.25f * n);
  EXPECT_FLOAT_EQ(snow->mainParticle.get()->main().startLifetime, n + 18.0f);
  // The payload is the floor number used for the new height: 4 * 15 + 85 = 145, and for the rain's
  // lifetime 2 + 0.25 * 4 = 3. The values are read with no frame in between, so the listeners
  // apply them during the post.
  EventManager::Instance()->PostNotification(EVENT_TYPE::CREATE_NEW_FLOOR, nullptr, 4);
  EXPECT_EQ(rain->emitterPosition.y, 145);
  EXPECT_EQ(snow->emitterPosition.y, 145);
  EXPECT_FLOAT_EQ(rain->mainParticle.get()->main().startLifetime, 3);
  EXPECT_FLOAT_EQ(snow->mainParticle.get()->main().startLifetime, 14);

  // on screen the emitter hangs where its point shows: a floor higher is higher up
  Become(WeatherType::Rainy, SkyType::Day, 0.2f);
  const float at4 = rain->transform().position().y;
  EventManager::Instance()->PostNotification(EVENT_TYPE::CREATE_NEW_FLOOR, nullptr, 5);
  // Unlike emitterPosition, the on-screen position is read only after a frame has passed.
  h.Step();
  EXPECT_GT(rain->transform().position().y, at4);
}

TEST_F(WeatherControllerTest, ThundersComeAtLeastThirteenSecondsApartEachWithTwoFlashes) {
  Become(WeatherType::Thunder, SkyType::Day, 0.1f);
  O_Thunder* thunder = weather->thunder.get();
  ASSERT_TRUE(thunder->isLooping());
  SkyClock& clock = SkyClock::Of(app);
  // The step itself adds 1/60 s of real time, so only the rest of the 0.1 s is advanced by hand.
  // run(40) thus takes about 400 frames, far fewer than 40 s at 60 frames a second would need.
  const auto run = [&](double seconds) {  // real time runs 0.1 s a frame
    for (double t = 0; t < seconds; t += 0.1) {
      clock.Advance(0.1 - 1.0 / 60);
      h.Step();
    }
  };
  run(1.5);
  EXPECT_TRUE(thunder->thunderTimes().empty()) << "the first waits 3 s";
  // Now about 3.5 s in, past the first wait of 3 s but before the second flash.
  run(2);
  ASSERT_EQ(thunder->thunderTimes().size(), 1u);
  EXPECT_EQ(thunder->flashes(), 1);
  EXPECT_GE(thunder->coverAlpha(), 0.5f);
  run(1.2);
  EXPECT_EQ(thunder->flashes(), 2) << "a duration of 1 s gives two flashes";
  // About 7 s in: the cover has had time to fade, and the next thunder is still at least 13 s
  // after the first.
  run(2.5);
  EXPECT_EQ(thunder->coverAlpha(), 0) << "the cover fades out in 2 s";

  // the loop goes on while the thunder is hidden (no thunder then), and thunders again when shown
  thunder->gameObject()->SetActive(false);
  run(40);
  // Still the one from before hiding: 40 s would have left room for more had it been shown.
  EXPECT_EQ(thunder->thunderTimes().size(), 1u);
  EXPECT_TRUE(thunder->isLooping());
  thunder->gameObject()->SetActive(true);
  run(160);
  // A reference to the live list, so it keeps growing as thunders are added.
  const auto& times = thunder->thunderTimes();
  ASSERT_GE(times.size(), 3u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 13.0) << "thunder " << i;

  Become(WeatherType::Rainy, SkyType::Day, 0.1f);
  EXPECT_FALSE(thunder->isLooping());
  // Copied as a number, since `times` follows the list, and taken after the change to rain, so a
  // thunder during that check's waiting time is not held against the stopped loop.
  const size_t count = times.size();
  run(60);
  EXPECT_EQ(thunder->thunderTimes().size(), count);
}

TEST_F(WeatherControllerTest, TheLobbyInRainAndAtNightWithStars) {
  // Half a second longer than the fade, so the picture is taken in the final colours.
  Become(WeatherType::Rainy, SkyType::Day, 10.5f);
  testkit::ScreenPicture rain;
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("sky-rain.png", "BRISORA_SKY_RAIN_PNG"), rain));
  // Proves that drops are alive at the time of the picture, which an emitting flag alone would
  // not.
  EXPECT_GT(weather->raninParticle.get()->mainParticle.get()->particleCount(), 100);
  Become(WeatherType::Clear, SkyType::Night, 10.5f);
  testkit::ScreenPicture night;
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("sky-night.png", "BRISORA_SKY_NIGHT_PNG"), night));
  EXPECT_GT(weather->starsParticle.get()->mainParticle.get()->particleCount(), 10);
  EXPECT_TRUE(night.HasMarks({540, 960}, {600, 600})) << "the tower is drawn";
}

}  // namespace
}  // namespace skytest
