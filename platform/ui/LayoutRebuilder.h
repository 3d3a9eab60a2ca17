#pragma once
// Applies size fitters and layout groups over a subtree, parents before children.

#include <cstdint>

namespace platform {
class GameObject;
}

namespace platform::ui {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // The fitters and group of one object (the UI pass calls this per object).
  static void ApplyTo(GameObject& go);
  // The same, with the ComponentKinds of the object's components already gathered.
  static void ApplyTo(GameObject& go, uint8_t kinds);
  static void MarkLayoutForRebuild(RectTransform*) {}  // layout runs every frame anyway
};

}  // namespace platform::ui
