#pragma once
// The scripted goose of the first-entry tutorial, seen only on this device: it walks up to the
// own avatar and honks, runs off and lays, then walks away and fades out (4.5 units a second).
// Each part ends by calling back the step that played it, while that step lives.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Owner.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "world/activities/tutorial/TutorialAction.h"

namespace platform::anim {
class Animator;
}
namespace brisora {
class ChatBalloonPanel;
}

namespace brisora::world {

class GooseForTutorial : public platform::Behaviour<GooseForTutorial> {
 public:
  static constexpr platform::Vector3 LEFT_DIR{1, 1, 1};
  static constexpr platform::Vector3 RIGHT_DIR{-1, 1, 1};
  static constexpr float kSpeed = 4.5f;
  static constexpr float kHonkDistance = 3.0f;
  static constexpr float kArrive = 1.0f;
  static constexpr float kFadeSeconds = 0.25f;

  platform::Weak<platform::GameObject> animTr;
  platform::Weak<platform::GameObject> eggSpawnTr;
  platform::Weak<ChatBalloonPanel> balloon;
  std::string balloonText;
  std::string lastTrigger;
  float spawnClipSeconds = 1.0f;
  float alpha = 1;
  // What a part's end runs: `run(*step)` while the step owns it (kept without storage of its own).
  struct EndCall {
    TutorialAction* step = nullptr;
    void (*run)(TutorialAction&) = nullptr;
    platform::Owner owner{step};
  };
  EndCall endCallback;

  void InitGoose();
  void PlayFirestAction(EndCall callback);
  void PlaySecAction(platform::Vector2 destination, EndCall callback);
  void PlayThdAction(platform::Vector2 destination, EndCall callback);
  platform::Vector2 EggPoint() const;

 private:
  void Trigger(const char* name);
  void HideBalloon();
  platform::anim::Animator* Animator() const;
  void Face(float targetX);
  // One frame's step toward `to`; the distance left.
  float StepToward(platform::Vector2 to);
  void End();
  platform::Routine ComeToAvatar();
  platform::Routine RunAndLay(platform::Vector2 destination);
  platform::Routine Leave(platform::Vector2 destination);
  platform::Routine Fade();
};

}  // namespace brisora::world
