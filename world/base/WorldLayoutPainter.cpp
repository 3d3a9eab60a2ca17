/*
 * Turns a world layout into coloured fills and sprites under one new root. Paint goes through the
 * ground, the places and the props; fence, paths, places and props ask WorldArt for a picture and
 * fall back to plain pieces when there is none. Flat things are layered by the fixed sorting
 * orders, with small offsets inside one thing, while pictures of standing props sort by depth
 * among the avatars.
 */
#include "world/base/WorldLayoutPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "world/base/FlatRect.h"
#include "world/base/WorldArt.h"
#include "world/character/YSort.h"
#include "world/layout/WorldLayout.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::render::SpriteRenderer;
using Shape = WorldArt::Shape;

namespace {

// Orders on the default layer, back to front.
enum Order : int { kFence = -390, kPath = -380, kPlace = -370, kWater = -360, kProp = -300 };

constexpr Color kFenceGreen{0.36f, 0.58f, 0.30f}, kBeyondGreen{0.27f, 0.50f, 0.27f}, kSand{0.89f, 0.80f, 0.60f};
constexpr Color kWood{0.63f, 0.43f, 0.27f}, kDarkWood{0.45f, 0.29f, 0.17f}, kSoil{0.47f, 0.32f, 0.22f};
constexpr Color kWaterBlue{0.36f, 0.62f, 0.87f}, kShore{0.80f, 0.74f, 0.55f}, kLeaf{0.22f, 0.55f, 0.28f};
constexpr Color kLeafLight{0.33f, 0.66f, 0.34f}, kStone{0.60f, 0.61f, 0.64f}, kLampLight{1.0f, 0.92f, 0.55f};
// PaintShapes picks from these with a fixed modulo of 3, so a change in their number must be made
// there too.
constexpr Color kPetals[] = {{0.96f, 0.55f, 0.70f}, {1.0f, 0.86f, 0.35f}, {0.80f, 0.62f, 0.95f}};

constexpr float kPathTile = 3;     // a path tile's side, in units, before fitting the path
constexpr float kSeatFoot = 0.4f;  // how far below the seated spot the seat's foot stands
constexpr float kSeatScale = 1.25f;
// Shared by PaintGround and DrawnArea, which must agree on how far the drawing reaches.
constexpr float kBeyond = 30;  // the ground drawn beyond the fence, each side

// For the 1 x 1 shapes the scale is the size in units; pictures need theirs divided by the
// sprite's own size first, as Picture does.
GameObject* Placed(const char* name, GameObject* parent, Vector2 at, Vector2 scale) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().set_localPosition({at.x, at.y, 0});
  go->transform().set_localScale({scale.x, scale.y, 1});
  return go;
}

// Squares are fills; discs are pictures.
void Piece(const char* name, GameObject* parent, Shape shape, Vector2 at, Vector2 size, Color color, int order) {
  GameObject* go = Placed(name, parent, at, size);
  if (shape == Shape::Square) {
    auto* r = go->AddComponent<FlatRect>();
    r->color = color;
    r->set_sortingOrder(order);
    return;
  }
  auto* r = go->AddComponent<SpriteRenderer>();
  r->set_sprite(WorldArt::Get(shape));
  r->set_color(color);
  r->set_sortingOrder(order);
}

void Rect(const char* name, GameObject* parent, const LayoutRect& rect, Color color, int order) {
  Piece(name, parent, Shape::Square, rect.center, rect.size, color, order);
}

// The picture with its pivot at `at`, `size` units wide and high (its own size where 0).
SpriteRenderer* Picture(std::shared_ptr<platform::render::Sprite> sprite, GameObject* parent, Vector2 at, Vector2 size,
                        int order) {
  const Vector2 own = sprite->size();
  // A 2 x 4 sprite asked for {3, 0} is scaled by {1.5, 1}: the width follows the request and the
  // height stays 4.
  const Vector2 scale{size.x > 0 ? size.x / own.x : 1, size.y > 0 ? size.y / own.y : 1};
  auto* r = Placed(sprite->name().c_str(), parent, at, scale)->AddComponent<SpriteRenderer>();
  // Moved away only now, since the size and the name are read from it above.
  r->set_sprite(std::move(sprite));
  r->set_sortingOrder(order);
  return r;
}

