#include "platform/render/SkinnedSpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/BaseTexture.h"
#include "platform/render/MeshBaker.h"

namespace platform::render {

namespace {

Affine2D WorldOf(const GameObject& obj) { return Affine2D::FromMatrix(obj.transform().localToWorldMatrix()); }

bool Near(const Affine2D& m, const Affine2D& n) {
  constexpr float e = 1e-5f;
  return std::abs(m.a - n.a) < e && std::abs(m.b - n.b) < e && std::abs(m.c - n.c) < e && std::abs(m.d - n.d) < e &&
         std::abs(m.tx - n.tx) < e && std::abs(m.ty - n.ty) < e;
}

constexpr float kJointBand = 0.25f;  // of a segment's length, blended at each joint

// Squared distance of `p` to the segment a-b; `t` the place of its nearest point (0 at a, 1 at b).
float SegmentDistance2(Vector2 p, Vector2 a, Vector2 b, float& t) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float len2 = vx * vx + vy * vy;
  t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = p.x - (a.x + t * vx), dy = p.y - (a.y + t * vy);
  return dx * dx + dy * dy;
}

}  // namespace

void SkinnedSpriteRenderer::SetBones(std::initializer_list<GameObject*> bones) {
  SetBones(std::span<GameObject* const>(bones.begin(), bones.size()));
}

void SkinnedSpriteRenderer::SetBones(std::span<GameObject* const> bones) {
  bones_.clear();
  for (GameObject* b : bones)
    if (b && static_cast<int>(bones_.size()) < kMaxBones) bones_.emplace_back(b);
  bound_ = false;
  DrawChanged();
}

void SkinnedSpriteRenderer::SetGrid(int columns, int rows) {
  columns_ = std::clamp(columns, 1, 32);
  rows_ = std::clamp(rows, 1, 32);
  meshDirty_ = true;
}

const GameObject* SkinnedSpriteRenderer::DescribeQuad(SpriteQuad& out) const {
  // Bones move without telling the draw list: a skinned picture draws itself every frame.
  if (!bones_.empty()) return nullptr;
  return SpriteRenderer::DescribeQuad(out);
}

void SkinnedSpriteRenderer::Bind() {
  DrawChanged();
  const int n = boneCount();
  rest_.assign(n, {});
  palette_.assign(n, {});
  worlds_.assign(n + 1, Affine2D{0, 0, 0, 0, 0, 0});  // matches no world: the first palette is made
  worldsRead_ = false;
  skinStale_ = true;
  const Affine2D toLocal = WorldOf(*gameObject()).Inverse();
  std::vector<int> parent(n, -1), children(n, 0), onlyChild(n, -1);
  for (int i = 0; i < n; ++i) {
    GameObject* bone = bones_[i].get();
    if (!bone) continue;
    const Affine2D bind = toLocal * WorldOf(*bone);
    rest_[i].inverseBind = bind.Inverse();
    rest_[i].head = bind.Apply({0, 0});
    // The nearest listed bone above it is its parent.
    for (GameObject* up = bone->parent(); up && parent[i] < 0; up = up->parent())
      for (int j = 0; j < n; ++j)
        if (bones_[j].get() == up) parent[i] = j;
  }
  for (int i = 0; i < n; ++i)
    if (parent[i] >= 0) ++children[parent[i]], onlyChild[parent[i]] = i;
  for (int i = 0; i < n; ++i) {
    BoneRest& r = rest_[i];
    r.parent = parent[i];
    r.child = children[i] == 1 ? onlyChild[i] : -1;
    r.tail = r.head;
    if (children[i] == 1) {
      r.tail = rest_[onlyChild[i]].head;
    } else if (children[i] == 0 && parent[i] >= 0) {
      const Vector2 from = rest_[parent[i]].head;
      r.tail = {2 * r.head.x - from.x, 2 * r.head.y - from.y};
    }
  }
  bound_ = n > 0;
  meshDirty_ = true;
}

bool SkinnedSpriteRenderer::Bendable() const {
  return bound_ && sprite() && sprite()->texture() && drawMode() == SpriteDrawMode::Simple;
}

void SkinnedSpriteRenderer::EnsureMesh() {
  if (meshDirty_ || meshSprite_ != sprite() || meshFlipX_ != flipX() || meshFlipY_ != flipY()) BuildMesh();
}

