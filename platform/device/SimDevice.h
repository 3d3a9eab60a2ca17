#pragma once
// The simulated device. Opening addresses is recorded in the trace ("url <address>",
// "settings <package id>"), never executed. The clipboard is SDL's in a window, memory otherwise.
// Language and region come from AppConfig::language, else $LC_ALL, $LC_MESSAGES, $LANG; tests and
// scripts override them and the reachability here.

#include <optional>
#include <string>

#include "platform/device/Device.h"

namespace platform::device {

class SimDevice : public Device {
 public:
  explicit SimDevice(App& app);
  static SimDevice& Of(App& app);

  Reachability internetReachability() const override { return reachability_; }
  std::string clipboard() const override;
  void SetClipboard(std::string_view text) override;
  void Quit() override;
  void OpenURL(std::string_view url) override;
  void OpenAppSettings() override;
  const SystemInfo& systemInfo() const override { return info_; }
  int language() const override { return language_; }
  std::string regionName() const override { return region_; }
  const std::string& uniqueId() override;

  // Scripting.
  void SetReachability(Reachability r);
  void SetLanguage(int number) { language_ = number; }
  void SetRegionName(std::string name) { region_ = std::move(name); }
  void SetSystemMemoryMB(int mb) { info_.systemMemoryMB = mb; }
  // The locale the device starts from (config, else environment).
  static std::string StartLocale(const AppConfig& config);

 private:
  bool UsesSystemClipboard() const;

  App& app_;
  SystemInfo info_;
  Reachability reachability_ = Reachability::ViaLAN;
  int language_;
  std::string region_;
  std::string clipboard_;
  std::optional<std::string> uniqueId_;
};

}  // namespace platform::device
