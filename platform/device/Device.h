#pragma once
// The phone's basic facilities as the game calls them: reachability, clipboard, quitting, opening
// addresses and the app's settings page, system information, language, region and the device id.

#include <string>
#include <string_view>

#include "platform/core/App.h"
#include "platform/device/Reachability.h"
#include "platform/device/SystemInfo.h"

namespace platform::device {

class Device : public Service {
 public:
  // The current App's device (simulated: SimDevice).
  static Device& Instance();
  static Device& Of(App& app);

  virtual Reachability internetReachability() const = 0;
  bool internetReachable() const { return internetReachability() != Reachability::NotReachable; }

  virtual std::string clipboard() const = 0;
  virtual void SetClipboard(std::string_view text) = 0;

  // The loop ends after the current frame.
  virtual void Quit() = 0;
  virtual void OpenURL(std::string_view url) = 0;
  virtual void OpenAppSettings() = 0;

  virtual const SystemInfo& systemInfo() const = 0;
  // The device-language number (DeviceLanguage), 0..42.
  virtual int language() const = 0;
  // English name of the device's region; "" when unknown.
  virtual std::string regionName() const = 0;
  virtual const std::string& uniqueId() = 0;
};

}  // namespace platform::device
