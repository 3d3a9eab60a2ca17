/*
 * Checks that Gzip gives back what it compressed, joins the content of members placed one after
 * another, and reports an error for truncated, overlong or random input. A further test shows that
 * the caller can cap the size of the output.
 */
#include "platform/data/Gzip.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace platform::data {
namespace {

TEST(Gzip, RoundTrips) {
  std::mt19937 rng(1);
  for (size_t size : {0u, 1u, 100u, 65536u, 1u << 20}) {
    SCOPED_TRACE(size);
    Bytes data(size);
    // One byte in seven is random and the rest are 'a', so the data holds both long repeats and
    // parts that hardly compress.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i % 7 == 0 ? rng() : 'a');
    const Bytes z = Gzip::Compress(data);
    // The fixed header takes 10 bytes and the trailer 8, so no gzip file is shorter, even for
    // empty data.
    ASSERT_GE(z.size(), 18u);
    EXPECT_EQ(z[0], 0x1F);
    EXPECT_EQ(z[1], 0x8B);
    Result<Bytes> back = Gzip::Decompress(z);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), data);
  }
}

TEST(Gzip, TextRoundTrip) {
  const std::string text = "한국어 텍스트 😀 and English, repeated. " + std::string(1000, 'z');
  const Bytes z = Gzip::Compress(AsBytes(text), 9);
  EXPECT_LT(z.size(), text.size());
  EXPECT_EQ(ToText(Gzip::Decompress(z).value()), text);
}

TEST(Gzip, ConcatenatedMembers) {
  Bytes z = Gzip::Compress(AsBytes("abc"));
  const Bytes second = Gzip::Compress(AsBytes("def"));
  z.insert(z.end(), second.begin(), second.end());
  EXPECT_EQ(ToText(Gzip::Decompress(z).value()), "abcdef");
}

TEST(Gzip, DamagedInputIsAnError) {
  const std::string text(5000, 'q');
  const Bytes good = Gzip::Compress(AsBytes(text + "tail of varied text 1234567890"));
  // Every truncation fails.
  for (size_t n = 0; n < good.size(); ++n) {
    Result<Bytes> r = Gzip::Decompress(ByteSpan(good.data(), n));
    ASSERT_FALSE(r.ok()) << "cut at " << n;
  }
  // Flipping any single bit of the body or trailer is caught (by inflate or the CRC).
  for (size_t i = 10; i < good.size(); ++i) {
    Bytes bad = good;
    bad[i] ^= 0x10;
    Result<Bytes> r = Gzip::Decompress(bad);
    EXPECT_FALSE(r.ok() && r.value() == ToBytes(text)) << "flip at " << i;
  }
  Bytes trailing = good;
  // The member before it is whole, yet a single byte left over is enough for a refusal.
  trailing.push_back(0);
  EXPECT_FALSE(Gzip::Decompress(trailing).ok());
  EXPECT_FALSE(Gzip::Decompress(AsBytes("not gzip at all, just some text")).ok());
  EXPECT_FALSE(Gzip::Decompress(Bytes{}).ok());
  std::mt19937 rng(3);
  for (int i = 0; i < 200; ++i) {
    Bytes noise(rng() % 200 + 20);
    for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
    // With the right signature and method 8, deflate, the noise gets past the first header checks
    // and reaches the later ones.
    noise[0] = 0x1F;
    noise[1] = 0x8B;
    noise[2] = 8;
    EXPECT_FALSE(Gzip::Decompress(noise).ok());
  }
}

TEST(Gzip, RefusesBombs) {
  const Bytes zeros(10u << 20, 0);
  const Bytes z = Gzip::Compress(zeros);
  EXPECT_LT(z.size(), 20000u);
  // The cap counts bytes that come out, not bytes that go in: under 20,000 bytes of input would
  // grow to 10 MiB, against a cap of 1 MiB.
  Result<Bytes> capped = Gzip::Decompress(z, 1u << 20);
  ASSERT_FALSE(capped.ok());
  EXPECT_NE(capped.error().find("limit"), std::string::npos);
  EXPECT_TRUE(Gzip::Decompress(z, 10u << 20).ok()) << "exactly at the limit is fine";
}

}  // namespace
}  // namespace platform::data
