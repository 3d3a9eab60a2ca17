#pragma once
// The tower lobby's input state, the one value that decides what a touch means and which camera
// is live. Every change goes through ChangeInputState: it sets the tap threshold (a press longer
// than it is no tap), runs the actions the scene set for the state, then posts CHANGE_INPUT_STATE
// on the tower's bus. Two frames after it starts it enters SHOW_TOWER, so every listener that
// registered meanwhile receives the first state.

#include <map>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

enum class CameraDragMode { Rotate = 0, Move = 1 };

class S_InputStateController : public L_Singletone<S_InputStateController> {
 public:
  static constexpr float kEditRoomTapSeconds = 0.1f;
  static constexpr float kTapSeconds = 0.5f;

  S_InputStateController() = default;
  S_InputStateController(const S_InputStateController& o) : L_Singletone<S_InputStateController>(o) {}

  InputState nowInputState = InputState::SHOW_TOWER;
  CameraDragMode nowCameraDragMode = CameraDragMode::Rotate;

  void ChangeInputState(InputState state);
  float tapThreshold() const { return tapThreshold_; }
  // The scene's actions for a state, run on every entry into it.
  platform::Event<>& inputStateEvent(InputState state) { return actions_[state]; }
  int changes() const { return changes_; }

  void Start() override;

 private:
  platform::Routine EnterFirstState();

  std::map<InputState, platform::Event<>> actions_;
  float tapThreshold_ = kTapSeconds;
  int changes_ = 0;
};

}  // namespace brisora
