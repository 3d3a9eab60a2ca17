/*
 * Checks how locale strings, language names and plain numbers become a language number, and how a
 * region name is taken from the same text. The two lookups are independent: en_US and en-GB share
 * number 10 but name different countries.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/DeviceLanguage.h"
#include "platform/device/RegionNames.h"

using namespace platform::device;

TEST(DeviceLanguageTest, LocalesNamesAndNumbersMapToTheDeviceNumbering) {
  struct Case {
    const char* text;
    int number;
    const char* region;
  };
  // Chinese depends on script or region: zh_CN gives 40, zh_TW 41 and bare zh 6. Empty text and
  // "C" give 10, the number for English, while unknown languages and the out-of-range "99" give
  // 42.
  const Case cases[] = {
      {"ko_KR.UTF-8", 23, "South Korea"},
      {"en_US", 10, "United States"},
      {"de_DE@euro", 15, "Germany"},
      {"cs_CZ", 7, "Czech Republic"},
      {"en-GB", 10, "United Kingdom"},
      {"zh_TW.UTF-8", 41, "Taiwan"},
      {"zh-Hant", 41, ""},
      {"zh_CN", 40, "China"},
      {"zh", 6, ""},
      {"zh-Hans-SG", 40, "Singapore"},
      {"pt_BR", 28, "Brazil"},
      {"nb_NO", 26, "Norway"},
      {"id_ID", 20, "Indonesia"},
      {"C.UTF-8", 10, ""},
      {"", 10, ""},
      {"xx_QQ", 42, ""},
      {"23", 23, ""},
      {"99", 42, ""},
      {"korean", 23, ""},
      {"chinese_simplified", 40, ""},
      {"Chinese traditional", 41, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeviceLanguage::Parse(c.text), c.number) << c.text;
    EXPECT_EQ(RegionNames::FromLocale(c.text), c.region) << c.text;
  }
  EXPECT_EQ(DeviceLanguage::Name(18), "Hungarian");
  EXPECT_EQ(DeviceLanguage::Name(31), "Serbo-Croatian");
  EXPECT_EQ(DeviceLanguage::Name(-1), "Unknown");
}

TEST(DeviceLanguageTest, RegionCodesIgnoreCaseAndUnknownCodesHaveNoName) {
  EXPECT_EQ(RegionNames::FromCode("nl"), "Netherlands");
  EXPECT_EQ(RegionNames::FromCode("QQ"), "");
  // A three-letter code finds no name.
  EXPECT_EQ(RegionNames::FromCode("DEU"), "");
}
