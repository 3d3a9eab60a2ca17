/*
 * Puts a room into the batch as boxes: the shell slabs, then the shadows if given, then the
 * furniture. Each box comes from Slab, which sets the room's matrix and anchor, shades the faces
 * and applies the look's tints; the caller then changes priority, outline, tag or faces on the
 * returned box. Since all boxes of a room share one anchor, their priorities are what tells slab,
 * shadow and piece apart.
 */
#include "tower/building/view/RoomBoxes.h"

#include <algorithm>

namespace brisora {

namespace {

using platform::Vector3;
using platform::render::Color32;
using platform::scene3d::Aabb;
using platform::scene3d::Box3D;

constexpr int kSlab = RoomBoxes::kSlab, kShadow = RoomBoxes::kShadow, kPiece = RoomBoxes::kPiece;
constexpr float kFlat = 0.15f;  // coverings are drawn this thick

platform::Color Scaled(platform::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Box3D& Slab(platform::scene3d::BoxBatch& batch, const platform::Matrix4& world, Vector3 anchor, Aabb local,
            platform::Color c, const RoomBoxes::Look& look) {
  Box3D& b = batch.Add();
  b.world = world;
  b.local = local;
  b.sortAnchor = anchor;
  b.priority = kSlab;
  RoomBoxes::Shade(b, c);
  // A tint multiplies the shaded colour: a side at 0.78 with a tint of 0.5 ends at 0.39. White
  // would change nothing, so it skips the conversion to floats and back.
  for (int f = 0; f < 6; ++f)
    if (look.faceTint[f] != platform::Color::White()) b.faces[f] = Color32::From(b.faces[f].ToColor() * look.faceTint[f]);
  return b;
}

Aabb Thickened(const GridCollider& box) {
  Aabb a{box.minPos, box.maxPos};
  // Grows from the minimum side, so a flat covering keeps its base: one lying at y = 1 becomes 1
  // to 1.15. The same holds for x and z, where it grows away from the wall behind it.
  if (a.max.y - a.min.y < kFlat) a.max.y = a.min.y + kFlat;
  if (a.max.x - a.min.x < kFlat) a.max.x = a.min.x + kFlat;
  if (a.max.z - a.min.z < kFlat) a.max.z = a.min.z + kFlat;
  return a;
}

}  // namespace

void RoomBoxes::Shade(Box3D& box, platform::Color c) {
  const Color32 top = Color32::From(c), side = Color32::From(Scaled(c, 0.78f)), front = Color32::From(Scaled(c, 0.64f));
  // All six faces get the side colour first; top, bottom, front and back are then overwritten,
  // which leaves 0.78 on the remaining two.
  for (auto& f : box.faces) f = side;
  box.faces[int(platform::scene3d::BoxFace::Top)] = box.faces[int(platform::scene3d::BoxFace::Bottom)] = top;
  box.faces[int(platform::scene3d::BoxFace::Front)] = box.faces[int(platform::scene3d::BoxFace::Back)] = front;
}

void RoomBoxes::Add(const TowerRoom& room, platform::scene3d::BoxBatch& batch, int tagBase, const Look& look,
                    Selection selection, const std::vector<Aabb>* shadows) {
  if (!room.visible()) return;
  const platform::Matrix4 world = room.node().WorldMatrix();
  const float g = static_cast<float>(room.grid().gridCount());
  const Vector3 anchor = world.MultiplyPoint({g * 0.5f, g * 0.5f, g * 0.5f});
  const WallFlags& w = room.grid().walls();
  // A fully transparent outline stands for an unselected shell.
  const Color32 shell = selection.wallOutline ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0};
  // The direction passed as outside is local and points away from the room's interior, such as -y
  // for the floor.
  const auto shellSlab = [&](Aabb local, platform::Color c, Vector3 outside) {
    Box3D& b = Slab(batch, world, anchor, local, c, look);
    b.outline = shell;
    b.outside = outside;
    b.outsidePriority = RoomBoxes::kSlabOutside;
  };
  // Each slab fills the first unit of its axis and runs the full length of the others, so floor
  // and walls overlap along their shared edges.
  if (w.bottom) shellSlab({{0, 0, 0}, {g, 1, g}}, look.floor, {0, -1, 0});
  if (w.right) shellSlab({{0, 0, 0}, {1, g, g}}, look.wall, {-1, 0, 0});
  if (w.left) shellSlab({{0, 0, 0}, {g, g, 1}}, Scaled(look.wall, 0.94f), {0, 0, -1});
  if (shadows) {
    // shadows lie on the floor's top: its colour darkened by the shadow, drawn opaque (blending is
    // what costs most on a software renderer)
    const platform::Color& f = look.floor;
    const platform::Color& k = look.shadow;
    // Moves each channel from the floor's colour towards the shadow's by the shadow's alpha: 0.8
    // towards 0 at alpha 0.25 gives 0.6.
    const platform::Color onFloor{f.r + (k.r - f.r) * k.a, f.g + (k.g - f.g) * k.a, f.b + (k.b - f.b) * k.a, 1};
    for (const Aabb& footprint : *shadows) {
      Box3D& s = Slab(batch, world, anchor, footprint, onFloor, look);
      // Only the top face of a shadow is drawn, so all faces are cleared before the top gets its
      // tinted colour back.
      for (auto& face : s.faces) face = Color32{0, 0, 0, 0};
      const int top = int(platform::scene3d::BoxFace::Top);
      s.faces[top] = Color32::From(onFloor * look.faceTint[top]);
      s.priority = kShadow;
    }
  }
  const auto& items = room.items();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const FurniturePiece& p = items[i];
    const Aabb a = Thickened(p.box());
    Aabb shown = a;
    if (i == selection.index && selection.scale != 1) {
      // scaled about the centre of its footprint, standing where it stands
      const Vector3 c{(a.min.x + a.max.x) * 0.5f, a.min.y, (a.min.z + a.max.z) * 0.5f};
      // The base height is a fixed point of the scaling: at 1.1 a piece from y 1 to 2 becomes 1 to
      // 2.1, while a width from 0 to 2 becomes -0.1 to 2.1.
      shown = {c + (a.min - c) * selection.scale, c + (a.max - c) * selection.scale};
    }
    Box3D& b = Slab(batch, world, anchor, shown, p.entry().color, look);
    b.priority = kPiece;
    // The tag is the item's index moved up by tagBase: with a base of 100, item 3 gets 103. Slabs
    // and shadows are given none here.
    b.tag = tagBase + i;
    if (i == selection.index) b.outline = selection.fits ? Color32{0, 255, 0, 255} : Color32{255, 0, 0, 255};
  }
}

}  // namespace brisora
