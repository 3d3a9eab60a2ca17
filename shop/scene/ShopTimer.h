#pragma once
// A count-down label: the time left until `endTime` as "days일 h:m:s 남았다옹" (no leading zeros),
// written once a second while the component is enabled. A time already past reads as nothing left.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Label.h"

namespace brisora {

class ShopTimer : public platform::Behaviour<ShopTimer> {
 public:
  ShopTimer() = default;
  ShopTimer(const ShopTimer& o) : Behaviour(o), timerText(o.timerText), endTime(o.endTime) {}

  platform::Weak<platform::ui::Label> timerText;  // scene
  platform::data::DateTime endTime;

  static std::string TimeLeft(platform::data::DateTime end, platform::data::DateTime now);

  void StartTimer(platform::data::DateTime end);
  void SetTimer();

  void OnDisable() override { StopAllCoroutines(); }
  void RemapReferences(const platform::CloneMap& map) override { timerText = map.Map(timerText.get()); }

 private:
  platform::Routine Tick();
};

}  // namespace brisora
