/*
 * Turns the layout's rectangles and props into coloured squares and discs, each a child object
 * with its own sorting order. Paint makes the parent and runs the ground, the places and the props
 * in turn, and all of them end in Piece. What covers what is settled by the Order values and small
 * offsets added to them, not by the order of the calls. Nothing is kept between calls, so painting
 * twice makes two separate drawings.
 */
#include "world/scene/WorldLayoutPainter.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "world/layout/WorldLayout.h"
#include "world/scene/FlatRect.h"
#include "world/scene/WorldArt.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using Shape = WorldArt::Shape;

namespace {

// Orders on the default layer, back to front.
enum Order : int { kFence = -390, kPath = -380, kPlace = -370, kWater = -360, kProp = -300 };

constexpr Color kFenceGreen{0.36f, 0.58f, 0.30f}, kBeyondGreen{0.27f, 0.50f, 0.27f}, kSand{0.89f, 0.80f, 0.60f};
constexpr Color kWood{0.63f, 0.43f, 0.27f}, kDarkWood{0.45f, 0.29f, 0.17f}, kSoil{0.47f, 0.32f, 0.22f};
constexpr Color kWaterBlue{0.36f, 0.62f, 0.87f}, kShore{0.80f, 0.74f, 0.55f}, kLeaf{0.22f, 0.55f, 0.28f};
constexpr Color kLeafLight{0.33f, 0.66f, 0.34f}, kStone{0.60f, 0.61f, 0.64f}, kLampLight{1.0f, 0.92f, 0.55f};
// PaintProp cycles through these by index modulo 3, so a change in their number must change that
// modulo too.
constexpr Color kPetals[] = {{0.96f, 0.55f, 0.70f}, {1.0f, 0.86f, 0.35f}, {0.80f, 0.62f, 0.95f}};

// Squares are fills; discs are pictures.
void Piece(const char* name, GameObject* parent, Shape shape, Vector2 at, Vector2 size, Color color, int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().set_localPosition({at.x, at.y, 0});
  // The scale carries the whole size, so the measurements in this file count on shapes that are
  // one unit across at scale 1.
  go->transform().set_localScale({size.x, size.y, 1});
  if (shape == Shape::Square) {
    auto* r = go->AddComponent<FlatRect>();
    r->color = color;
    r->set_sortingOrder(order);
    return;
  }
  auto* r = go->AddComponent<platform::render::SpriteRenderer>();
  r->set_sprite(WorldArt::Get(shape));
  r->set_color(color);
  r->set_sortingOrder(order);
}

void Rect(const char* name, GameObject* parent, const LayoutRect& rect, Color color, int order) {
  Piece(name, parent, Shape::Square, rect.center, rect.size, color, order);
}

}  // namespace

GameObject* WorldLayoutPainter::Paint(const WorldLayout& layout, GameObject* parent) {
  GameObject* root = GameObject::Create("WorldDrawing", parent);
  PaintGround(layout, root);
  PaintPlaces(layout, root);
  GameObject* props = GameObject::Create("Props", root);
  for (const LayoutProp& prop : layout.props) PaintProp(prop, props);
  return root;
}

// The grass is the camera's background; the fence and the dark ground beyond it are strips round
// the ground, so that no picture covers the whole screen (a software blit costs its area).
void WorldLayoutPainter::PaintGround(const WorldLayout& layout, GameObject* parent) {
  const LayoutRect& g = layout.ground;
  // The lower left and upper right corners: a 60 by 40 ground centred on (0, 0) gives lo (-30,
  // -20) and hi (30, 20).
  const Vector2 lo = g.center - g.size / 2, hi = g.center + g.size / 2;
  constexpr float kFenceWidth = 1, kBeyond = 30;
  const float wide = g.size.x + 2 * kBeyond;
  // The fence lies inside the ground's edge. With hi.y at 20 the top strip is centred on 19.5 and
  // covers 19 to 20. The strips overlap at the corners, which doesn't show because they share one
  // opaque colour.
  const LayoutRect strips[] = {
      {{g.center.x, hi.y - kFenceWidth / 2}, {g.size.x, kFenceWidth}},
      {{g.center.x, lo.y + kFenceWidth / 2}, {g.size.x, kFenceWidth}},
      {{lo.x + kFenceWidth / 2, g.center.y}, {kFenceWidth, g.size.y}},
      {{hi.x - kFenceWidth / 2, g.center.y}, {kFenceWidth, g.size.y}},
  };
  for (const LayoutRect& strip : strips) Rect("Fence", parent, strip, kFenceGreen, kFence);
  // These strips start where the ground ends, so they share the fence's order without covering it.
  // The top and bottom ones are widened by 30 on both sides to fill the corners: a ground 60 wide
  // gives strips 120 wide, and the side strips need just the ground's height.
  const LayoutRect beyond[] = {
      {{g.center.x, hi.y + kBeyond / 2}, {wide, kBeyond}},
      {{g.center.x, lo.y - kBeyond / 2}, {wide, kBeyond}},
      {{lo.x - kBeyond / 2, g.center.y}, {kBeyond, g.size.y}},
      {{hi.x + kBeyond / 2, g.center.y}, {kBeyond, g.size.y}},
  };
  for (const LayoutRect& strip : beyond) Rect("Beyond", parent, strip, kBeyondGreen, kFence);
  // Paths sort above the fence, so a path that reaches the edge of the ground cuts a visible
  // opening in it.
  for (const LayoutRect& path : layout.paths) Rect("Path", parent, path, kSand, kPath);
}

