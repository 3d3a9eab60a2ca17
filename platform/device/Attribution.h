#pragma once
// The attribution service: install and in-app events, purchase reports and the limit on data
// sharing.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/App.h"

namespace platform::device {

class Attribution : public Service {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  static Attribution& Instance();
  static Attribution& Of(App& app);

  virtual void SetLimitDataSharing(bool limit) = 0;
  virtual void LogEvent(std::string_view name, const Attributes& attributes = {}) = 0;
  virtual void LogPurchase(std::string_view productId, std::string_view currency, double amount, bool restored) = 0;
};

}  // namespace platform::device
