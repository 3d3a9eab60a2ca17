/*
 * Holds the enabled canvases and runs the walker over them for drawing, layout and hit testing.
 * For overlays, PrepareOverlay walks each canvas and marks covered items, then DrawOverlay paints
 * those same lists. World-space canvases come in through DrawCanvas, one at a time. That path,
 * LayoutAll and the raycasts share walker_, so its list is valid only until the next walk. The
 * canvas pointers are not owned: a canvas must remove itself before it dies.
 */
#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/InsertionSort.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace platform::ui {

namespace {

// Asks filters on the object and on all its parents; a single enabled one that refuses is enough
// to reject the point.
bool FiltersAllow(const GameObject* go, Vector2 screenPoint) {
  for (const GameObject* g = go; g; g = g->parent())
    for (const auto& c : g->components())
      if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get()); f && c->isActiveAndEnabled())
        if (!f->IsRaycastLocationValid(screenPoint)) return false;
  return true;
}

}  // namespace

CanvasRegistry::CanvasRegistry(App& app) : app_(app) {
  render::RenderRegistry::Of(app).AddOverlay(this, 0);
  hook_ = app_.AddFrameHook(FramePhase::Render, [this] {
    if (!render::Renderer::Find(app_)) LayoutAll();  // a renderer lays them out as it draws
  });
}

CanvasRegistry::~CanvasRegistry() {
  // The hook's lambda holds this, so it must not outlive the registry.
  if (hook_) app_.RemoveFrameHook(hook_);
  if (auto* r = app_.services().Get<render::RenderRegistry>()) r->RemoveOverlay(this);
}

CanvasRegistry& CanvasRegistry::Of(App& app) {
  return app.services().GetOrCreate<CanvasRegistry>([&] { return std::make_unique<CanvasRegistry>(app); });
}

void CanvasRegistry::Add(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void CanvasRegistry::Remove(Canvas* c) { std::erase(canvases_, c); }

void CanvasRegistry::SortedCanvases(bool worldSpace, std::vector<Canvas*>& out) const {
  out.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->drawsSeparately() && (c->renderMode() == RenderMode::WorldSpace) == worldSpace)
      out.push_back(c);
  // Ascending order: drawing runs forward through it and hit testing backward.
  InsertionSort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

bool CanvasRegistry::PrepareOverlay(float pixelsPerPoint) {
  SortedCanvases(false, overlayOrder_);
  // Only grows, so walkers keep their buffers between frames; loops go by overlayOrder_ because
  // there may be spare walkers at the end.
  if (overlayWalkers_.size() < overlayOrder_.size()) overlayWalkers_.resize(overlayOrder_.size());
  for (size_t i = 0; i < overlayOrder_.size(); ++i) overlayWalkers_[i].Walk(*overlayOrder_[i]);
  const Vector2 screen = render::RenderRegistry::Of(app_).screenSize();
  // The second argument is the size of one pixel in points: 2 pixels per point give 0.5, and an
  // unknown density (0) gives 1.
  culler_.Begin({0, 0, screen.x, screen.y}, pixelsPerPoint > 0 ? 1 / pixelsPerPoint : 1);
  // Runs from the topmost item down, since an item can only be hidden by those drawn after it.
  for (size_t i = overlayOrder_.size(); i-- > 0;) {
    std::vector<UiItem>& items = overlayWalkers_[i].items();
    for (size_t j = items.size(); j-- > 0;) items[j].occluded = culler_.Hidden(items[j], overlayWalkers_[i].clips());
  }
  prepared_ = true;
  return culler_.screenCovered();
}

void CanvasRegistry::DrawOverlay(render::Painter& painter) {
  // Prepares here if nobody did so for this draw; clearing the flag afterwards keeps an old list
  // from being drawn twice.
  if (!prepared_) PrepareOverlay(0);
  prepared_ = false;
  for (size_t i = 0; i < overlayOrder_.size(); ++i) DrawItems(overlayWalkers_[i], painter);
}

void CanvasRegistry::DrawCanvas(Canvas& canvas, render::Painter& painter) {
  walker_.Walk(canvas);
  DrawItems(walker_, painter);
}

void CanvasRegistry::DrawItems(const CanvasWalker& walker, render::Painter& painter) const {
  // The clip now on the painter, -1 for none. Items with clips -1, 0, 0, 1 cause two pushes and
  // two pops. One level is enough because the walker has already intersected nested clips.
  int current = -1;
  for (const UiItem& item : walker.items()) {
    if (item.hidden || item.occluded || item.alpha <= 0) continue;
    if (item.clip != current) {
      if (current >= 0) painter.PopClip();
      if (item.clip >= 0) painter.PushClip(walker.clips()[item.clip], render::Affine2D{});
      current = item.clip;
    }
    item.graphic->DrawGraphic(painter, item.world, item.rect, item.alpha);
  }
  if (current >= 0) painter.PopClip();
}

void CanvasRegistry::LayoutAll() {
  for (bool world : {false, true}) {
    SortedCanvases(world, sorted_);
    // Only the walk's side effect on the rects matters; each list is overwritten by the next.
    for (Canvas* c : sorted_) walker_.Walk(*c);
  }
}

GameObject* CanvasRegistry::RaycastCanvas(Canvas& canvas, Vector2 worldPoint, Vector2 screenPoint) {
  // Walks again so that the test sees the present layout. Hidden and fully transparent items are
  // not skipped here, unlike in drawing.
  walker_.Walk(canvas);
  GameObject* hit = nullptr;
  for (const UiItem& item : walker_.items()) {
    const Graphic* g = item.graphic;
    if (!g->raycastTarget() || !item.blocksRaycasts) continue;
    if (item.clip >= 0 && !walker_.clips()[item.clip].Contains(worldPoint)) continue;
    // The inverse map takes the point into the graphic's own space.
    if (!g->Raycast(item.world.Inverse().Apply(worldPoint))) continue;
    if (!FiltersAllow(g->gameObject(), screenPoint)) continue;
    hit = g->gameObject();  // later items are drawn on top
  }
  return hit;
}

GameObject* CanvasRegistry::Raycast(Vector2 screenPoint) {
  std::vector<Canvas*>& order = raycastOrder_;
  SortedCanvases(false, order);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (GameObject* hit = RaycastCanvas(**it, screenPoint, screenPoint)) return hit;
  SortedCanvases(true, order);
  render::Camera* cam = render::Camera::Main(app_);
  // Without a main camera only overlay canvases can be hit.
  if (!cam) return nullptr;
  const Vector3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (GameObject* hit = RaycastCanvas(**it, {w.x, w.y}, screenPoint)) return hit;
  return nullptr;
}

}  // namespace platform::ui
