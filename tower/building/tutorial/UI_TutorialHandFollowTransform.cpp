/*
 * Copies the target's position in LateUpdate, after the frame's Update calls have moved things;
 * without a target the object stays put.
 */
#include "tower/building/tutorial/UI_TutorialHandFollowTransform.h"

namespace brisora {

void UI_TutorialHandFollowTransform::Awake() { transform().set_position({kAway, kAway, kAway}); }

void UI_TutorialHandFollowTransform::LateUpdate() {
  if (platform::GameObject* target = targetTrans.get()) transform().set_position(target->transform().position());
}

}  // namespace brisora
