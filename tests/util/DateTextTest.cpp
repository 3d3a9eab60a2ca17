/*
 * Checks two pairs of conversions: dates to text and back, and strings to compressed Base64 text
 * and back. Both tests make the round trip first, then feed input that must be refused. The
 * compression test also opens the Base64 layer to read and alter the length stored ahead of the
 * data.
 */
#include <gtest/gtest.h>

#include "platform/data/Base64.h"
#include "util/GachaFunction.h"

using brisora::GachaFunction;
using platform::data::DateTime;

TEST(DateTextTest, WritesAndReadsTheSharedForm) {
  const DateTime t(2024, 3, 7, 14, 5, 9);
  EXPECT_EQ(GachaFunction::DateTimeToString(t), "03/07/2024 14:05:09");
  EXPECT_EQ(GachaFunction::DateTimeToString(DateTime(2024, 3, 7, 0, 0, 0)), "03/07/2024 00:00:00");
  EXPECT_EQ(GachaFunction::DateTimeToString(DateTime::MinValue), "01/01/0001 00:00:00");
  // Reading is looser than writing: unpadded numbers and a 12-hour clock are accepted, so 2:05:09
  // PM equals 14:05:09.
  for (const char* text : {"03/07/2024 14:05:09", "3/7/2024 2:05:09 PM"}) {
    DateTime read;
    ASSERT_TRUE(GachaFunction::TryParseDateTime(text, read)) << text;
    EXPECT_EQ(read, t) << text;
  }
  // A fraction of a second is lost on writing.
  DateTime back;
  ASSERT_TRUE(GachaFunction::TryParseDateTime(GachaFunction::DateTimeToString(t.AddSeconds(0.4)), back));
  EXPECT_EQ(back, t);
  for (const char* bad : {"", "abc", "02/30/2024 10:00:00"}) {
    // Starts from a real date, so the MinValue check proves that a failed read overwrites the
    // output.
    DateTime read(2020, 1, 1);
    EXPECT_FALSE(GachaFunction::TryParseDateTime(bad, read)) << bad;
    EXPECT_EQ(read, DateTime::MinValue);
    const DateTime before = DateTime::Now();
    EXPECT_GE(GachaFunction::ParseDateTime(bad), before);
  }
}

TEST(CompactTextTest, RoundTripsPrefixesUtf8LengthAndRefusesBadInput) {
  for (const char* text : {"", "hello", "가나다", "混合 text ✓"}) {
    auto back = GachaFunction::Decompress(GachaFunction::Compress(text));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), text);
  }
  auto raw = platform::data::Base64::Decode(GachaFunction::Compress("가나다")).value();
  // The prefix counts UTF-8 bytes, lowest byte first: three syllables of three bytes give 9.
  EXPECT_EQ(raw[0], 9);
  EXPECT_EQ(raw[1] | raw[2] | raw[3], 0);

  auto withLength = [](int32_t n) {
    auto bytes = platform::data::Base64::Decode(GachaFunction::Compress("abc")).value();
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
    return platform::data::Base64::Encode(bytes);
  };
  // "AAA=" decodes to two bytes, fewer than the four-byte length; the last case claims 2 bytes
  // where "abc" has 3.
  for (const std::string& bad : {std::string("!!"), std::string("AAA="), withLength(-1), withLength(1 << 30),
                                 withLength(2)}) {
    EXPECT_FALSE(GachaFunction::Decompress(bad).ok()) << bad;
  }
}
