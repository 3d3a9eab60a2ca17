/*
 * Flattens a canvas's tree into a list of graphics and a list of clip rectangles. Walk gathers
 * what the canvas inherits from its parents, then Visit goes down depth first, handing world map,
 * alpha, clip and blocking to the children by value so siblings do not affect each other. Layout
 * is applied on the way, so walking changes rects as well as reading them. Items refer to clips by
 * index, so both lists must come from the same walk.
 */
#include "platform/ui/CanvasWalker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/RectOps.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

namespace {

using render::Affine2D;
using render::Intersect;

Affine2D Local(const Transform& t) {
  return Affine2D::FromMatrix(Matrix4::TRS(t.localPosition(), t.localEulerAngles(), t.localScale()));
}

// A switched-off graphic of a button still holds taps over it (as a hidden item): a greyed-out
// control is interface, not the world behind it. Asked only of objects with such a graphic.
bool HeldBySelectable(const GameObject& go) {
  // Asks whether the Selectable is enabled, not whether it is interactable, so a button that
  // refuses clicks still holds the tap.
  for (const auto& c : go.components())
    if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->enabled() && !c->destroy_pending()) return true;
  return false;
}

}  // namespace

void CanvasWalker::Walk(Canvas& canvas) {
  items_.clear();
  clips_.clear();
  root_ = &canvas;
  // Must come before the visit, which reads the root's rect and local scale.
  if (canvas.isRootCanvas() && canvas.renderMode() != RenderMode::WorldSpace) canvas.UpdateRoot();
  GameObject& go = *canvas.gameObject();
  Affine2D parentWorld;
  float alpha = 1;
  bool blocks = true;
  if (GameObject* p = go.parent()) {
    parentWorld = Affine2D::FromMatrix(p->transform().localToWorldMatrix());
    // A nested canvas drawn on its own still fades with the groups above it.
    for (GameObject* g = p; g; g = g->parent())
      if (auto* group = ComponentKinds::Find<CanvasGroup>(*g, ComponentKinds::kCanvasGroup);
          group && group->isActiveAndEnabled()) {
        alpha *= group->alpha();
        blocks = blocks && group->blocksRaycasts();
        // Leaves after this group's own values are counted, so only the groups above it are
        // ignored.
        if (group->ignoreParentGroups()) break;
      }
  }
  Visit(go, parentWorld, alpha, -1, blocks);
}

void CanvasWalker::Visit(GameObject& go, const Affine2D& parentWorld, float alpha, int clip, bool blocks) {
  if (!go.activeInHierarchy()) return;
  bool masks = false, hideGraphic = false;
  uint8_t kinds = 0;
  RectTransform* rt = nullptr;
  for (const auto& c : go.components()) {
    Component* comp = c.get();
    const uint8_t kind = ComponentKinds::Of(*comp);
    kinds |= kind;
    // Taken before the enabled check below: a rect counts even if its component is disabled.
    if ((kind & ComponentKinds::kRectTransform) && !rt && !comp->destroy_pending()) rt = static_cast<RectTransform*>(comp);
    if (comp->destroy_pending() || !comp->enabled()) continue;
    // A nested canvas with its own sorting is listed by its own walk; returning before anything is
    // added keeps its subtree from being drawn twice.
    if ((kind & ComponentKinds::kCanvas) && comp != root_ && &go != root_->gameObject() &&
        static_cast<Canvas*>(comp)->overrideSorting())
      return;
    if (kind & ComponentKinds::kCanvasGroup) {
      auto* group = static_cast<CanvasGroup*>(comp);
      // With 0.5 from above and 0.8 here the result is 0.4, or 0.8 if the group ignores its
      // parents.
      alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
      blocks = (group->ignoreParentGroups() || blocks) && group->blocksRaycasts();
    } else if (kind & ComponentKinds::kMask) {
      masks = true;
      hideGraphic = !static_cast<Mask*>(comp)->showMaskGraphic();
    } else if (kind & ComponentKinds::kRectMask2D) {
      masks = true;
    }
  }
  // Comes before the rect and transform are read, because fitters and layout groups may change
  // them.
  LayoutRebuilder::ApplyTo(go, kinds);
  const Rect r = rt ? rt->rect() : Rect{};
  const Affine2D world = parentWorld * Local(go.transform());
  if (kinds & ComponentKinds::kGraphic)
    for (const auto& c : go.components()) {
      if (!(ComponentKinds::Of(*c) & ComponentKinds::kGraphic) || c->destroy_pending()) continue;
      // Added before this object's clip exists, so a mask cuts its children but not its own
      // graphic.
      if (c->enabled()) items_.push_back({static_cast<Graphic*>(c.get()), world, alpha, clip, blocks, hideGraphic, false, r});
      else if (HeldBySelectable(go)) items_.push_back({static_cast<Graphic*>(c.get()), world, alpha, clip, blocks, true, false, r});
    }
  if (masks && rt) {
    // The clip is an axis-aligned box, so a rotated mask clips to its bounds. A mask without a
    // RectTransform clips nothing.
    const Rect b = world.Bounds(r);
    // Intersecting with the inherited clip makes each entry complete by itself.
    clips_.push_back(clip >= 0 ? Intersect(clips_[clip], b) : b);
    clip = static_cast<int>(clips_.size()) - 1;
  }
  // Siblings lie scattered: start loading them (and their first components) before the visits.
  for (const auto& child : go.children()) __builtin_prefetch(child.get());
  for (const auto& child : go.children())
    for (const auto& c : child->components()) __builtin_prefetch(c.get());
  // Children follow their parent and later siblings follow earlier ones, which is the draw order.
  for (const auto& child : go.children()) Visit(*child, world, alpha, clip, blocks);
}

}  // namespace platform::ui