// A standing picture sorts with the avatars (each one sorting group on the default layer, order 0)
// by the depth of its foot: it hides who stands behind it and is covered by who stands in front.
void Stand(SpriteRenderer& r) {
  // Replaces the order given to Picture: only things that share order 0 with the avatars can be
  // sorted against them by depth.
  r.set_sortingOrder(0);
  r.gameObject()->AddComponent<YSort>();
}

// `rect` covered by whole tiles of about `side` units.
void Tiles(const std::shared_ptr<platform::render::Sprite>& tile, GameObject* parent, const LayoutRect& rect,
           float side, int order) {
  // The count is rounded and the step then stretched to fit: 10 units at side 3 give 3 tiles of
  // 3.33. At least one tile is kept, so a thin rect doesn't lead to a division by zero.
  const int nx = std::max(1, static_cast<int>(std::lround(rect.size.x / side)));
  const int ny = std::max(1, static_cast<int>(std::lround(rect.size.y / side)));
  const Vector2 step{rect.size.x / nx, rect.size.y / ny};
  const Vector2 pivot = tile->normalizedPivot();
  // Starts at the lower left corner, moved in by the pivot's share of a tile: with a centred pivot
  // and a step of 3 the first tile is placed 1.5 in.
  const Vector2 first = rect.center - rect.size / 2 + Vector2{pivot.x * step.x, pivot.y * step.y};
  for (int y = 0; y < ny; ++y)
    for (int x = 0; x < nx; ++x) Picture(tile, parent, first + Vector2{step.x * x, step.y * y}, step, order);
}

}  // namespace

GameObject* WorldLayoutPainter::Paint(const WorldLayout& layout, GameObject* parent) {
  GameObject* root = GameObject::Create("WorldDrawing", parent);
  PaintGround(layout, root);
  GameObject* props = GameObject::Create("Props", root);
  PaintPlaces(layout, root);
  for (const LayoutProp& prop : layout.props) PaintProp(prop, props);
  return root;
}

WorldLayoutPainter::PropPicture WorldLayoutPainter::PictureOf(const LayoutProp& prop) {
  static constexpr const char* kTrees[] = {"tree_round", "tree_pine", "tree_blossom"};
  static constexpr PropPicture kKinds[] = {{"pond", 1}, {"rock", 1.5f}, {"flowers", 1.5f}, {"lamp", 1}};
  if (prop.kind == "tree") {
    // The position picks the tree, so the same layout looks the same each time it is painted. A
    // tree at (4, -11) gives 7, and 7 % 3 = 1 picks the pine; the absolute value keeps the index
    // from going negative.
    const auto spot = std::lround(std::fabs(prop.position.x + prop.position.y));
    return {kTrees[spot % 3], 1.4f};
  }
  // Kinds other than trees have the same name as their picture, so one string serves for both.
  for (const PropPicture& kind : kKinds)
    if (prop.kind == kind.name) return kind;
  // An unknown kind gets no name, which sends PaintProp to PaintShapes, where no branch matches
  // and nothing is drawn.
  return {};
}

LayoutRect WorldLayoutPainter::DrawnArea(const WorldLayout& layout) {
  // The margin is added on both sides: a 100 x 60 ground gives a drawn area of 160 x 120.
  return {layout.ground.center, layout.ground.size + Vector2{2 * kBeyond, 2 * kBeyond}};
}

// The grass is the camera's background (the grass tile's colour): tiling it would blit the whole
// screen again, about 1 ms a frame; the dark ground beyond the fence is strips of fill round it.
void WorldLayoutPainter::PaintGround(const WorldLayout& layout, GameObject* parent) {
  const LayoutRect& g = layout.ground;
  const Vector2 lo = g.center - g.size / 2, hi = g.center + g.size / 2;
  const float wide = g.size.x + 2 * kBeyond;
  // The top and bottom strips take in the corners and the side strips are only as high as the
  // ground, so the four meet without overlapping.
  const LayoutRect beyond[] = {
      {{g.center.x, hi.y + kBeyond / 2}, {wide, kBeyond}},
      {{g.center.x, lo.y - kBeyond / 2}, {wide, kBeyond}},
      {{lo.x - kBeyond / 2, g.center.y}, {kBeyond, g.size.y}},
      {{hi.x + kBeyond / 2, g.center.y}, {kBeyond, g.size.y}},
  };
  for (const LayoutRect& strip : beyond) Rect("Beyond", parent, strip, kBeyondGreen, kFence);
  PaintFence(g, parent);
  for (const LayoutRect& path : layout.paths) PaintPath(path, parent);
}

