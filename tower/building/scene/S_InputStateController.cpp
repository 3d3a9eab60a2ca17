/*
 * Holds the lobby's input state and announces each change in a fixed order: stored values first,
 * then the scene's actions, then the bus.
 */
#include "tower/building/scene/S_InputStateController.h"

#include "tower/core/events/EventManager.h"

namespace brisora {

void S_InputStateController::ChangeInputState(InputState state) {
  // State and threshold are set before anyone is told, so the actions and listeners below read the
  // new values.
  nowInputState = state;
  tapThreshold_ = state == InputState::EDIT_ROOM ? kEditRoomTapSeconds : kTapSeconds;
  ++changes_;
  const auto it = actions_.find(state);
  if (it != actions_.end()) it->second.Invoke();
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::CHANGE_INPUT_STATE, this, state);
}

void S_InputStateController::Start() {
  L_Singletone<S_InputStateController>::Start();
  // A duplicate instance must not announce a first state of its own.
  if (IsRegisteredInstance()) StartCoroutine(EnterFirstState());
}

platform::Routine S_InputStateController::EnterFirstState() {
  co_await platform::NextFrame{};
  co_await platform::NextFrame{};
  ChangeInputState(InputState::SHOW_TOWER);
}

}  // namespace brisora
