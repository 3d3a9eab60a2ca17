#include "platform/device/SimAttribution.h"

#include "platform/device/SecretNames.h"
#include "platform/device/ServiceOf.h"

namespace platform::device {

SimAttribution& SimAttribution::Of(App& app) { return SimOf<SimAttribution, Attribution>(app); }

void SimAttribution::SetLimitDataSharing(bool limit) {
  limit_ = limit;
  app_.trace().Emit("attribution", limit ? "limit_data_sharing on" : "limit_data_sharing off");
}

void SimAttribution::LogEvent(std::string_view name, const Attributes& attributes) {
  data::OrderedJson data = data::OrderedJson::object();
  for (const auto& [key, value] : attributes)
    data[key] = SecretNames::IsSecret(key) ? std::string(SecretNames::kFiltered) : value;
  Add(std::string(name), std::move(data));
}

void SimAttribution::LogPurchase(std::string_view productId, std::string_view currency, double amount, bool restored) {
  data::OrderedJson data = {{"product", productId}, {"currency", currency}, {"amount", amount}, {"restored", restored}};
  Add("purchase", std::move(data));
}

void SimAttribution::Add(std::string name, data::OrderedJson data) {
  app_.trace().Emit("attribution", name + " " + data::JsonDump(data));
  records_.push_back({std::move(name), std::move(data)});
}

}  // namespace platform::device