void WorldLayoutPainter::PaintPlaces(const WorldLayout& layout, GameObject* parent) {
  const LayoutRect& stage = layout.stage.area;
  // A stage without width counts as no stage. Otherwise a dark copy of the same size, moved down
  // by 0.3, shows as a front edge under the boards.
  if (stage.size.x > 0) {
    Rect("StageEdge", parent, {stage.center - Vector2{0, 0.3f}, stage.size}, kDarkWood, kPlace);
    Rect("Stage", parent, stage, kWood, kPlace + 1);
  }
  for (const LayoutRect& bed : layout.beds) {
    // The edge is 0.3 larger in both directions around the same centre, which leaves a rim of 0.15
    // on each side.
    Rect("BedEdge", parent, {bed.center, bed.size + Vector2{0.3f, 0.3f}}, kDarkWood, kPlace);
    Rect("Bed", parent, bed, kSoil, kPlace + 1);
  }
  for (const LayoutSeat& seat : layout.seats) {
    // The highest offset here is 3, giving -367, which still lies below the water at -360. A
    // larger offset has to stay within that gap of 10.
    Piece("SeatBack", parent, Shape::Square, seat.position + Vector2{0, 0.7f}, {1.8f, 0.35f}, kDarkWood, kPlace + 2);
    Piece("Seat", parent, Shape::Square, seat.position, {1.8f, 0.9f}, kWood, kPlace + 3);
  }
}

void WorldLayoutPainter::PaintProp(const LayoutProp& prop, GameObject* parent) {
  const Vector2 at = prop.position, size = prop.size;
  if (prop.kind == "pond") {
    // The shore is one unit larger than the water, so a rim of half a unit shows all round.
    Piece("PondShore", parent, Shape::Disc, at, size + Vector2{1, 1}, kShore, kWater);
    Piece("Pond", parent, Shape::Disc, at, size, kWaterBlue, kWater + 1);
  } else if (prop.kind == "tree") {
    PaintTree(prop, parent);
  } else if (prop.kind == "rock") {
    // A rock is drawn at twice its size value, while a pond takes its size as the full extent.
    Piece("Rock", parent, Shape::Disc, at, size * 2, kStone, kProp);
  } else if (prop.kind == "flowers") {
    const Vector2 spots[] = {{-0.5f, 0}, {0.4f, 0.3f}, {0.1f, -0.4f}, {0.6f, -0.3f}};
    int i = 0;
    // The size spreads the four flowers apart but doesn't enlarge them. With size.x 2 the first
    // stands 1 to the left of the centre. The colours run 0, 1, 2, 0, so the fourth repeats the
    // first. A kind that no branch names draws nothing.
    for (Vector2 s : spots) Piece("Flower", parent, Shape::Disc, at + s * size.x, {0.45f, 0.45f}, kPetals[i++ % 3], kProp);
  } else if (prop.kind == "lamp") {
    PaintLamp(prop, parent);
  }
}

void WorldLayoutPainter::PaintTree(const LayoutProp& prop, GameObject* parent) {
  const Vector2 at = prop.position;
  // Only the x size scales a tree, and its position is the foot of the trunk. At scale 2 the trunk
  // reaches from 0 to 3.6 and the crown from 2.6 to 9.4, so the crown hides the top of the trunk.
  // Orders belong to the kind of piece, so where two trees overlap, both crowns lie over both
  // trunks.
  const float s = prop.size.x;
  Piece("TreeShadow", parent, Shape::Disc, at, Vector2{2.4f, 0.9f} * s, kBeyondGreen, kProp);
  Piece("Trunk", parent, Shape::Square, at + Vector2{0, 0.9f} * s, Vector2{0.7f, 1.8f} * s, kDarkWood, kProp + 1);
  Piece("Crown", parent, Shape::Disc, at + Vector2{0, 3.0f} * s, Vector2{3.6f, 3.4f} * s, kLeaf, kProp + 2);
  Piece("CrownLight", parent, Shape::Disc, at + Vector2{-0.5f, 3.5f} * s, Vector2{1.8f, 1.6f} * s, kLeafLight, kProp + 3);
}

void WorldLayoutPainter::PaintLamp(const LayoutProp& prop, GameObject* parent) {
  const Vector2 at = prop.position;
  // A lamp has a fixed size and ignores prop.size. The pole ends at 2.4 and the light starts at
  // 2.2, so the light, one order higher, covers the pole's tip.
  Piece("LampPole", parent, Shape::Square, at + Vector2{0, 1.2f}, {0.25f, 2.4f}, kDarkWood, kProp);
  Piece("LampLight", parent, Shape::Disc, at + Vector2{0, 2.6f}, {0.8f, 0.8f}, kLampLight, kProp + 1);
}

}  // namespace brisora
