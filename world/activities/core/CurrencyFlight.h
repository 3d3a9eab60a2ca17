#pragma once
// The seam to the currency display's fly-to-counter effect: activities below the shop ask for
// `icons` coin or crystal icons worth `each` to fly from a world point; the composition root
// installs the shop's effect per App (until then nothing flies).

#include <functional>

#include "platform/core/App.h"
#include "platform/core/Math.h"

namespace brisora {

class CurrencyFlight : public platform::Service {
 public:
  using FlyFn = std::function<void(bool crystal, int icons, int each, platform::Vector2 from)>;

  static CurrencyFlight& Of(platform::App& app) { return app.services().GetOrCreate<CurrencyFlight>(); }
  static void Install(platform::App& app, FlyFn fn) { Of(app).fly_ = std::move(fn); }
  static void Fly(bool crystal, int icons, int each, platform::Vector2 from);

 private:
  FlyFn fly_;
};

}  // namespace brisora
