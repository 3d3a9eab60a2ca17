#pragma once
// An orthographic camera on a Node3D: it looks along its local +z with local +y up. Screen points
// are target pixels with (0, 0) at the top-left; a projected point's z is its depth along the
// view (larger is farther). `size` is half the view height in world units.

#include "platform/core/Math.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/Ray3D.h"

namespace platform::scene3d {

class OrthoCamera3D {
 public:
  explicit OrthoCamera3D(const Node3D* parent = nullptr) : node_(parent) {}

  Node3D& node() { return node_; }
  const Node3D& node() const { return node_; }
  float size() const { return size_; }
  void set_size(float s) { size_ = s; }
  void set_viewport(int width, int height) { width_ = width, height_ = height; }
  int width() const { return width_; }
  int height() const { return height_; }

  // World to view (camera space); taken once per frame and reused for every point.
  Matrix4 ViewMatrix() const { return node_.WorldMatrix().InverseAffine(); }
  Vector3 ViewToScreen(Vector3 view) const;
  Vector3 WorldToScreen(Vector3 world) const { return ViewToScreen(ViewMatrix().MultiplyPoint(world)); }
  // The ray through a screen point, starting on the camera's plane.
  Ray3D ScreenRay(Vector2 screen) const;
  Vector3 Forward() const { return node_.WorldRotation() * Vector3{0, 0, 1}; }

 private:
  float PixelsPerUnit() const { return height_ * 0.5f / size_; }

  Node3D node_;
  float size_ = 10;
  int width_ = 540;
  int height_ = 960;
};

}  // namespace platform::scene3d
