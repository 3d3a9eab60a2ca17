#include "platform/ui/CanvasWalker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

using render::Affine2D;

Rect Bounds(const Rect& r, const Affine2D& m) {
  const Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                        m.Apply({r.x + r.width, r.y + r.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const auto& v : p) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2D Local(const Transform& t) {
  return Affine2D::FromMatrix(Matrix4::TRS(t.localPosition(), t.localEulerAngles(), t.localScale()));
}

}  // namespace

void CanvasWalker::Walk(Canvas& canvas) {
  items_.clear();
  clips_.clear();
  root_ = &canvas;
  if (canvas.isRootCanvas() && canvas.renderMode() != RenderMode::WorldSpace) canvas.UpdateRoot();
  GameObject& go = *canvas.gameObject();
  Affine2D parentWorld;
  float alpha = 1;
  bool blocks = true;
  if (GameObject* p = go.parent()) {
    parentWorld = Affine2D::FromMatrix(p->transform().localToWorldMatrix());
    // A nested canvas drawn on its own still fades with the groups above it.
    for (GameObject* g = p; g; g = g->parent())
      if (auto* group = g->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
        alpha *= group->alpha();
        blocks = blocks && group->blocksRaycasts();
        if (group->ignoreParentGroups()) break;
      }
  }
  Visit(go, parentWorld, alpha, -1, blocks);
}

void CanvasWalker::Visit(GameObject& go, const Affine2D& parentWorld, float alpha, int clip, bool blocks) {
  if (!go.activeInHierarchy()) return;
  bool masks = false, hideGraphic = false;
  for (const auto& c : go.components()) {
    Component* comp = c.get();
    if (comp->destroy_pending() || !comp->enabled()) continue;
    const uint8_t kind = ComponentKinds::Of(*comp);
    if ((kind & ComponentKinds::kCanvas) && comp != root_ && &go != root_->gameObject() &&
        static_cast<Canvas*>(comp)->overrideSorting())
      return;
    if (kind & ComponentKinds::kCanvasGroup) {
      auto* group = static_cast<CanvasGroup*>(comp);
      alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
      blocks = (group->ignoreParentGroups() || blocks) && group->blocksRaycasts();
    } else if (kind & ComponentKinds::kMask) {
      masks = true;
      hideGraphic = !static_cast<Mask*>(comp)->showMaskGraphic();
    } else if (kind & ComponentKinds::kRectMask2D) {
      masks = true;
    }
  }
  LayoutRebuilder::ApplyTo(go);
  auto* rt = go.GetComponent<RectTransform>();
  const Rect r = rt ? rt->rect() : Rect{};
  const Affine2D world = parentWorld * Local(go.transform());
  for (const auto& c : go.components())
    if ((ComponentKinds::Of(*c) & ComponentKinds::kGraphic) && c->enabled() && !c->destroy_pending())
      items_.push_back({static_cast<Graphic*>(c.get()), world, alpha, clip, blocks, hideGraphic, false, r});
  if (masks && rt) {
    const Rect b = Bounds(r, world);
    clips_.push_back(clip >= 0 ? Intersect(clips_[clip], b) : b);
    clip = static_cast<int>(clips_.size()) - 1;
  }
  for (const auto& child : go.children()) Visit(*child, world, alpha, clip, blocks);
}

}  // namespace platform::ui