void SkinnedSpriteRenderer::BuildMesh() {
  meshSprite_ = sprite();
  meshFlipX_ = flipX(), meshFlipY_ = flipY();
  meshDirty_ = false;
  const Sprite& s = *meshSprite_;
  const Vector2 size = s.size(), pivot = s.normalizedPivot();
  const Rect src = s.sourceRect();
  const float tw = static_cast<float>(s.texture()->width()), th = static_cast<float>(s.texture()->height());
  const int across = columns_ + 1;
  bind_.resize(static_cast<size_t>(across) * (rows_ + 1));
  influences_.resize(bind_.size());
  for (int row = 0; row <= rows_; ++row) {
    for (int col = 0; col <= columns_; ++col) {
      const float fx = static_cast<float>(col) / columns_, fy = static_cast<float>(row) / rows_;
      Vector2 local{(fx - pivot.x) * size.x, (fy - pivot.y) * size.y};
      if (meshFlipX_) local.x = -local.x;  // flips mirror around the pivot
      if (meshFlipY_) local.y = -local.y;
      const size_t i = static_cast<size_t>(row) * across + col;
      bind_[i] = {local, {(src.x + fx * src.width) / tw, (src.y + (1 - fy) * src.height) / th}};
      influences_[i] = Weigh(local);
    }
  }
  skinned_ = bind_;
  skinStale_ = true;
  bakeStale_ = true;
  indices_.clear();
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < columns_; ++col) {
      const int a = row * across + col, b = a + 1, c = a + across, d = c + 1;
      indices_.insert(indices_.end(), {a, b, d, a, d, c});
    }
  }
}

// The nearest bone leads; within a band at either end of its segment it shares the vertex with
// the bone across that joint, half and half at the joint itself, so the mesh stays whole there.
SkinnedSpriteRenderer::Influence SkinnedSpriteRenderer::Weigh(Vector2 p) const {
  int lead = 0;
  float best = 1e30f, t = 0;
  for (int b = 0; b < static_cast<int>(rest_.size()); ++b) {
    float along = 0;
    const float d2 = SegmentDistance2(p, rest_[b].head, rest_[b].tail, along);
    if (d2 < best) best = d2, lead = b, t = along;
  }
  const BoneRest& r = rest_[lead];
  int other = -1;
  float share = 0;
  if (r.child >= 0 && t > 1 - kJointBand) {
    other = r.child, share = (t - (1 - kJointBand)) / (2 * kJointBand);
  } else if (r.parent >= 0 && t < kJointBand) {
    other = r.parent, share = (kJointBand - t) / (2 * kJointBand);
  }
  Influence in;
  in.bone[0] = static_cast<uint8_t>(lead), in.weight[0] = 1 - share;
  if (other >= 0 && share > 0) in.bone[1] = static_cast<uint8_t>(other), in.weight[1] = share;
  return in;
}

bool SkinnedSpriteRenderer::UpdatePalette() {
  // The palette follows from the worlds of this object and its bones: unchanged while they are,
  // and they are while no transform changed.
  if (worldsRead_ && worldsChanges_ == Transform::changes()) return false;
  worldsRead_ = true, worldsChanges_ = Transform::changes();
  const Affine2D self = WorldOf(*gameObject());
  bool moved = !(self == worlds_[0]);
  worlds_[0] = self;
  for (size_t b = 0; b < palette_.size(); ++b) {
    const GameObject* bone = bones_[b].get();
    const Affine2D w = bone ? WorldOf(*bone) : Affine2D{};
    if (!(w == worlds_[b + 1]) || !bone) moved = true;
    worlds_[b + 1] = w;
  }
  if (!moved) return false;
  const Affine2D toLocal = self.Inverse();
  bool changed = false;
  for (size_t b = 0; b < palette_.size(); ++b) {
    const Affine2D m = bones_[b].get() ? toLocal * worlds_[b + 1] * rest_[b].inverseBind : Affine2D{};
    if (!(m == palette_[b])) palette_[b] = m, changed = true;
  }
  return changed;
}

bool SkinnedSpriteRenderer::Skin() {
  if (!Bendable()) return false;
  EnsureMesh();
  if (!UpdatePalette() && !skinStale_) return true;
  skinStale_ = false;
  ++skins_;
  bindPose_ = std::all_of(palette_.begin(), palette_.end(), [](const Affine2D& m) { return Near(m, Affine2D{}); });
  for (size_t i = 0; i < bind_.size(); ++i) {
    const Influence& in = influences_[i];
    Vector2 p{0, 0};
    for (int k = 0; k < kMaxInfluences && in.weight[k] > 0; ++k) {
      const Vector2 q = palette_[in.bone[k]].Apply(bind_[i].local);
      p.x += in.weight[k] * q.x, p.y += in.weight[k] * q.y;
    }
    skinned_[i].local = p;
  }
  return true;
}

