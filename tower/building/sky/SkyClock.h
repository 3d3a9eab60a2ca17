#pragma once
// The real time (seconds, independent of the game's time scale) that the weather's checks and
// the thunder run on: the App's unscaled time, moved on by Advance (tests jump it).

#include "platform/core/App.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"

namespace brisora {

class SkyClock : public platform::Service {
 public:
  static SkyClock& Of(platform::App& app) { return app.services().GetOrCreate<SkyClock>(); }
  static SkyClock& Current() { return Of(platform::App::Current()); }

  double Now() const { return platform::Time::unscaledTime() + extra_; }
  void Advance(double seconds) { extra_ += seconds; }

 private:
  double extra_ = 0;
};

}  // namespace brisora
