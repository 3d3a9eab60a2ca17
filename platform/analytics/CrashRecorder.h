#pragma once
// Crash reports as files under <dataDir>/crash: "crash-<unix time>-<pid>.txt", a JSON line
// {"user":..,"app":..,"version":..,"signal":..,"time":..,"pid":..} followed by the stack frames.
// The installed recorder publishes its data again whenever the user id or the switch changes.

#include <filesystem>
#include <string>

#include "platform/analytics/CrashReporter.h"

namespace platform::analytics {

class CrashRecorder : public CrashReporter {
 public:
  explicit CrashRecorder(App& app);
  ~CrashRecorder() override;
  static CrashRecorder& Of(App& app);

  void SetUserId(std::string_view id) override;
  void SetCollectionEnabled(bool enabled) override;
  bool collectionEnabled() const override { return enabled_; }
  void Install() override;
#ifdef BRISORA_DEVELOPER
  [[noreturn]] void ForceCrash() override;
#endif

  const std::filesystem::path& folder() const { return folder_; }

 private:
  void Publish();

  App& app_;
  std::filesystem::path folder_;
  std::string userId_;
  bool enabled_ = true;
  bool installed_ = false;
};

}  // namespace platform::analytics