Rect SkinnedSpriteRenderer::bounds() const {
  if (!Bendable() || skinned_.empty()) return SpriteRenderer::bounds();
  const Affine2D world = WorldOf(*gameObject());
  Vector2 lo = world.Apply(skinned_[0].local), hi = lo;
  for (const auto& v : skinned_) {
    const Vector2 p = world.Apply(v.local);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool SkinnedSpriteRenderer::InBindPose() const { return bindPose_; }

// The density is the sprite's, halved while the target still shows no more than the half: the
// bake stays sharp, costs a fraction of the full picture and is only ever shrunk when drawn. A
// picture that shrinks a little keeps the density it has (a breathing avatar does not flip).
float SkinnedSpriteRenderer::BakeDensity(float shown) const {
  float density = sprite()->pixelsPerUnit();
  while (density * 0.5f >= shown && density > 1) density *= 0.5f;
  if (bakedDensity_ == density * 2 && shown * 2.5f > bakedDensity_) density = bakedDensity_;
  return density;
}

bool SkinnedSpriteRenderer::BakeHolds(float density) const {
  if (bakeStale_ || density != bakedDensity_) return false;
  if (bakedSkin_ == skins_) return true;
  float moved = 0;
  for (size_t i = 0; i < skinned_.size(); ++i)
    moved = std::max({moved, std::abs(skinned_[i].local.x - bakedMesh_[i].local.x),
                      std::abs(skinned_[i].local.y - bakedMesh_[i].local.y)});
  return moved * density < 1;
}

void SkinnedSpriteRenderer::Bake(const Texture& source, float density) {
  if (canvasFresh_ && BakeHolds(density)) return;
  if (!baked_) baked_ = Texture::Create(MeshBaker::kStep, MeshBaker::kStep);
  bakedArea_ = MeshBaker::Bake(source, skinned_, indices_, density, *baked_);
  bakedMesh_ = skinned_;
  bakedSkin_ = skins_;
  bakedDensity_ = density;
  bakeStale_ = false;
  canvasFresh_ = true;
}

void SkinnedSpriteRenderer::Draw(Painter& painter) {
  if (!Skin() || InBindPose()) {
    SpriteRenderer::Draw(painter);
    return;
  }
  const Affine2D world = WorldOf(*gameObject());
  const Color tint = color() * MaterialTint();
  const BaseTexture* tex = sprite()->texture().get();
  const auto* cpu = tex->kind() == BaseTexture::Kind::Texture ? static_cast<const Texture*>(tex) : nullptr;
  if (!cpu) {  // a render target: drawn as triangles
    painter.DrawTriangles(sprite()->texture().get(), skinned_, indices_, world, tint);
    return;
  }
  const Affine2D shown = painter.view() * world;
  const float density = BakeDensity(std::sqrt(std::abs(shown.Determinant())));
  // Bent since the last bake: one pass into the target beats a canvas and a fresh copy of it.
  const bool holds = BakeHolds(density);
  if (!holds && painter.DrawMesh(*cpu, skinned_, indices_, world, tint, screenBake_, true, skins_)) {
    bakedMesh_ = skinned_;
    bakedSkin_ = skins_;
    bakedDensity_ = density;
    bakeStale_ = canvasFresh_ = false;
    return;
  }
  // Still since a bake into the target: drawn again while it lands there.
  if (holds && !canvasFresh_ && painter.DrawMesh(*cpu, skinned_, indices_, world, tint, screenBake_, false, skins_))
    return;
  Bake(*cpu, density);
  const SpriteQuad quad{.texture = baked_.get(),
                        .src = {0, 0, static_cast<float>(baked_->width()), static_cast<float>(baked_->height())},
                        .local = bakedArea_,
                        .tint = tint};
  painter.BeginMeshRecord(*cpu, skinned_, indices_, world, tint);
  painter.DrawQuad(quad, world, canvasCopy_);
  painter.EndMeshRecord();
}

void SkinnedSpriteRenderer::RemapReferences(const CloneMap& map) {
  SpriteRenderer::RemapReferences(map);
  for (auto& bone : bones_) bone = map.Map(bone.get());
}

}  // namespace platform::render
