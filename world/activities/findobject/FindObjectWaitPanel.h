#pragma once
// A waiting screen whose bar fills over kFillSeconds from the moment it is given a game record,
// by the network's shared clock. Nothing in the game opens it.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "world/activities/findobject/FindObjectGameData.h"

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace brisora {

class FindObjectWaitPanel : public platform::Behaviour<FindObjectWaitPanel> {
 public:
  static constexpr double kFillSeconds = 10.0;

  FindObjectGameData gameData;
  platform::Weak<platform::ui::Image> imgTimerBar;
  platform::Weak<platform::ui::Label> txtCountDown;

  void InitPanel() {}
  void ActivePanel(bool active);
  void UpdateFindObject(const FindObjectGameData& data);

 private:
  platform::Routine Fill();
  double NetTime() const;
  platform::RoutineHandle fill_;
};

}  // namespace brisora
