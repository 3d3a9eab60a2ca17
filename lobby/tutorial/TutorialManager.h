#pragma once
// The first-run tutorial's manager, present only while the tutorial runs. (First version: keeps the
// tutorial flag of the record and the stored step; the tutorial stages come with the lobby.)

#include "platform/core/Behaviour.h"

namespace brisora {

class TutorialManager : public platform::Behaviour<TutorialManager> {
 public:
  static constexpr const char* kTutorialStepKey = "TutorialStep";

  // Null when no tutorial runs.
  static TutorialManager* Instance();
  // Sets the record's flag; true (re)starts the tutorial and writes "hasTutorial", false removes
  // this manager and writes nothing. Without a manager the flag is set and written all the same.
  static void SaveTutorialState(bool hasTutorial);
  // Clears and writes the flag, then raises LobbyEvents::OnEndTutorialEvent.
  void EndTutorial();
  // The stored step (0 to 7; 0 when absent) and its store.
  static int GetTutorialStep();
  static void SetTutorialStep(int step);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool isInstance_ = false;
};

}  // namespace brisora
