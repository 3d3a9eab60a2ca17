#pragma once
// The tracking-permission prompt and its authorization status.

#include <functional>
#include <string_view>

#include "platform/core/App.h"

namespace platform::device {

enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

constexpr std::string_view TrackingStatusName(TrackingStatus s) {
  switch (s) {
    case TrackingStatus::Restricted:
      return "RESTRICTED";
    case TrackingStatus::Denied:
      return "DENIED";
    case TrackingStatus::Authorized:
      return "AUTHORIZED";
    default:
      return "NOT_DETERMINED";
  }
}

class TrackingPrompt : public Service {
 public:
  static TrackingPrompt& Instance();
  static TrackingPrompt& Of(App& app);

  virtual TrackingStatus status() const = 0;
  // Shows the prompt while the status is NotDetermined; `done` hears the status in a later frame.
  virtual void Request(std::function<void(TrackingStatus)> done) = 0;
};

}  // namespace platform::device
