#pragma once
// A rectangle of a texture with a pivot, a pixels-per-unit scale and nine-slice borders.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/BaseTexture.h"

namespace platform::render {

// Nine-slice borders in pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  // `rect` in texture pixels counted from the bottom-left corner; `pivot` normalised over it.
  Sprite(std::shared_ptr<BaseTexture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<BaseTexture> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        SpriteBorder border = {});
  // The whole texture, centred pivot.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<BaseTexture> texture);

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::shared_ptr<BaseTexture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // The pivot in pixels from the rect's bottom-left corner (as the engine reports it).
  Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  Vector2 normalizedPivot() const { return pivot_; }
  float pixelsPerUnit() const { return ppu_; }
  const SpriteBorder& border() const { return border_; }
  // Size in world units.
  Vector2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
  // The rect in the texture's storage coordinates (top-left origin), for drawing.
  Rect sourceRect() const;

 private:
  std::shared_ptr<BaseTexture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float ppu_;
  SpriteBorder border_;
  std::string name_;
};

}  // namespace platform::render
