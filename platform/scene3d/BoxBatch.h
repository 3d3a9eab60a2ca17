#pragma once
// Turns a list of Box3D into coloured triangles in a camera's target pixels, painter's order back
// to front with back faces dropped and boxes outside the view skipped, and answers which box a ray
// hits first. The triangles are kept while neither the boxes nor the camera change (a still frame
// costs a comparison); its buffers grow to the largest frame and are reused, so a steady frame
// allocates nothing.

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

  // Every change of the boxes goes through these, so the next Build knows to project again.
  void Clear() { boxes_.clear(), changed_ = true; }
  Box3D& Add() { return changed_ = true, boxes_.emplace_back(); }
  std::span<Box3D> boxes() { return changed_ = true, std::span<Box3D>(boxes_); }
  std::span<const Box3D> boxes() const { return boxes_; }
  float outlineWidth() const { return outlineWidth_; }
  void set_outlineWidth(float px) { outlineWidth_ = px, changed_ = true; }

  // Projects every box in view of `camera` into the triangle buffers; nothing to do when the
  // boxes and the camera are as at the last build.
  void Build(const OrthoCamera3D& camera);
  std::span<const Vector2> xy() const { return xy_; }
  std::span<const render::Color32> colors() const { return colors_; }
  std::span<const int> indices() const { return indices_; }
  int facesDrawn() const { return static_cast<int>(indices_.size() / 6); }
  // The indices in drawing order cut into runs of opaque and of translucent quads, so that opaque
  // ones can be drawn unblended.
  struct Run {
    int first = 0, count = 0;
    bool blend = false;
  };
  std::span<const Run> runs() const { return runs_; }
  int boxesDrawn() const { return static_cast<int>(order_.size()); }
  int builds() const { return builds_; }

  // The nearest box with a tag >= 0 on `ray`.
  std::optional<Hit> Raycast(const Ray3D& ray) const;

 private:
  struct Order {
    float anchor;
    int priority;
    float depth;
    int index;
  };
  struct View {
    Matrix4 matrix;
    float size = 0;
    int width = 0, height = 0;
    bool operator==(const View& o) const;
  };
  // Fills the box's 8 projected corners; false when they all lie outside the target.
  bool Project(const Box3D& box, const Matrix4& view, const OrthoCamera3D& camera, Vector2* screen) const;
  void Emit(const Box3D& box, const Matrix4& toView, const Vector2* screen);
  void Quad(const Vector2 (&p)[4], render::Color32 c);
  void Edge(Vector2 a, Vector2 b, render::Color32 c);

  std::vector<Box3D> boxes_;
  std::vector<Order> order_;
  std::vector<Vector2> corners_;  // 8 per box, by box index
  std::vector<Vector2> xy_;
  std::vector<render::Color32> colors_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
  float outlineWidth_ = 2.0f;
  bool changed_ = true;
  View built_;
  int builds_ = 0;
};

}  // namespace platform::scene3d
