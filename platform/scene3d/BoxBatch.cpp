/*
 * Build projects the boxes, sorts those in view from back to front and emits their visible faces
 * and outlines as quads into shared vertex, index and run buffers. View space z grows away from
 * the camera, so a larger z is drawn earlier and a normal with negative z faces the viewer.
 * Corners are stored by box index, so sorting moves only the small Order entries. Raycast works on
 * the boxes themselves and needs no Build.
 */
#include "platform/scene3d/BoxBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/scene3d/Vec3.h"

namespace platform::scene3d {

namespace {

// Corner i has x from bit 0, y from bit 1, z from bit 2 (0 = min, 1 = max).
Vector3 Corner(const Aabb& b, int i) {
  // Corner 5 is binary 101: max x, min y, max z.
  return {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
}

// Faces in BoxFace order, corners counter-clockwise seen from outside, and their local normals.
constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
constexpr Vector3 kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
// Each edge and the two faces that share it.
constexpr int kEdges[12][4] = {{0, 1, 2, 4}, {2, 3, 3, 4}, {4, 5, 2, 5}, {6, 7, 3, 5}, {0, 2, 0, 4}, {1, 3, 1, 4},
                               {4, 6, 0, 5}, {5, 7, 1, 5}, {0, 4, 0, 2}, {1, 5, 1, 2}, {2, 6, 0, 3}, {3, 7, 1, 3}};

}  // namespace

bool BoxBatch::View::operator==(const View& o) const {
  return size == o.size && width == o.width && height == o.height && std::equal(matrix.m, matrix.m + 16, o.matrix.m);
}

void BoxBatch::Build(const OrthoCamera3D& camera) {
  const View now{camera.ViewMatrix(), camera.size(), camera.width(), camera.height()};
  // The outline width is not part of View, because its setter marks the batch as changed.
  if (!changed_ && now == built_) return;
  changed_ = false;
  built_ = now;
  ++builds_;
  xy_.clear();
  colors_.clear();
  indices_.clear();
  runs_.clear();
  order_.clear();
  corners_.resize(boxes_.size() * 8);
  const Matrix4& view = now.matrix;
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
    const Box3D& b = boxes_[i];
    if (!Project(b, view, camera, &corners_[i * 8])) continue;
    const float depth = view.MultiplyPoint(b.world.MultiplyPoint(b.local.Center())).z;
    // A zero normal gives z 0, which fails the test, so such a box keeps its plain priority.
    const bool seenFromOutside = (view * b.world).MultiplyVector(b.outside).z < -1e-6f;
    order_.push_back({view.MultiplyPoint(b.sortAnchor).z, seenFromOutside ? b.outsidePriority : b.priority, depth, i});
  }
  // Only exactly equal anchors group boxes. The index settles full ties, as std::sort is not
  // stable and equal boxes could otherwise swap places between builds.
  std::sort(order_.begin(), order_.end(), [](const Order& a, const Order& b) {
    if (a.anchor != b.anchor) return a.anchor > b.anchor;
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  for (const Order& o : order_) {
    const Box3D& b = boxes_[o.index];
    Emit(b, view * b.world, &corners_[o.index * 8]);
  }
}

bool BoxBatch::Project(const Box3D& box, const Matrix4& view, const OrthoCamera3D& camera, Vector2* screen) const {
  const Matrix4 toView = view * box.world;
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    const Vector2 p = camera.ViewToScreen(toView.MultiplyPoint(Corner(box.local, i))).xy();
    screen[i] = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const float margin = outlineWidth_;
  // Tests the bounding rectangle, so a box that spans the target with all its corners outside is
  // kept. The margin allows for outlines: at width 2, a box ending at x = -1.5 stays and one
  // ending at -3 is skipped.
  return hi.x >= -margin && hi.y >= -margin && lo.x <= camera.width() + margin && lo.y <= camera.height() + margin;
}

void BoxBatch::Emit(const Box3D& box, const Matrix4& toView, const Vector2* screen) {
  bool visible[6];
  for (int f = 0; f < 6; ++f) {
    // Set before the alpha test, so a fully transparent face that points at the camera still gets
    // its outline.
    visible[f] = toView.MultiplyVector(kNormals[f]).z < -1e-6f;
    if (!visible[f] || box.faces[f].a == 0) continue;
    const Vector2 quad[4] = {screen[kFaces[f][0]], screen[kFaces[f][1]], screen[kFaces[f][2]], screen[kFaces[f][3]]};
    Quad(quad, box.faces[f]);
  }
  if (box.outline.a == 0) return;
  // An edge between two faces turned away is hidden. Edges come after the faces, so the box's own
  // fill does not cover them.
  for (const auto& e : kEdges)
    if (visible[e[2]] || visible[e[3]]) Edge(screen[e[0]], screen[e[1]], box.outline);
}

void BoxBatch::Quad(const Vector2 (&p)[4], render::Color32 c) {
  const int base = static_cast<int>(xy_.size());
  for (const Vector2& v : p) {
    xy_.push_back(v);
    colors_.push_back(c);
  }
  const bool blend = c.a < 255;
  // Two opaque quads and then a translucent one give the runs (0, 12) and (12, 6). Runs follow the
  // painter's order, so equal kinds that are apart stay separate.
  if (runs_.empty() || runs_.back().blend != blend) runs_.push_back({static_cast<int>(indices_.size()), 0, blend});
  runs_.back().count += 6;
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void BoxBatch::Edge(Vector2 a, Vector2 b, render::Color32 c) {
  const Vector2 d = b - a;
  const float len = d.Magnitude();
  // An edge seen end on has almost no length, and the division below would blow up.
  if (len < 1e-3f) return;
  // Half the width to each side: for d = (10, 0) and width 2, n is (0, 1).
  const Vector2 n = Vector2{-d.y, d.x} * (outlineWidth_ * 0.5f / len);
  const Vector2 quad[4] = {a - n, b - n, b + n, a + n};
  Quad(quad, c);
}

std::optional<BoxBatch::Hit> BoxBatch::Raycast(const Ray3D& ray) const {
  std::optional<Hit> best;
  // boxes of one room share its matrix: the ray is taken into it once per run of equal matrices
  const Matrix4* last = nullptr;
  Ray3D local;
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
    const Box3D& b = boxes_[i];
    if (b.tag < 0) continue;
    if (!last || !std::equal(b.world.m, b.world.m + 16, last->m)) {
      const Matrix4 inv = b.world.InverseAffine();
      // The direction is not normalised after the transform, so distances stay in the world ray's
      // own units and can be compared between boxes of different scale.
      local = {inv.MultiplyPoint(ray.origin), inv.MultiplyVector(ray.direction)};
      last = &b.world;
    }
    const std::optional<float> t = RayBox(local, b.local);
    // On equal distances the box added first wins.
    if (t && (!best || *t < best->distance)) best = Hit{i, b.tag, *t, ray.At(*t)};
  }
  return best;
}

}  // namespace platform::scene3d
