#pragma once
// Where TimeManager reads the server's time, per App. Without one installed it asks the time
// endpoint over HTTP; a program that runs the embedded backend in process may install a source
// that reads the backend's clock instead.

#include <memory>
#include <optional>

#include "platform/core/App.h"
#include "platform/data/DateTime.h"

namespace brisora {

class ServerTimeSource : public platform::Service {
 public:
  using DateTime = platform::data::DateTime;

  // The server's time now; nullopt when it gave none (the device clock then stands in).
  virtual std::optional<DateTime> Now() = 0;

  static void Install(platform::App& app, std::unique_ptr<ServerTimeSource> source);
  static ServerTimeSource* Of(platform::App& app);
};

}  // namespace brisora
