/*
 * Sends a setting, an event and a purchase through the general attribution interface, then reads
 * them back from the app's trace in call order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/device/SimAttribution.h"

using namespace platform;
using namespace platform::device;

TEST(SimAttributionTest, RecordsEventsPurchasesAndTheSwitchWithoutSecrets) {
  Harness h;
  App& app = h.AddApp();
  Attribution& attribution = Attribution::Of(app);
  attribution.SetLimitDataSharing(true);
  attribution.LogEvent("tutorial_done", {{"step", "3"}, {"authToken", "abc"}});
  attribution.LogPurchase("brisora_no_ads", "KRW", 5900, false);
  EXPECT_TRUE(SimAttribution::Of(app).limitDataSharing());
  // The authToken key stays but its value is masked, while step is kept. The whole amount 5900 is
  // written as 5900.0.
  EXPECT_EQ(app.trace().lines(),
            (std::vector<std::string>{"attribution limit_data_sharing on",
                                      "attribution tutorial_done {\"step\":\"3\",\"authToken\":\"[filtered]\"}",
                                      "attribution purchase {\"product\":\"brisora_no_ads\",\"currency\":\"KRW\","
                                      "\"amount\":5900.0,\"restored\":false}"}));
}
