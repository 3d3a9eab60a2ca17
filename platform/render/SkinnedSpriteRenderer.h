#pragma once
// A sprite renderer whose picture bends with a chain of bones. The picture is a grid mesh; each
// vertex follows the bone whose segment lies nearest in the bind pose, blended near a joint with
// the bone across it (so at most 2 of the kMaxInfluences slots are used today). A CPU picture is
// baked bent into a texture of its own, at about the density it is shown at and again only when
// the bones moved it, and drawn like a plain picture; a mesh the bones bent since the last bake
// goes straight into target pixels on the software renderer instead (Painter::DrawMesh), a rigid
// move of the baked canvas finds its copies in the blit cache; in the bind pose it is the sprite.
// Bind() takes the bones' poses relative to this renderer (once, when the rig is built); drawing
// skins the mesh from the bones' current transforms into buffers sized then, so it allocates
// nothing. Unbound, or without bones, it draws as a plain SpriteRenderer. Tint, material, sorting
// and flips are the SpriteRenderer's; sliced drawing is not bent.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/render/Affine2D.h"
#include "platform/render/CopyMemo.h"
#include "platform/render/MeshMemo.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace platform::render {

class SkinnedSpriteRenderer : public Behaviour<SkinnedSpriteRenderer, SpriteRenderer> {
 public:
  static constexpr int kMaxInfluences = 4;
  static constexpr int kMaxBones = 32;

  // The bones that bend the picture (null entries are skipped). A bone's segment runs to its only
  // child among them; a leaf carries on in its parent's direction; any other bone is a point.
  // Takes effect at the next Bind().
  void SetBones(std::initializer_list<GameObject*> bones);
  void SetBones(std::span<GameObject* const> bones);
  // Grid cells across and down (1-32 each); takes effect with the next mesh.
  void SetGrid(int columns, int rows);
  // The bind pose: where the bones stand now relative to this renderer.
  void Bind();
  bool bound() const { return bound_; }
  int boneCount() const { return static_cast<int>(bones_.size()); }

  // The mesh in this object's units: as bound, and as last skinned (Skin or Draw).
  std::span<const Painter::Vertex> bindVertices() const { return bind_; }
  std::span<const Painter::Vertex> skinnedVertices() const { return skinned_; }
  // The bones and weights of vertex `i` (weights sum to 1; unused slots weigh 0).
  struct Influence {
    std::array<uint8_t, kMaxInfluences> bone{};
    std::array<float, kMaxInfluences> weight{};
  };
  const Influence& influence(int i) const { return influences_[i]; }
  // Skins the mesh from the bones' current transforms; false when it draws as a plain sprite.
  bool Skin();

  Rect bounds() const override;
  const GameObject* DescribeQuad(SpriteQuad& out) const override;
  void Draw(Painter& painter) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  struct BoneRest {
    Vector2 head, tail;   // bind-pose segment in this object's units
    Affine2D inverseBind;  // this object's units -> the bone's, at bind
    int parent = -1, child = -1;  // the listed bones across the segment's two joints
  };
  bool Bendable() const;
  void EnsureMesh();
  void BuildMesh();
  Influence Weigh(Vector2 p) const;
  // The bones' current maps from bind-pose units to current units of this object; false when
  // none changed since the last call (then skinned_ stands).
  bool UpdatePalette();
  bool InBindPose() const;
  // The canvas density for a target that shows `shown` pixels per unit.
  float BakeDensity(float shown) const;
  // Whether the skinned mesh is where it was baked last (canvas or target): the same density,
  // no vertex a baked pixel away.
  bool BakeHolds(float density) const;
  // Bakes the skinned mesh into the canvas at `density`, unless the canvas holds it already.
  void Bake(const Texture& source, float density);

  std::vector<Weak<GameObject>> bones_;
  std::vector<BoneRest> rest_;
  std::vector<Affine2D> palette_;
  std::vector<Affine2D> worlds_;  // this object's and the bones' worlds the palette was made from
  uint64_t worldsChanges_ = 0;  // Transform::changes() when worlds_ was read
  bool worldsRead_ = false;
  std::shared_ptr<Texture> baked_;
  std::vector<Painter::Vertex> bakedMesh_;
  Rect bakedArea_;
  float bakedDensity_ = 0;
  bool bakeStale_ = true;
  bool canvasFresh_ = false;  // the canvas holds the last bake (not only the target)
  CopyMemo canvasCopy_;  // the canvas's last copy to the target
  MeshMemo screenBake_;  // the software renderer's bake in target pixels
  std::vector<Painter::Vertex> bind_, skinned_;
  std::vector<Influence> influences_;
  std::vector<int> indices_;
  std::shared_ptr<Sprite> meshSprite_;
  bool meshFlipX_ = false, meshFlipY_ = false;
  int columns_ = 4, rows_ = 6;
  bool bound_ = false, meshDirty_ = true;
  bool skinStale_ = true, bindPose_ = false;  // skinned_ needs the palette; it is the bind pose
  uint32_t skins_ = 0, bakedSkin_ = 0;        // skinned_ computed so far; which one was baked
};

}  // namespace platform::render
