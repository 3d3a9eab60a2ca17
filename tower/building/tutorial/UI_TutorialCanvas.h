#pragma once
// The tower tutorial: a canvas of step panels over the lobby in two phases. Shown, it reads the
// stored progress: Complete hides it; CreateRoom starts at the second phase's first step;
// MainGamePlay at the first phase's (and sends the tutorial event Start). A step hides every
// panel, runs its actions, waits its delay and shows its panel. The next step after the first
// phase's last stores CreateRoom and hides the tutorial; after the last step it sends End, stores
// Complete and hides. Each showing restarts its phase; showing it while shown changes nothing.
// The actions the steps bind: the wall editor, the model rooms and the room editor on the lowest
// room cell (side 0, floor 0), and the pointers at floor 0's add and put buttons.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "tower/building/tutorial/UI_TutorialHandFollowTransform.h"

namespace brisora {

class TowerLobby;

class UI_TutorialCanvas : public platform::Behaviour<UI_TutorialCanvas> {
 public:
  using Actions = std::vector<std::function<void()>>;

  int tutorialStartIndex_MainGamePlay = 0;
  int tutorialStartIndex_CreateRoom = 0;
  platform::Weak<platform::GameObject> tutorailCanvas;
  std::vector<platform::Weak<platform::GameObject>> tutorialPanels;
  std::vector<Actions> executeEvent;
  std::vector<float> showPreDelay;
  int nowTutorialIndex = 0;
  // Pointers kept over floor 0's add and put buttons, found by these names.
  platform::Weak<UI_TutorialHandFollowTransform> followAddButtonTarget, followPutButtonTarget;
  std::vector<std::string> addButtonNames, putButtonNames;

  // Shows the scene's tutorial (hidden or not: a shown one goes on where it is).
  static void ShowTutorial();

  void OnEnable() override;
  void OnDisable() override;

  platform::Routine ShowTutorialCor(int tutorialIndex);
  void NextTutorial();
  void CreateRoom();
  void CreateModelRoom();
  void ClickEditRoom();
  void SetFollowAddButtonTarget();
  void SetFollowPutButtonTarget();

 private:
  void HidePanels();
  void Hide();
  // The lobby on the lowest cell's side, in the tower edit state: null when it cannot be.
  TowerLobby* LowestCellLobby();
  static void SendEvent(const std::string& type);

  platform::RoutineHandle showing_;
};

}  // namespace brisora
