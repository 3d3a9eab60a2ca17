#pragma once
// The first-run tutorial's driver, present only while the tutorial runs: it shows the dialog rows
// over a dim, hands each row's key to the stage of the current scene (TutorialStages) and keeps
// the step reached ("TutorialStep", 0 to 7) so a restart resumes at that step's mark.

#include <cstdint>
#include <functional>

#include "lobby/tutorial/TutorialDialog.h"
#include "lobby/tutorial/TutorialStages.h"
#include "platform/anim/Tween.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace platform

namespace brisora {

class TutorialManager : public platform::Behaviour<TutorialManager> {
 public:
  TutorialManager() = default;
  TutorialManager(const TutorialManager&) = delete;  // holds subscriptions
  static constexpr const char* kTutorialStepKey = "TutorialStep";
  static constexpr int kEndStep = 7;
  static constexpr float kDimAlpha = 0.8f;
  static constexpr float kFadeSeconds = 0.4f;
  enum class Stage { NONE, CUSTOM, QUEST, SHOP, LOBBY_INFO };

  // Null when no tutorial runs.
  static TutorialManager* Instance();
  // Sets the record's flag; true starts the tutorial (making its object when there is none) and
  // writes "hasTutorial", false removes the tutorial and writes nothing.
  static void SaveTutorialState(bool hasTutorial);
  // The stored step (0 to 7; 0 when absent) and its store.
  static int GetTutorialStep();
  static void SetTutorialStep(int step);

  void StartTutorial();
  // Shows the next row; past the last row nothing happens.
  void NextDialog();
  // Ends as EndTutorial does, stores the last step and goes to the lobby.
  void SkipTutorial();
  // Clears and writes the flag, raises LobbyEvents::OnEndTutorialEvent and removes the tutorial.
  void EndTutorial();
  void SetDialogMode();
  void SetInGameMode();

  // Scene hooks.
  void CustomTutorial();
  void LoadLobby();
  void ShopTutorial();

  // A tap on `target` also advances (or runs `instead`), until the next row.
  void AdvanceOn(platform::ui::Button* target, std::function<void()> instead = {});
  // Hides the dialog, the dim and the pointer until the next row (the player is on their way).
  void HideDialog();
  // The touch effect on `target` (hidden for null).
  void PointAt(platform::GameObject* target);

  int index() const { return index_; }
  Stage stage() const { return stage_; }
  const tutorial::TutorialDialog* Row() const;
  bool leftForShop = false;  // the lobby's shop button was taken in this run

  platform::Weak<platform::ui::Image> dim;                  // scene
  platform::Weak<platform::ui::Button> dialogButton;        // scene
  platform::Weak<platform::ui::Image> dialogBottomImage;    // scene
  platform::Weak<platform::ui::Label> dialogTypeBottomText; // scene
  platform::Weak<platform::ui::Image> touchEffect;          // scene
  platform::Weak<platform::ui::Button> skipButton;          // scene

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  static TutorialManager* Create();
  void Build();
  void ResumeAt(int mark);
  void Activate(Stage stage, bool dialogMode);
  void ShowRow(const tutorial::TutorialDialog& row);
  void SetDimType(tutorial::DimType type);
  void ClearAdvance();
  void Remove();

  bool isInstance_ = false;
  int index_ = -1;
  Stage stage_ = Stage::NONE;
  platform::Weak<platform::ui::Button> waitOn_;
  platform::Weak<platform::GameObject> pointedAt_;  // the pointer follows it (lists lay out late)
  uint64_t waitId_ = 0;
  platform::anim::Tween dimFade_;
  platform::SubscriptionSet hooks_;
  TutorialStages stages_;
};

}  // namespace brisora
