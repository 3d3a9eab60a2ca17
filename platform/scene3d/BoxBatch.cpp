#include "platform/scene3d/BoxBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/scene3d/Vec3.h"

namespace platform::scene3d {

namespace {

// Corner i has x from bit 0, y from bit 1, z from bit 2 (0 = min, 1 = max).
Vector3 Corner(const Aabb& b, int i) {
  return {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
}

// Faces in BoxFace order, corners counter-clockwise seen from outside, and their local normals.
constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
constexpr Vector3 kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
// Each edge and the two faces that share it.
constexpr int kEdges[12][4] = {{0, 1, 2, 4}, {2, 3, 3, 4}, {4, 5, 2, 5}, {6, 7, 3, 5}, {0, 2, 0, 4}, {1, 3, 1, 4},
                               {4, 6, 0, 5}, {5, 7, 1, 5}, {0, 4, 0, 2}, {1, 5, 1, 2}, {2, 6, 0, 3}, {3, 7, 1, 3}};

}  // namespace

void BoxBatch::Build(const OrthoCamera3D& camera) {
  xy_.clear();
  colors_.clear();
  indices_.clear();
  order_.clear();
  const Matrix4 view = camera.ViewMatrix();
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
    const Box3D& b = boxes_[i];
    const float depth = view.MultiplyPoint(b.world.MultiplyPoint(b.local.Center())).z;
    order_.push_back({view.MultiplyPoint(b.sortAnchor).z, b.priority, depth, i});
  }
  std::sort(order_.begin(), order_.end(), [](const Order& a, const Order& b) {
    if (a.anchor != b.anchor) return a.anchor > b.anchor;
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  for (const Order& o : order_) {
    const Box3D& b = boxes_[o.index];
    Emit(b, view * b.world, camera);
  }
}

void BoxBatch::Emit(const Box3D& box, const Matrix4& toView, const OrthoCamera3D& camera) {
  Vector2 screen[8];
  for (int i = 0; i < 8; ++i) screen[i] = camera.ViewToScreen(toView.MultiplyPoint(Corner(box.local, i))).xy();
  bool visible[6];
  for (int f = 0; f < 6; ++f) {
    visible[f] = toView.MultiplyVector(kNormals[f]).z < -1e-6f;
    if (!visible[f] || box.faces[f].a == 0) continue;
    const Vector2 quad[4] = {screen[kFaces[f][0]], screen[kFaces[f][1]], screen[kFaces[f][2]], screen[kFaces[f][3]]};
    Quad(quad, box.faces[f]);
  }
  if (box.outline.a == 0) return;
  for (const auto& e : kEdges)
    if (visible[e[2]] || visible[e[3]]) Edge(screen[e[0]], screen[e[1]], box.outline);
}

void BoxBatch::Quad(const Vector2 (&p)[4], render::Color32 c) {
  const int base = static_cast<int>(xy_.size());
  for (const Vector2& v : p) {
    xy_.push_back(v);
    colors_.push_back(c);
  }
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void BoxBatch::Edge(Vector2 a, Vector2 b, render::Color32 c) {
  const Vector2 d = b - a;
  const float len = d.Magnitude();
  if (len < 1e-3f) return;
  const Vector2 n = Vector2{-d.y, d.x} * (outlineWidth_ * 0.5f / len);
  const Vector2 quad[4] = {a - n, b - n, b + n, a + n};
  Quad(quad, c);
}

std::optional<BoxBatch::Hit> BoxBatch::Raycast(const Ray3D& ray) const {
  std::optional<Hit> best;
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
    const Box3D& b = boxes_[i];
    if (b.tag < 0) continue;
    const Matrix4 inv = b.world.InverseAffine();
    const Ray3D local{inv.MultiplyPoint(ray.origin), inv.MultiplyVector(ray.direction)};
    const std::optional<float> t = RayBox(local, b.local);
    if (t && (!best || *t < best->distance)) best = Hit{i, b.tag, *t, ray.At(*t)};
  }
  return best;
}

}  // namespace platform::scene3d
