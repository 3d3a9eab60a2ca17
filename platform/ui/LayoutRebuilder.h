#pragma once
// Applies size fitters and layout groups over a subtree, parents before children.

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
  static void MarkLayoutForRebuild(RectTransform*) {}  // layout runs every frame anyway
};

}  // namespace platform::ui
