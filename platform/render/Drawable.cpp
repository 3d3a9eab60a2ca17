/*
 * Supplies a component's sorting keys and default bounds, and keeps it in its App's render
 * registry between OnEnable() and OnDisable().
 */
#include "platform/render/Drawable.h"

#include "platform/core/App.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SortingLayers.h"

namespace platform::render {

// Registration and the cached layer value are not copied: the copy starts unregistered and enters
// the registry by its own OnEnable().
Drawable::Drawable(const Drawable& o)
    : Component(o), WorldDrawable(), sortingLayerName_(o.sortingLayerName_), sortingOrder_(o.sortingOrder_),
      material_(o.material_) {}

void Drawable::set_sortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  layerGeneration_ = 0;
  DrawChanged();
}

int Drawable::sortingLayerValue() const {
  const uint32_t g = SortingLayers::generation();
  // The name is looked up again only when the layers' generation differs from the cached one.
  if (layerGeneration_ != g) {
    layerValue_ = SortingLayers::ValueOf(sortingLayerName_);
    layerGeneration_ = g;
  }
  return layerValue_;
}

int Drawable::drawLayer() const { return gameObject()->layer(); }

float Drawable::sortingDepth() const { return transform().position().z; }

Rect Drawable::bounds() const {
  const Vector3 p = transform().position();
  return {p.x, p.y, 0, 0};
}

void Drawable::OnEnable() {
  if (registered_) return;
  RenderRegistry::Of(app()).AddDrawable(this);
  registered_ = true;
}

void Drawable::OnDisable() {
  if (!registered_) return;
  // The registry may already be gone, in which case there is nothing to leave.
  if (auto* r = app().services().Get<RenderRegistry>()) r->RemoveDrawable(this);
  registered_ = false;
}

}  // namespace platform::render
