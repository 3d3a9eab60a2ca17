#pragma once
// The events the app sends and their parameter names in order, for the callers that compose
// their own parameters. The defaults (app_open_count, daily_open_count) are not listed: the
// EventLog form adds them. Events whose parameters the analytics manager composes itself
// (spend_*, result_gachabox, result_randombox, result_dailydeal, reward_quest, show_reward_ads,
// scene_change, state_cycle) are listed too.

#include <span>
#include <string_view>

namespace brisora {

struct AnalyticsEventInfo {
  std::string_view name;
  std::span<const std::string_view> parameters;
  std::string_view note;  // what the names alone do not say
};

class AnalyticsCatalogue {
 public:
  static std::span<const AnalyticsEventInfo> Events();
  // The entry of that event name, or null.
  static const AnalyticsEventInfo* Find(std::string_view name);
};

}  // namespace brisora
