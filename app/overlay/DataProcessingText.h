#pragma once
// The animated text of the overlay panels: the base text, then one, two and three trailing dots,
// 0.3 s each (game time), without end.

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class DataProcessingText : public platform::Behaviour<DataProcessingText> {
 public:
  static constexpr float kStepSeconds = 0.3f;

  platform::Weak<platform::ui::Label> txtInfo;  // scene
  std::string str;                               // the base text plus the dots shown

  void StartDataProcessing(std::string_view text);
  // Stops the dots; the label keeps what it shows.
  void DoneProcessingData();

 private:
  platform::Routine Dots();
  void Show();

  platform::RoutineHandle routine_;
};

}  // namespace brisora
