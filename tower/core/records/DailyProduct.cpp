/*
 * Logs the purchase and hands the callback to DailyProductData, which stamps the time of purchase;
 * no price is charged here.
 */
#include "tower/core/records/DailyProduct.h"

#include <string>

#include "platform/core/Log.h"
#include "tower/core/records/DailyProductData.h"

namespace brisora {

void DailyProduct::Buy(DailyProductData& data, std::function<void()> callback) const {
  platform::Log::Info("tower daily product: bought package " + std::to_string(static_cast<int>(productType)));
  data.UpdateDailyProductBuyData(std::move(callback), true);
}

}  // namespace brisora
