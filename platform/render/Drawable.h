#pragma once
// Base of the components cameras draw (SpriteRenderer, ParticleSystem): sorting layer and order,
// shared material, and registration with the renderer while enabled. Subclasses that override
// OnEnable or OnDisable call these versions.

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/WorldDrawable.h"

namespace platform::render {

class Drawable : public Component, public WorldDrawable {
 public:
  Drawable() = default;
  Drawable(const Drawable& o);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void set_sortingLayerName(std::string name);
  void set_sortingOrder(int order) {
    sortingOrder_ = order;
    DrawChanged();
  }
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void set_sharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    DrawChanged();
  }
  // World-space bounds (x, y, width, height) of what is drawn.
  virtual Rect bounds() const;

  void OnEnable() override;
  void OnDisable() override;

  // WorldDrawable
  int drawLayer() const override;
  int sortingLayerValue() const override;
  int sortingOrder() const override { return sortingOrder_; }
  float sortingDepth() const override;

 protected:
  Color MaterialTint() const { return material_ ? material_->color() : Color::White(); }

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  mutable int layerValue_ = 0;
  mutable uint32_t layerGeneration_ = 0;
  std::shared_ptr<Material> material_;
  bool registered_ = false;
};

}  // namespace platform::render
