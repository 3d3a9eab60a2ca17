/*
 * Paints a small made-up world from an atlas written to a temporary directory, then checks which
 * pictures appear, how deep they stand and which colour wins where an avatar and a tree overlap.
 * The fixture fills the directory and builds the App on it before a test body runs; Paint then
 * fills the scene, so Find has painted objects to return only after it. The first test reads
 * object state and the trace, while the second adds a renderer and a camera and reads pixels back.
 */
#include "world/base/WorldLayoutPainter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "world/character/YSort.h"
#include "world/character/YSortManager.h"
#include "world/layout/WorldLayout.h"

namespace brisora {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::render::SpriteRenderer;

void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // anything reads it.
  std::ofstream(p, std::ios::binary) << text;
}

// A World atlas at 10 pixels a unit: a 40 x 50 tree with its foot at the bottom, a 10 x 30 lamp,
// a 10 x 10 path tile, and a rock that is listed without a picture.
std::filesystem::path Resources(platform::Harness& h) {
  const auto res = h.NewTempDir();
  WriteText(res / "Atlas" / "World.json", R"({"pixelsPerUnit": 10, "size": [10, 10], "sprites": [
    {"name": "tree_round", "size": [40, 50], "pivot": [0.5, 0]}, {"name": "lamp", "size": [10, 30], "pivot": [0.5, 0]},
    "path_sand", "rock"]})");
  // Side by side on the page, the tree takes x 0 to 39, the lamp 40 to 49 and the path tile 50 to
  // 59, hence a page 60 wide and, for the tree, 50 high.
  WriteText(
      res / "Atlas" / "Sheets" / "World.json",
      R"({"pages": ["World_0.png"], "sprites": {"tree_round": [0, 0, 0], "lamp": [0, 40, 0], "path_sand": [0, 50, 0]}})");
  // One colour fills the whole page, so a pixel of the tree equals kTree in the avatar test.
  std::vector<platform::render::Color32> px(60 * 50, {90, 160, 80, 255});
  EXPECT_TRUE(platform::render::ImageCodec::WritePNG(res / "Atlas" / "Sheets" / "World_0.png", px.data(), 60, 50).ok());
  return res;
}

struct WorldLayoutPainterTest : ::testing::Test {
  platform::Harness h;
  // Built from h, so h must stay declared before it. The atlas has to be on disk before AddApp
  // receives the config.
  platform::App& app = [this]() -> platform::App& {
    platform::AppConfig config;
    config.resourceDir = Resources(h);
    return h.AddApp(config);
  }();
  YSortManager* sorter = nullptr;

  // A tree at the origin whose tree kind is the round one, a lamp in front of it, a rock beside it.
  void Paint() {
    platform::App::Scope scope(app);
    WorldLayout layout;
    layout.ground = {{0, 0}, {40, 40}};
    layout.paths = {{{0, -8}, {6, 1}}};
    layout.props = {{"tree", {0, 0}, {1, 1}}, {"lamp", {0, -3}, {1, 1}}, {"rock", {8, 0}, {1, 1}}};
    ASSERT_STREQ(WorldLayoutPainter::PictureOf(layout.props[0]).name, "tree_round");
    sorter = GameObject::Create("YSortManager")->AddComponent<YSortManager>();
    // The feet used in these tests, from y 2 down to -3, lie inside these bounds.
    sorter->SetWorldBounds(20, -20);
    WorldLayoutPainter::Paint(layout, GameObject::Create("World"));
    h.Step(2);
  }
  GameObject* Find(const char* name) {
    platform::App::Scope scope(app);
    return GameObject::Find(name);
  }
};

TEST_F(WorldLayoutPainterTest, StandingPicturesSortByTheirFootAndMissingOnesAreDrawnAsShapes) {
  Paint();
  GameObject* tree = Find("tree_round");
  GameObject* lamp = Find("lamp");
  ASSERT_TRUE(tree && lamp);
  const float scale = WorldLayoutPainter::PictureOf({"tree", {0, 0}, {1, 1}}).scale;
  // 50 pixels at 10 a unit make 5 units, times the scale PictureOf gives the same prop.
  EXPECT_NEAR(tree->GetComponent<SpriteRenderer>()->bounds().height, 5 * scale, 1e-4f) << "drawn at its size";
  EXPECT_GT(tree->transform().position().z, lamp->transform().position().z) << "the lamp stands in front";
  EXPECT_FALSE(Find("Trunk")) << "a tree with a picture has no shapes";

  EXPECT_TRUE(Find("Rock")) << "the rock without a picture is a shape";
  EXPECT_FALSE(Find("rock"));
  EXPECT_EQ(app.trace().Matching("art missing World rock").size(), 1u);

  int tiles = 0;
  for (const auto& child : Find("WorldDrawing")->children()) tiles += child->name() == "path_sand";
  EXPECT_EQ(tiles, 6) << "a 6 x 1 path in tiles of its short side";
}

// An avatar's parts sit on character layers above the ground's; as one sorting group they still
// sort with the standing pictures by depth alone.
TEST_F(WorldLayoutPainterTest, AnAvatarBehindAStandingPictureIsHiddenByItAndOneInFrontCoversIt) {
  Paint();
  platform::App::Scope scope(app);
  // The avatar's layer comes after Default, so without the sorting group its body would cover the
  // tree in every case.
  platform::render::SortingLayers::Define({"Default", "CHARACTER_CODY"});
  auto& renderer = platform::render::Renderer::Create(app, {.width = 200, .height = 200});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  auto* camera = GameObject::Create("Camera")->AddComponent<platform::render::Camera>();
  // Half the view's height: 10 units over 200 pixels give 20 pixels a unit, and with the camera at
  // y 2 the sampled point falls in the middle.
  camera->set_orthographicSize(5);
  camera->transform().set_position({0, 2, -10});
  GameObject* avatar = GameObject::Create("Avatar");
  avatar->AddComponent<platform::render::SortingGroup>();
  avatar->AddComponent<YSort>()->isDynamic = true;
  auto* body = GameObject::Create("Body", avatar)->AddComponent<SpriteRenderer>();
  body->set_sprite(platform::render::Sprite::Create(platform::render::Texture::Create(10, 10, {255, 0, 0, 255})));
  body->set_sortingLayerName("CHARACTER_CODY");
  body->set_sortingOrder(40);
  const platform::render::Color32 kTree{90, 160, 80, 255}, kAvatar{255, 0, 0, 255};
  // The tree's foot is at y 0, so a foot at 1 or 2 is behind it and one at -1 in front. The third
  // case shows that the order also changes back.
  const struct {
    const char* where;
    float footY;
    platform::render::Color32 shown;
  } cases[] = {{"behind the tree", 1.0f, kTree}, {"in front of it", -1.0f, kAvatar}, {"behind again", 2.0f, kTree}};
  for (const auto& c : cases) {
    // The body is the avatar's child and moves with it, so its own position has to be set
    // afterwards.
    avatar->transform().set_position({0, c.footY, 0});
    body->transform().set_position({0, 2, 0});  // the same spot of the trunk in every case
    h.Step(2);
    const platform::Vector3 at = camera->WorldToScreenPoint({0, 2, 0});
    auto px = renderer.ReadScreenPixels(platform::Rect{at.x, at.y, 1, 1});
    ASSERT_TRUE(px);
    EXPECT_EQ(px->GetPixel(0, 0), c.shown) << c.where;
  }
}

}  // namespace
}  // namespace brisora
