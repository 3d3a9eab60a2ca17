/*
 * Checks that captures nest: the inner one takes the lines while it lives, and the outer one goes
 * on afterwards. The filtering readers are tried on the inner capture's two lines.
 */
#include "tests/common/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace testkit {
namespace {

using platform::Log;
using platform::LogLevel;

TEST(LogCaptureTest, NestedCapturesTakeTheirOwnLinesAndGiveTheSinkBack) {
  LogCapture outer;
  Log::Info("before");
  {
    LogCapture inner;
    Log::Error("inner error");
    // Joining at once fixes the order of the two lines and makes sure the worker's line is in
    // before the readers look.
    std::thread([] { Log::Warning("from a worker"); }).join();
    EXPECT_EQ(inner.Texts(), (std::vector<std::string>{"inner error", "from a worker"}));
    EXPECT_EQ(inner.Count(LogLevel::Error), 1);
    EXPECT_TRUE(inner.Has(LogLevel::Warning, "worker"));
    EXPECT_FALSE(inner.Has(LogLevel::Error, "worker"));
    EXPECT_EQ(inner.Matching("inner"), std::vector<std::string>{"inner error"});
  }
  // Reaches `outer` only because the inner destructor put back the sink it had replaced.
  Log::Info("after");
  EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(outer.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit
