#pragma once
// Draws a sprite at its transform for the cameras whose culling mask holds the object's layer.
// Setters report to the draw list, which draws plain (not sliced) sprites from its own copy.

#include <memory>

#include "platform/render/BlitHint.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace platform::render {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Behaviour<SpriteRenderer, Drawable> {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    DrawChanged();
  }
  Color color() const { return color_; }
  void set_color(Color c) {
    color_ = c;
    DrawChanged();
  }
  bool flipX() const { return flipX_; }
  void set_flipX(bool f) {
    flipX_ = f;
    DrawChanged();
  }
  bool flipY() const { return flipY_; }
  void set_flipY(bool f) {
    flipY_ = f;
    DrawChanged();
  }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void set_drawMode(SpriteDrawMode m) {
    drawMode_ = m;
    DrawChanged();
  }
  // Size in units for sliced drawing.
  Vector2 size() const { return size_; }
  void set_size(Vector2 s) {
    size_ = s;
    DrawChanged();
  }

  Rect bounds() const override;
  void Draw(Painter& painter) override;
  const GameObject* DescribeQuad(SpriteQuad& out) const override;

 private:
  Rect LocalRect() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_{1, 1};
  BlitHint hint_;
};

}  // namespace platform::render
