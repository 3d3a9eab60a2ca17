#pragma once
// A UI object's rectangle, laid out in its parent's: anchors (fractions of the parent's rect),
// pivot (fraction of its own), size delta and anchored position, as the engine defines them.
// The object's transform position follows; moving the transform (a tween) moves the anchored
// position with it. Rects are recomputed only when their values or the parent's rect change.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Behaviour<RectTransform> {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 v);
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 v);
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void set_offsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void set_offsetMax(Vector2 v);

  // The rectangle in the object's own space (the pivot at the origin).
  Rect rect() const;
  Vector2 size() const {
    const Rect r = rect();
    return {r.width, r.height};
  }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors and offsets filling the parent.
  void Stretch();
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // The world-space bounding rectangle (screen points for an overlay canvas).
  Rect worldRect() const;
  // The parent object's RectTransform, if any.
  RectTransform* parentRect() const;

  // Brings the rect and the transform position up to date (layout calls it).
  void Refresh() const;

 private:
  // Values changed: recompute now so the transform follows at once.
  void Touch() {
    dirty_ = true;
    Refresh();
  }

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_{};
  mutable Rect rect_{};
  mutable Vector2 reference_{};  // where the pivot sits with a zero anchored position
  mutable Rect parentSeen_{};
  mutable bool dirty_ = true;
  mutable bool wrote_ = false;
  mutable Vector2 written_{};
  mutable GameObject* parentObject_ = nullptr;
  mutable bool parentLooked_ = false;
  mutable Weak<RectTransform> parent_;
};

}  // namespace platform::ui
