#pragma once
// The key that games tokens are signed with for the backend this App is attached to: set when the
// backend is attached, read by the simulated games service when it issues a token. Empty until then.

#include <memory>
#include <string>
#include <utility>

#include "platform/core/App.h"

namespace platform::device {

class GamesSigningKey : public Service {
 public:
  explicit GamesSigningKey(std::string key) : key_(std::move(key)) {}
  static void Set(App& app, std::string key) { app.services().Set(std::make_unique<GamesSigningKey>(std::move(key))); }
  static std::string Of(App& app) {
    const auto* held = app.services().Get<GamesSigningKey>();
    return held ? held->key_ : std::string();
  }

 private:
  std::string key_;
};

}  // namespace platform::device
