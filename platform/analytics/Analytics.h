#pragma once
// Hosted analytics as the game calls it: the user id, events by name with ordered parameters, and
// the collection switch.

#include <span>
#include <string_view>

#include "platform/analytics/Parameter.h"
#include "platform/core/App.h"

namespace platform::analytics {

class Analytics : public Service {
 public:
  static Analytics& Instance();
  static Analytics& Of(App& app);

  virtual void SetUserId(std::string_view id) = 0;
  // Off: nothing is recorded until it is switched on again.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual bool collectionEnabled() const = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
};

}  // namespace platform::analytics
