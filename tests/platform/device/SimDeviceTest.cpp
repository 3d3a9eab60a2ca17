/*
 * Runs the simulated device inside harness apps and checks its stored id, its recorded actions and
 * its adjustable state. What outlives an app is tested by giving a second app the first one's data
 * directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/CommandLine.h"
#include "platform/core/Harness.h"
#include "platform/core/MainLoop.h"
#include "platform/data/Settings.h"
#include "platform/device/DeviceId.h"
#include "platform/device/SimDevice.h"

using namespace platform;
using namespace platform::device;

TEST(SimDeviceTest, UniqueIdSurvivesErasedSettingsAndRestartsButDiffersPerDevice) {
  Harness h;
  App& first = h.AddApp();
  const std::filesystem::path dir = first.config().dataDir;
  std::string id;
  {
    App::Scope scope(first);
    id = Device::Instance().uniqueId();
    data::Settings::Instance().SetInt("x", 1);
    // Saving emptied settings shows that the id does not depend on them: it must still be found
    // after the restart.
    data::Settings::Instance().DeleteAll();
    ASSERT_TRUE(data::Settings::Instance().Save().ok());
  }
  EXPECT_TRUE(DeviceId::IsValid(id));
  // The first app goes before another opens the same directory, so the two never run on it
  // together.
  h.RemoveApp(first);

  AppConfig again;
  again.dataDir = dir;
  App& restarted = h.AddApp(again);
  EXPECT_EQ(Device::Of(restarted).uniqueId(), id);
  EXPECT_NE(Device::Of(h.AddApp()).uniqueId(), id);

  // The temporary stream closes at the end of this statement, so the damaged text is on disk
  // before the next app starts. That app must replace it with a new valid id.
  std::ofstream(dir / DeviceId::kFileName) << "not an id";
  h.RemoveApp(restarted);
  App& damaged = h.AddApp(again);
  const std::string fresh = Device::Of(damaged).uniqueId();
  EXPECT_TRUE(DeviceId::IsValid(fresh));
  EXPECT_NE(fresh, id);
}

TEST(SimDeviceTest, AddressesAndQuitAreRecordedAndTheLoopEnds) {
  Harness h;
  App& app = h.AddApp();
  Device& device = Device::Of(app);
  device.OpenURL("market://details?id=com.quenby.brisora");
  device.OpenAppSettings();
  int frame = 0;
  app.AddFrameHook(FramePhase::Update, [&] {
    // Quitting in the third update makes Run return 3. The limit of 100 frames only ends the loop
    // if quitting fails.
    if (++frame == 3) device.Quit();
  });
  CommandLine options;
  options.headless = true;
  options.frames = 100;
  EXPECT_EQ(MainLoop(app, options).Run(), 3);
  EXPECT_EQ(app.trace().lines(), (std::vector<std::string>{"url market://details?id=com.quenby.brisora",
                                                           "settings com.quenby.brisora", "quit"}));
}

TEST(SimDeviceTest, LanguageRegionAndReachabilityFollowConfigAndScript) {
  Harness h;
  AppConfig config;
  config.language = "de_DE.UTF-8";
  App& app = h.AddApp(config);
  SimDevice& device = SimDevice::Of(app);
  EXPECT_EQ(device.language(), 15);
  EXPECT_EQ(device.regionName(), "Germany");
  // A region name set by hand takes the place of the one derived from the de_DE locale.
  device.SetRegionName("United States");
  EXPECT_EQ(device.regionName(), "United States");

  EXPECT_EQ(device.internetReachability(), Reachability::ViaLAN);
  device.SetReachability(Reachability::NotReachable);
  EXPECT_FALSE(device.internetReachable());
  device.SetReachability(*ParseReachability("carrier"));
  EXPECT_TRUE(app.trace().Has("network none"));
  EXPECT_TRUE(app.trace().Has("network carrier"));

  device.SetClipboard("UID-123");  // headless: kept in memory
  EXPECT_EQ(device.clipboard(), "UID-123");
  EXPECT_GT(device.systemInfo().systemMemoryMB, 0);
}
