#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "world/presets/CharPresetInfo.h"
#include "world/presets/PresetMainPanel.h"
#include "world/presets/PresetSetting.h"

namespace brisora {
namespace {

using platform::data::DateTime;

// The stored form: three texts in order, read back with the put-on time parsed.
TEST(CharPresetInfo, StoresThreeTextsAndReadsTheTimeBack) {
  const CharPresetInfo taken = CharPresetInfo::Taken(DateTime(2024, 5, 1, 12, 0, 0), "4", 3600, 600);
  EXPECT_EQ(taken.ToJson(), R"({"changeTimeStr":"05/01/2024 12:00:00","targetIdx":"4",)"
                            R"("ableToPresetTimeStr":"05/01/2024 13:10:00"})");
  const auto back = CharPresetInfo::Parse(taken.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->changeTime, DateTime(2024, 5, 1, 12, 0, 0));
  EXPECT_EQ(back->targetIdx, "4");
  for (const char* bad : {"", "[1]", "{", "null"}) EXPECT_FALSE(CharPresetInfo::Parse(bad)) << bad;
}

// A stored place names a costume only when it is a decimal place inside the list.
TEST(PresetSetting, AStoredPlaceNamesACostumeOnlyInsideTheList) {
  PresetSetting s;
  s.presets.resize(3);
  for (const char* idx : {"0", "2"}) EXPECT_NE(s.At(idx), nullptr) << idx;
  for (const char* idx : {"3", "-1", "", "1x", " 1", "99999999999"}) EXPECT_EQ(s.At(idx), nullptr) << idx;
  platform::Harness h;
  platform::App::Scope scope(h.AddApp());
  EXPECT_GE(PresetSetting::Current().presets.size(), 2u) << "the game's list loads";
}

// Thirteen ticks whose waits add up to 8.2 s; the countdown text.
TEST(PresetMainPanel, TheRouletteTicksThirteenTimesIn8Point2Seconds) {
  int ticks = 0;
  float seconds = 0;
  for (int c = PresetMainPanel::kFirstTick; c <= PresetMainPanel::kLastTick; c += PresetMainPanel::kTickStep) {
    ++ticks;
    seconds += PresetMainPanel::TickSeconds(c);
  }
  EXPECT_EQ(ticks, 13);
  EXPECT_NEAR(seconds, 8.2f, 1e-4f);
  EXPECT_EQ(PresetMainPanel::CoolTimeText(4200.5f), "1:10:01");
  EXPECT_EQ(PresetMainPanel::CoolTimeText(0), "0:00:00");
}

}  // namespace
}  // namespace brisora
