/*
 * Runs four scripted permission cases, each on a fresh Harness and App. The state and the answer
 * are set on SimPermissions, the request goes through Permissions::Of, and the test compares the
 * callback's value, the state left behind, the number of prompts and the last trace line with the
 * table.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Harness.h"
#include "platform/device/SimPermissions.h"

using namespace platform;
using namespace platform::device;

TEST(SimPermissionsTest, ScriptedStatesAndAnswersDecideTheOutcome) {
  struct Case {
    PermissionState state;
    bool answer;
    bool granted;
    PermissionState after;
    const char* traced;  // nullptr: the player was not asked
  };
  const Case cases[] = {
      {PermissionState::Granted, false, true, PermissionState::Granted, nullptr},
      {PermissionState::Denied, true, false, PermissionState::Denied, nullptr},
      {PermissionState::ShouldAsk, true, true, PermissionState::Granted,
       "permission android.permission.READ_EXTERNAL_STORAGE granted"},
      {PermissionState::ShouldAsk, false, false, PermissionState::Denied,
       "permission android.permission.READ_EXTERNAL_STORAGE refused"},
  };
  for (const Case& c : cases) {
    Harness h;
    App& app = h.AddApp();
    SimPermissions& sim = SimPermissions::Of(app);
    sim.Set(kReadStoragePermission, c.state);
    sim.SetAnswer(kReadStoragePermission, c.answer);
    // Empty means no answer yet, which keeps silence apart from a refusal, heard as false.
    std::optional<bool> heard;
    Permissions::Of(app).Request(kReadStoragePermission, [&](bool g) { heard = g; });
    EXPECT_FALSE(heard) << "answered inside the request";
    h.Step();
    ASSERT_TRUE(heard);
    EXPECT_EQ(*heard, c.granted);
    EXPECT_EQ(sim.State(kReadStoragePermission), c.after);
    // Settled states must not prompt: the Denied row scripts a true answer and still hears false.
    EXPECT_EQ(sim.timesAsked(), c.traced ? 1 : 0);
    if (c.traced) {
      EXPECT_EQ(app.trace().lines().back(), c.traced);
    }
    EXPECT_TRUE(sim.Has(kWriteStoragePermission)) << "unlisted names keep the default";
  }
}
