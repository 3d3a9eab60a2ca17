#include "world/scene/WorldLayoutPainter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "world/character/YSort.h"
#include "world/character/YSortManager.h"
#include "world/layout/WorldLayout.h"
#include "world/scene/WorldArtOccluder.h"

namespace brisora {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::render::SpriteRenderer;

void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A World atlas at 10 pixels a unit: a 40 x 50 tree with its foot at the bottom, a 10 x 30 lamp,
// a 10 x 10 path tile, and a rock that is listed without a picture.
std::filesystem::path Resources(platform::Harness& h) {
  const auto res = h.NewTempDir();
  WriteText(res / "Atlas" / "World.json", R"({"pixelsPerUnit": 10, "size": [10, 10], "sprites": [
    {"name": "tree_round", "size": [40, 50], "pivot": [0.5, 0]}, {"name": "lamp", "size": [10, 30], "pivot": [0.5, 0]},
    "path_sand", "rock"]})");
  WriteText(
      res / "Atlas" / "Sheets" / "World.json",
      R"({"pages": ["World_0.png"], "sprites": {"tree_round": [0, 0, 0], "lamp": [0, 40, 0], "path_sand": [0, 50, 0]}})");
  std::vector<platform::render::Color32> px(60 * 50, {90, 160, 80, 255});
  EXPECT_TRUE(platform::render::ImageCodec::WritePNG(res / "Atlas" / "Sheets" / "World_0.png", px.data(), 60, 50).ok());
  return res;
}

struct WorldLayoutPainterTest : ::testing::Test {
  platform::Harness h;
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

TEST_F(WorldLayoutPainterTest, AnAvatarBehindAStandingPictureIsHiddenByItAndOneInFrontCoversIt) {
  Paint();
  auto* tree = Find("tree_round")->GetComponent<SpriteRenderer>();
  GameObject* avatar = nullptr;
  {
    platform::App::Scope scope(app);
    avatar = GameObject::Create("Avatar");
    avatar->AddComponent<YSort>()->isDynamic = true;
  }
  using platform::render::SortingLayers;
  const int lifted = SortingLayers::ValueOf(WorldArtOccluder::kLiftedLayer);
  EXPECT_GE(lifted, SortingLayers::ValueOf("CHARACTER_CODY")) << "lifted over the avatar's parts";
  const struct {
    const char* where;
    Vector2 at;
    bool hidden;
  } cases[] = {
      {"just behind the trunk", {0.5f, 0.6f}, true}, {"in front of it", {0, -0.6f}, false},
      {"beside the crown", {3.5f, 1}, false},        {"behind, under the crown's edge", {-2.2f, 3}, true},
      {"above the tree's top", {0, 7.5f}, false},    {"behind it again", {0, 2}, true},
  };
  for (const auto& c : cases) {
    avatar->transform().set_position({c.at.x, c.at.y, 0});
    h.Step();
    EXPECT_EQ(tree->sortingLayerName() == WorldArtOccluder::kLiftedLayer, c.hidden) << c.where;
    EXPECT_EQ(tree->sortingOrder() == WorldArtOccluder::kLiftedOrder, c.hidden) << c.where;
  }
  {
    platform::App::Scope scope(app);
    platform::Destroy(avatar);
  }
  h.Step(2);
  EXPECT_EQ(tree->sortingLayerName(), SortingLayers::kDefault) << "a gone avatar lets the tree down";
}

}  // namespace
}  // namespace brisora
