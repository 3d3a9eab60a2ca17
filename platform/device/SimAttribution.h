#pragma once
// Simulated attribution: records in memory and in the trace ("attribution <event> {attributes}",
// "attribution purchase <product> {...}", "attribution limit_data_sharing on|off"). Attributes
// with secret names are recorded as "[filtered]".

#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/device/Attribution.h"

namespace platform::device {

class SimAttribution : public Attribution {
 public:
  struct Record {
    std::string name;
    data::OrderedJson data;
  };

  explicit SimAttribution(App& app) : app_(app) {}
  static SimAttribution& Of(App& app);

  void SetLimitDataSharing(bool limit) override;
  void LogEvent(std::string_view name, const Attributes& attributes = {}) override;
  void LogPurchase(std::string_view productId, std::string_view currency, double amount, bool restored) override;

  bool limitDataSharing() const { return limit_; }
  const std::vector<Record>& records() const { return records_; }

 private:
  void Add(std::string name, data::OrderedJson data);

  App& app_;
  bool limit_ = false;
  std::vector<Record> records_;
};

}  // namespace platform::device
