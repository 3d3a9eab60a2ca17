/*
 * Holds raw pointers to cameras, drawables and overlays without owning them, so each must be
 * removed before it is destroyed. Adding one twice leaves a single entry, and an overlay added
 * again moves to its new order.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/render/WorldDrawable.h"

namespace platform::render {

RenderRegistry& RenderRegistry::Of(App& app) { return app.services().GetOrCreate<RenderRegistry>(); }

void RenderRegistry::AddCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderRegistry::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

void RenderRegistry::AddDrawable(WorldDrawable* d) {
  if (d->registryIndex >= 0) return;
  d->drawSequence = ++nextSequence_;
  drawList_.Add(d, d->drawSequence);
}

void RenderRegistry::RemoveDrawable(WorldDrawable* d) { drawList_.Remove(d); }

void RenderRegistry::AddOverlay(OverlayPass* pass, int order) {
  RemoveOverlay(pass);
  // Inserting after equal orders makes ties draw in the order they were added.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const Overlay& e) { return o < e.order; });
  overlays_.insert(at, Overlay{pass, order});
}

void RenderRegistry::RemoveOverlay(OverlayPass* pass) {
  std::erase_if(overlays_, [&](const Overlay& o) { return o.pass == pass; });
}

Vector2 RenderRegistry::ScreenSizeFor(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {kReferenceWidth, kReferenceHeight};
  // The smaller ratio wins, so neither side drops below its reference: 1080 x 1080 gives a scale
  // of 0.5625 and a 1920 x 1920 screen.
  const float scale = std::min(outputWidth / kReferenceWidth, outputHeight / kReferenceHeight);
  return {std::round(outputWidth / scale), std::round(outputHeight / scale)};
}

}  // namespace platform::render
