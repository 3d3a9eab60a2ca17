/*
 * Loads the ad units from one resource directory before and after Ads/AdUnits.json is written
 * there, covering both the empty result and the three parsed lists.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdUnits.h"
#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"

using namespace platform;
using namespace platform::ads;

TEST(AdUnitsTest, UnitsComeFromTheResourceAndAreEmptyWithoutIt) {
  Harness h;
  AppConfig config;
  config.resourceDir = h.NewTempDir();
  App& app = h.AddApp(config);
  EXPECT_TRUE(AdUnits::Load(app).rewarded.empty());
  ASSERT_TRUE(data::AtomicFile::Write(config.resourceDir / "Ads" / "AdUnits.json",
                                      std::string_view(R"({"rewarded":["r1"],"interstitial":["i1"],"banner":["b1"]})"))
                  .ok());
  // Uses a second app on the same directory, so this load starts from an app that has not asked
  // for its units before.
  App& again = h.AddApp(config);
  const AdUnits units = AdUnits::Load(again);
  EXPECT_EQ(units.rewarded, std::vector<std::string>{"r1"});
  EXPECT_EQ(units.interstitial, std::vector<std::string>{"i1"});
  EXPECT_EQ(units.banner, std::vector<std::string>{"b1"});
}
