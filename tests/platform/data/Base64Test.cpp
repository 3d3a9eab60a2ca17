/*
 * Checks Base64 in both directions with known pairs, random bytes of growing length, white space
 * within the text, and malformed text that must give an error with a message.
 */
#include "platform/data/Base64.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace platform::data {
namespace {

TEST(Base64, Rfc4648Vectors) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(ToText(Base64::Decode(encoded).value()), plain);
  }
  // The 24 bits split into 62, 63, 62, 63, the two values on which the standard and URL alphabets
  // differ.
  EXPECT_EQ(Base64::Encode(Bytes{0xFB, 0xFF, 0xBF}), "+/+/") << "standard alphabet";
}

TEST(Base64, RoundTripsBytes) {
  std::mt19937 rng(5);
  // Successive lengths pass through all three remainders of division by 3, and so through zero,
  // one and two padding signs.
  for (size_t n = 0; n < 300; ++n) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    const std::string text = Base64::Encode(b);
    EXPECT_EQ(text.size() % 4, 0u);
    ASSERT_EQ(Base64::Decode(text).value(), b);
  }
}

TEST(Base64, SkipsWhiteSpace) {
  EXPECT_EQ(ToText(Base64::Decode(" Zm9v\r\nYmFy\t").value()), "foobar");
}

TEST(Base64, RefusesBadInput) {
  for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm9v!mFy", "Zm9-", "Zm9_",
                          "Zg=a", "Z=g=", "=Zg=", "\xC3\xA9\xC3\xA9"}) {
    SCOPED_TRACE(bad);
    Result<Bytes> r = Base64::Decode(bad);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error().empty());
  }
}

}  // namespace
}  // namespace platform::data
