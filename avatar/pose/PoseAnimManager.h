#pragma once
// Brings a displayed avatar to life in the lobby and the customisation scene: a random idle pose
// animation on request (rows of the pose animation table for the scene) and blinking.

#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "records/avatar/PoseAnimData.h"
#include "records/online/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterDirection;

class PoseAnimManager : public platform::Behaviour<PoseAnimManager> {
 public:
  static constexpr int kClosedEye = 610017;
  static constexpr float kBlinkSeconds = 0.15f;

  platform::Weak<CharacterDirection> charDirection;
  platform::Weak<platform::anim::Animator> anim;
  bool autoPlay = false;
  float interval = 0;
  std::vector<PoseAnimData> curPoseAnimList;

  // Finds the avatar and its animation state machine at or under this object.
  void InitPosAnimMgr();
  void SetScene(Scene scene) { curPoseAnimList = GetPosAnim(scene); }
  static std::vector<PoseAnimData> GetPosAnim(Scene scene);

  void PlayPoseAnim() { RandomPickPlay(curPoseAnimList); }
  void PlayPoseAnim(int itemCode);
  void PlayPoseAnim(CharacterPartType partType);
  // Fires the trigger of a uniformly drawn row; nothing for an empty list.
  void RandomPickPlay(const std::vector<PoseAnimData>& list);
  std::vector<PoseAnimData> GetPoseAnimWithItemCode(int itemCode) const;
  std::vector<PoseAnimData> GetPoseAnimWithPartType(CharacterPartType partType) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { blink_.Stop(); }

 private:
  platform::RoutineHandle blink_;
  platform::Routine Blink();
  void CloseFrontEye();
  void RestoreEyes();
};

}  // namespace brisora
