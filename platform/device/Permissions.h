#pragma once
// The phone's runtime permissions, by their platform names.

#include <functional>
#include <string_view>

#include "platform/core/App.h"

namespace platform::device {

enum class PermissionState { Denied = 0, Granted = 1, ShouldAsk = 2 };

inline constexpr std::string_view kReadStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr std::string_view kWriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

class Permissions : public Service {
 public:
  static Permissions& Instance();
  static Permissions& Of(App& app);

  virtual PermissionState State(std::string_view name) const = 0;
  bool Has(std::string_view name) const { return State(name) == PermissionState::Granted; }
  // Asks the player when the state is ShouldAsk; `done` hears whether it is granted, in a later
  // frame.
  virtual void Request(std::string_view name, std::function<void(bool granted)> done) = 0;
};

}  // namespace platform::device
