/*
 * Covers two developer tools, and compiles to no tests unless BRISORA_DEVELOPER is defined. The
 * first test crashes a child process and reads the report it left on disk; the second presses a
 * purchase button against the simulated store and reads the result from the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/analytics/Crash.h"
#include "app/analytics/CrashReportManager.h"
#include "shop/iap/IAPTestButton.h"
#include "platform/analytics/CrashRecorder.h"
#include "platform/core/Harness.h"
#include "tests/common/LogCapture.h"
#include "platform/store/SimStore.h"
#include "shop/iap/IAP.h"

#ifdef BRISORA_DEVELOPER

using namespace brisora;
using platform::store::PurchaseOutcome;

TEST(CrashDeathTest, ForcedCrashLeavesAReportTaggedWithTheSignedInUser) {
  // The fast style forks at the EXPECT_DEATH line, so the child shares the App and report folder
  // set up here. The threadsafe style would run the test again from its start in the child.
  GTEST_FLAG_SET(death_test_style, "fast");
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  // Must come before the crash. The manager is a temporary, but the user it sets stays and appears
  // in the report.
  CrashReportManager().Init("player-9");
  auto* crash = platform::GameObject::Create("btnCrash")->AddComponent<Crash>();
  EXPECT_DEATH(crash->OnClicked(), "");
  std::vector<std::string> reports;
  for (const auto& entry : std::filesystem::directory_iterator(platform::analytics::CrashRecorder::Of(app).folder())) {
    std::ifstream in(entry.path());
    reports.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(R"("user":"player-9")"), std::string::npos);
  EXPECT_NE(reports[0].find("SIGABRT"), std::string::npos);
}

TEST(IAPTestButtonTest, WritesTheOutcomeOfTheTestPurchase) {
  struct Case {
    int id;
    PurchaseOutcome outcome;
    const char* line;
  };
  const Case cases[] = {{60, PurchaseOutcome::Success, "brisora_crystal_60CLEAR "},
                        {60, PurchaseOutcome::Failure, "brisora_crystal_60FAIL "},
                        {61, PurchaseOutcome::Success, "brisora_crystal_60FAIL "}};  // no package of that id
  for (const Case& c : cases) {
    // A new App per case, so an outcome that was queued but not used cannot reach the next
    // purchase.
    platform::Harness h;
    platform::App& app = h.AddApp();
    platform::App::Scope scope(app);
    testkit::LogCapture log;
    const ShopInfo pack{1, 60, 1, platform::store::ProductType::Consumable, "brisora_crystal_60"};
    auto* iap = platform::GameObject::Create("IAP")->AddComponent<IAP>();
    iap->packageList = {pack};
    ASSERT_TRUE(h.RunUntil([&] { return iap->IsInitialized(); }, 10));  // the store starts with the wrapper
    auto* button = platform::GameObject::Create("btnIAPTest")->AddComponent<IAPTestButton>();
    button->product = pack;
    // Changes only the button's copy. The package list still holds 60, so id 61 ends in FAIL even
    // with Success queued.
    button->product.ID = c.id;
    platform::store::SimStore::Of(app).QueuePurchaseOutcome(c.outcome);
    button->OnClick();
    // Waits for either result, so a wrong one shows up in the check below instead of running into
    // the time limit.
    auto wrote = [&] { return log.Has("brisora_crystal_60CLEAR ") || log.Has("brisora_crystal_60FAIL "); };
    EXPECT_TRUE(h.RunUntil(wrote, 10));
    EXPECT_TRUE(log.Has(c.line)) << c.line;
  }
}

#endif