// Fence pictures along the top and the bottom, rails down the sides (seen end-on from above).
void WorldLayoutPainter::PaintFence(const LayoutRect& g, GameObject* parent) {
  const Vector2 lo = g.center - g.size / 2, hi = g.center + g.size / 2;
  constexpr float kWidth = 1, kRail = 0.3f;
  // Each rail runs along the middle of a one-unit border inside the ground: with the left edge at
  // x 0 it is centred at 0.5 and covers 0.35 to 0.65.
  const LayoutRect sides[] = {{{lo.x + kWidth / 2, g.center.y}, {kRail, g.size.y}},
                              {{hi.x - kWidth / 2, g.center.y}, {kRail, g.size.y}}};
  auto fence = WorldArt::Picture("fence");
  // The rails are fills either way; their colour follows whether the top and bottom get pictures
  // or green fills.
  for (const LayoutRect& side : sides) Rect("FenceRail", parent, side, fence ? kDarkWood : kFenceGreen, kFence);
  const LayoutRect runs[] = {{{g.center.x, hi.y - kWidth / 2}, {g.size.x, kWidth}},
                             {{g.center.x, lo.y + kWidth / 2}, {g.size.x, kWidth}}};
  for (const LayoutRect& run : runs) {
    // A picture at least one unit wide gives a single row, stretched to the run's height. One
    // order higher puts it over the rail ends it crosses.
    if (fence) Tiles(fence, parent, run, fence->size().x, kFence + 1);
    else Rect("Fence", parent, run, kFenceGreen, kFence);
  }
}

void WorldLayoutPainter::PaintPath(const LayoutRect& path, GameObject* parent) {
  // The tile side is held to the path's shorter side: a 20 x 2 path gets ten square tiles of 2
  // units, where a side of 3 would give seven flattened ones.
  if (auto tile = WorldArt::Picture("path_sand"))
    Tiles(tile, parent, path, std::min({kPathTile, path.size.x, path.size.y}), kPath);
  else Rect("Path", parent, path, kSand, kPath);
}

void WorldLayoutPainter::PaintPlaces(const WorldLayout& layout, GameObject* parent) {
  const LayoutRect& stage = layout.stage.area;
  const auto stagePicture = WorldArt::Picture("stage");
  // A stage without width is not drawn at all, neither as a picture nor as fills.
  if (stage.size.x > 0 && stagePicture) {
    // As wide as the stage, its top edge on the stage's; the front face hangs below.
    const Vector2 own = stagePicture->size();
    // Keeps the picture's proportions: a 4 x 3 picture on a stage 8 wide becomes 6 high. It is
    // placed 6 below the stage's top edge, which counts on a pivot at the middle of the picture's
    // foot.
    const float height = own.y * stage.size.x / own.x;
    Picture(stagePicture, parent, {stage.center.x, stage.center.y + stage.size.y / 2 - height}, {stage.size.x, height},
            kPlace);
  } else if (stage.size.x > 0) {
    // The same rectangle lowered by 0.3 and drawn underneath, so a dark strip shows below the
    // stage as its front edge.
    Rect("StageEdge", parent, {stage.center - Vector2{0, 0.3f}, stage.size}, kDarkWood, kPlace);
    Rect("Stage", parent, stage, kWood, kPlace + 1);
  }
  const auto bed = WorldArt::Picture("bed_soil");
  for (const LayoutRect& b : layout.beds) {
    if (bed) {
      // Placed by the middle of its bottom edge, again for a pivot at the foot.
      Picture(bed, parent, {b.center.x, b.center.y - b.size.y / 2}, b.size, kPlace);
      continue;
    }
    // Larger by 0.3 in all, which leaves a rim of 0.15 on each side of the soil.
    Rect("BedEdge", parent, {b.center, b.size + Vector2{0.3f, 0.3f}}, kDarkWood, kPlace);
    Rect("Bed", parent, b, kSoil, kPlace + 1);
  }
  const auto seat = WorldArt::Picture("seat_bench");
  for (const LayoutSeat& s : layout.seats) {
    if (seat) {
      // Low enough to stay under the avatars, the seated one included.
      Picture(seat, parent, s.position - Vector2{0, kSeatFoot}, seat->size() * kSeatScale, kProp);
      continue;
    }
    // Offsets 2 and 3 lift the seats over the stage and the beds, which go up to 1, and the seat
    // over its own back.
    Piece("SeatBack", parent, Shape::Square, s.position + Vector2{0, 0.7f}, {1.8f, 0.35f}, kDarkWood, kPlace + 2);
    Piece("Seat", parent, Shape::Square, s.position, {1.8f, 0.9f}, kWood, kPlace + 3);
  }
}

