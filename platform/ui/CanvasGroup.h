#pragma once
// Alpha, interactability and raycast blocking for an object and everything below it.

#include "platform/core/Behaviour.h"

namespace platform::ui {

class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = Clamp01(a); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool i) { interactable_ = i; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool b) { blocksRaycasts_ = b; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool i) { ignoreParentGroups_ = i; }

  // False when some enabled group on `go` or above it (up to one that ignores its parents) is
  // not interactable.
  static bool AllowsInteraction(const GameObject* go);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace platform::ui
