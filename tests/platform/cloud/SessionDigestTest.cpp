// The stored form of a session secret: the HMAC-SHA256 under the key (a published test vector),
// the same on every call and on another thread, another key's on the same thread, and without a
// key the secret itself.

#include "platform/cloud/SessionDigest.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform::cloud {
namespace {

constexpr const char* kJefe = "h1:5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843";

TEST(SessionDigest, IsTheKeyedHmacOfTheSecretEveryTime) {
  const SessionDigest jefe("Jefe"), other(std::string(20, '\x0b'));
  EXPECT_EQ(jefe.Of("what do ya want for nothing?"), kJefe);
  EXPECT_EQ(other.Of("Hi There"), "h1:b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(jefe.Of("what do ya want for nothing?"), kJefe) << "after another key on this thread";
  std::string elsewhere;
  std::thread([&] { elsewhere = jefe.Of("what do ya want for nothing?"); }).join();
  EXPECT_EQ(elsewhere, kJefe);
  EXPECT_EQ(SessionDigest().Of("s3cret"), "s3cret");
}

}  // namespace
}  // namespace platform::cloud
