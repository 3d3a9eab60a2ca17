#pragma once
// Turns a list of Box3D into coloured triangles in a camera's target pixels, painter's order back
// to front with back faces dropped, and answers which box a ray hits first. Its buffers grow to
// the largest frame and are reused, so a steady frame allocates nothing.

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/scene3d/Box3D.h"
#include "platform/scene3d/OrthoCamera3D.h"

namespace platform::scene3d {

class BoxBatch {
 public:
  struct Hit {
    int index = -1;
    int tag = -1;
    float distance = 0;
    Vector3 point;
  };

  void Clear() { boxes_.clear(); }
  Box3D& Add() { return boxes_.emplace_back(); }
  std::span<Box3D> boxes() { return boxes_; }
  std::span<const Box3D> boxes() const { return boxes_; }
  float outlineWidth() const { return outlineWidth_; }
  void set_outlineWidth(float px) { outlineWidth_ = px; }

  // Projects every box through `camera` into the triangle buffers.
  void Build(const OrthoCamera3D& camera);
  std::span<const Vector2> xy() const { return xy_; }
  std::span<const render::Color32> colors() const { return colors_; }
  std::span<const int> indices() const { return indices_; }
  int facesDrawn() const { return static_cast<int>(indices_.size() / 6); }

  // The nearest box with a tag >= 0 on `ray`.
  std::optional<Hit> Raycast(const Ray3D& ray) const;

 private:
  struct Order {
    float anchor;
    int priority;
    float depth;
    int index;
  };
  void Emit(const Box3D& box, const Matrix4& toView, const OrthoCamera3D& camera);
  void Quad(const Vector2 (&p)[4], render::Color32 c);
  void Edge(Vector2 a, Vector2 b, render::Color32 c);

  std::vector<Box3D> boxes_;
  std::vector<Order> order_;
  std::vector<Vector2> xy_;
  std::vector<render::Color32> colors_;
  std::vector<int> indices_;
  float outlineWidth_ = 2.0f;
};

}  // namespace platform::scene3d
