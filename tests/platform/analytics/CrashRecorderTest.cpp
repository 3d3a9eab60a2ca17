/*
 * Crashes child processes on purpose, then has the surviving parent read the reports they left on
 * disk. The recorder is configured in the parent before the fork, so the child inherits the user
 * id and collection setting, and only files carry results back.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "platform/analytics/CrashRecorder.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::analytics;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Reports(const fs::path& folder) {
  std::vector<std::string> out;
  // With the error code, a missing folder yields no entries instead of throwing, so it counts as
  // no reports.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::ifstream in(entry.path());
    out.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return out;
}

// True only if c.ForceCrash() compiles for T, so a test can ask for the member without breaking
// builds that lack it.
template <class T>
constexpr bool kHasForcedCrash = requires(T& c) {
  c.ForceCrash();
};

}  // namespace

TEST(CrashRecorderDeathTest, FatalSignalsLeaveAReportNamingTheUserUnlessCollectionIsOff) {
  // The fast style forks at the death statement; the threadsafe style would run the test again
  // from the top in the child, with a harness of its own.
  GTEST_FLAG_SET(death_test_style, "fast");
  struct Case {
    int signal;
    bool enabled;
    const char* name;
  };
  for (const Case& c : {Case{SIGSEGV, true, "SIGSEGV"}, Case{SIGABRT, true, "SIGABRT"}, Case{SIGABRT, false, ""}}) {
    Harness h;
    App& app = h.AddApp();
    CrashRecorder& crash = CrashRecorder::Of(app);
    crash.SetUserId("user-42");
    crash.SetCollectionEnabled(c.enabled);
    EXPECT_DEATH(
        {
          crash.Install();
          std::raise(c.signal);
        },
        "");
    const auto reports = Reports(crash.folder());
    if (!c.enabled) {
      // The process still dies with collection off; only the report is absent.
      EXPECT_TRUE(reports.empty());
      continue;
    }
    ASSERT_EQ(reports.size(), 1u) << c.name;
    // The user and the signal must both be in the first line, so the rest of the report is left
    // out of the match.
    const std::string first = reports[0].substr(0, reports[0].find('\n'));
    EXPECT_NE(first.find(R"({"user":"user-42","app":")"), std::string::npos) << first;
    EXPECT_NE(first.find(std::string("\"signal\":\"") + c.name + "\""), std::string::npos) << first;
  }
}

#ifdef BRISORA_DEVELOPER
TEST(CrashRecorderDeathTest, ForcedCrashOfADeveloperBuildLeavesAReport) {
  GTEST_FLAG_SET(death_test_style, "fast");
  Harness h;
  App& app = h.AddApp();
  CrashReporter& crash = CrashReporter::Of(app);
  crash.SetUserId("dev-1");
  EXPECT_DEATH(crash.ForceCrash(), "");
  const auto reports = Reports(CrashRecorder::Of(app).folder());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(R"("user":"dev-1")"), std::string::npos);
  EXPECT_NE(reports[0].find("SIGABRT"), std::string::npos);
}
#endif

TEST(CrashRecorderTest, OnlyDeveloperBuildsHaveAForcedCrash) {
  constexpr bool hasForcedCrash = kHasForcedCrash<CrashReporter>;
#ifdef BRISORA_DEVELOPER
  EXPECT_TRUE(hasForcedCrash);
#else
  EXPECT_FALSE(hasForcedCrash);
#endif
}