void WorldLayoutPainter::PaintProp(const LayoutProp& prop, GameObject* parent) {
  const PropPicture picture = PictureOf(prop);
  auto sprite = picture.name ? WorldArt::Picture(picture.name) : nullptr;
  if (!sprite) return PaintShapes(prop, parent);
  if (prop.kind == "pond") {  // the picture holds the shore round the water
    // The extra unit matches the shore that PaintShapes draws, half a unit on each side.
    Picture(std::move(sprite), parent, prop.position, prop.size + Vector2{1, 1}, kWater);
    return;
  }
  // Worked out before the sprite is moved away below. A tree of size 1.5 is drawn at 1.5 * 1.4 =
  // 2.1 times the picture's size; size.y isn't used.
  const Vector2 size = sprite->size() * (prop.size.x * picture.scale);
  // kProp has no lasting effect here, as Stand sets the order to 0.
  Stand(*Picture(std::move(sprite), parent, prop.position, size, kProp));
}

// These shapes keep fixed orders, at most kProp + 3 = -297, so avatars at order 0 are drawn over
// them, tall trees included.
void WorldLayoutPainter::PaintShapes(const LayoutProp& prop, GameObject* parent) {
  const Vector2 at = prop.position, size = prop.size;
  if (prop.kind == "pond") {
    Piece("PondShore", parent, Shape::Disc, at, size + Vector2{1, 1}, kShore, kWater);
    Piece("Pond", parent, Shape::Disc, at, size, kWaterBlue, kWater + 1);
  } else if (prop.kind == "tree") {
    PaintTree(prop, parent);
  } else if (prop.kind == "rock") {
    Piece("Rock", parent, Shape::Disc, at, size * 2, kStone, kProp);
  } else if (prop.kind == "flowers") {
    // The spots spread with the prop's width while the flowers stay 0.45 wide: at width 2 the
    // first lies one unit to the left. The fourth flower takes the first colour again.
    const Vector2 spots[] = {{-0.5f, 0}, {0.4f, 0.3f}, {0.1f, -0.4f}, {0.6f, -0.3f}};
    int i = 0;
    for (Vector2 s : spots)
      Piece("Flower", parent, Shape::Disc, at + s * size.x, {0.45f, 0.45f}, kPetals[i++ % 3], kProp);
  } else if (prop.kind == "lamp") {
    PaintLamp(prop, parent);
  }
}

void WorldLayoutPainter::PaintTree(const LayoutProp& prop, GameObject* parent) {
  const Vector2 at = prop.position;
  const float s = prop.size.x;
  // The pieces scale with size.x around the foot. At scale 1 the trunk reaches from 0 to 1.8 and
  // the crown starts at 1.3, so the crown's higher order hides the trunk's top.
  Piece("TreeShadow", parent, Shape::Disc, at, Vector2{2.4f, 0.9f} * s, kBeyondGreen, kProp);
  Piece("Trunk", parent, Shape::Square, at + Vector2{0, 0.9f} * s, Vector2{0.7f, 1.8f} * s, kDarkWood, kProp + 1);
  Piece("Crown", parent, Shape::Disc, at + Vector2{0, 3.0f} * s, Vector2{3.6f, 3.4f} * s, kLeaf, kProp + 2);
  Piece("CrownLight", parent, Shape::Disc, at + Vector2{-0.5f, 3.5f} * s, Vector2{1.8f, 1.6f} * s, kLeafLight,
        kProp + 3);
}

void WorldLayoutPainter::PaintLamp(const LayoutProp& prop, GameObject* parent) {
  const Vector2 at = prop.position;
  // Centred at half its height, so the pole stands on the position. The light spans 2.2 to 3.0 and
  // covers the pole's tip at 2.4; the prop's size isn't used.
  Piece("LampPole", parent, Shape::Square, at + Vector2{0, 1.2f}, {0.25f, 2.4f}, kDarkWood, kProp);
  Piece("LampLight", parent, Shape::Disc, at + Vector2{0, 2.6f}, {0.8f, 0.8f}, kLampLight, kProp + 1);
}

}  // namespace brisora
