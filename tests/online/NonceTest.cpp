/*
 * Checks the static helpers for sign-in nonces: random strings must be 32 characters from a fixed
 * alphabet and differ over 20 draws, and the hash must give the standard SHA-256 digest of "abc".
 */
#include <gtest/gtest.h>

#include <set>

#include "online/auth/LoginManager.h"

using brisora::LoginManager;

TEST(NonceTest, RandomStringUsesTheAlphabetAndHashIsLowerHexSha256) {
  // Capital W is absent, which leaves 64 characters: 10 digits, 25 capitals, 26 small letters and
  // 3 signs.
  const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string s = LoginManager::GenerateRandomString(32);
    ASSERT_EQ(s.size(), 32u);
    EXPECT_EQ(s.find_first_not_of(alphabet), std::string::npos);
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_EQ(LoginManager::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
