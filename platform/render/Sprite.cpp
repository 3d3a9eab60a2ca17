/*
 * Builds sprites over a shared texture and converts their rectangle from a bottom-left origin to
 * the top-left one used for drawing.
 */
#include "platform/render/Sprite.h"

namespace platform::render {

// A scale of zero or less becomes 100, because size() divides by it. The name is read through
// texture_, as the parameter has been moved from by then.
Sprite::Sprite(std::shared_ptr<BaseTexture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : 100), border_(border) {
  if (texture_) name_ = texture_->name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<BaseTexture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<BaseTexture> texture) {
  if (!texture) return nullptr;
  const Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), r);
}

// In a texture 100 pixels high, a rect at y 10 with height 30 starts at row 60.
Rect Sprite::sourceRect() const {
  const float h = texture_ ? static_cast<float>(texture_->height()) : 0;
  return {rect_.x, h - rect_.y - rect_.height, rect_.width, rect_.height};
}

}  // namespace platform::render
