#include "platform/render/SkinnedSpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform::render {
namespace {

constexpr Color32 kWhite{255, 255, 255}, kBlack{0, 0, 0};

// A 1 x 2 unit strip hanging from its top edge at the renderer's origin, with a chain of three
// bones down its middle: root (0, 0), mid (0, -1), tip (0, -1.5).
class SkinnedSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &h_.AddApp();
    scope_ = std::make_unique<App::Scope>(*app_);
    renderer_ = &Renderer::Create(*app_, {.width = 200, .height = 200});
    ASSERT_TRUE(renderer_->ok()) << renderer_->error();
    camera_ = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera_->set_orthographicSize(2.5f);
    camera_->set_backgroundColor(Color::Black());
    camera_->transform().set_localPosition({0, -1, -10});
    rig_ = GameObject::Create("rig");
    skin_ = GameObject::Create("strip", rig_)->AddComponent<SkinnedSpriteRenderer>();
    skin_->set_sprite(Sprite::Create(Texture::Create(100, 200, kWhite), Rect{0, 0, 100, 200}, {0.5f, 1}));
    root_ = GameObject::Create("root", rig_);
    mid_ = GameObject::Create("mid", root_);
    mid_->transform().set_localPosition({0, -1, 0});
    tip_ = GameObject::Create("tip", mid_);
    tip_->transform().set_localPosition({0, -0.5f, 0});
    skin_->SetBones({root_, mid_, tip_});
    skin_->Bind();
  }
  // Vertex of the grid nearest to `p` in the bind pose.
  int VertexAt(Vector2 p) const {
    int best = 0;
    float bestD = 1e9f;
    const auto v = skin_->bindVertices();
    for (int i = 0; i < static_cast<int>(v.size()); ++i) {
      const float d = std::hypot(v[i].local.x - p.x, v[i].local.y - p.y);
      if (d < bestD) bestD = d, best = i;
    }
    return best;
  }
  Vector2 Skinned(Vector2 bindPlace) {
    EXPECT_TRUE(skin_->Skin());
    return skin_->skinnedVertices()[VertexAt(bindPlace)].local;
  }
  Color32 At(Vector3 world) {
    const Vector3 s = camera_->WorldToScreenPoint(world);
    auto t = renderer_->ReadScreenPixels(Rect{s.x, s.y, 1, 1});
    return t ? t->GetPixel(0, 0) : Color32{};
  }

  Harness h_;
  App* app_ = nullptr;
  std::unique_ptr<App::Scope> scope_;
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  GameObject *rig_ = nullptr, *root_ = nullptr, *mid_ = nullptr, *tip_ = nullptr;
  SkinnedSpriteRenderer* skin_ = nullptr;
};

TEST_F(SkinnedSpriteTest, ABentBoneMovesTheFarVerticesAndNotTheRoot) {
  const Vector2 top{0, 0}, topCorner{0.5f, 0}, bottom{0, -2}, bottomCorner{0.5f, -2};
  for (int i = 0; i < static_cast<int>(skin_->bindVertices().size()); ++i) {
    float sum = 0;
    for (float w : skin_->influence(i).weight) sum += w;
    EXPECT_NEAR(sum, 1, 1e-5f) << i;
  }
  mid_->transform().set_localEulerAngles({0, 0, 90});  // the lower half swings to +x
  for (Vector2 p : {top, topCorner}) {
    const Vector2 q = Skinned(p);
    EXPECT_NEAR(q.x, p.x, 1e-4f);
    EXPECT_NEAR(q.y, p.y, 1e-4f);
  }
  // Below the joint (0, -1) the strip turns a quarter about it.
  const Vector2 b = Skinned(bottom), c = Skinned(bottomCorner);
  EXPECT_NEAR(b.x, 1, 1e-3f);
  EXPECT_NEAR(b.y, -1, 1e-3f);
  EXPECT_NEAR(c.x, 1, 1e-3f);
  EXPECT_NEAR(c.y, -0.5f, 1e-3f);

  // Moving, turning and scaling the whole rig bends nothing: the mesh is kept in the picture's units.
  mid_->transform().set_localEulerAngles({0, 0, 0});
  rig_->transform().set_localPosition({3, 1, 0});
  rig_->transform().set_localEulerAngles({0, 0, 35});
  rig_->transform().set_localScale({-0.5f, 2, 1});
  for (Vector2 p : {top, bottom, bottomCorner}) {
    const Vector2 q = Skinned(p);
    EXPECT_NEAR(q.x, p.x, 1e-4f);
    EXPECT_NEAR(q.y, p.y, 1e-4f);
  }
}

// Drawn through a camera: the bent picture shows where the bones took it, in the renderer's
// tint times the material's colour; unbound it draws as a plain sprite.
TEST_F(SkinnedSpriteTest, DrawsTheBentMeshWithTintAndMaterial) {
  skin_->set_color(Color{1, 1, 0, 1});  // yellow times magenta: red
  auto material = Material::Create("m");
  material->set_color(Color{1, 0, 1, 1});
  skin_->set_sharedMaterial(material);
  h_.Step();
  EXPECT_EQ(At({0, -1.8f, 0}), (Color32{255, 0, 0})) << "straight: the lower end hangs below";
  EXPECT_EQ(At({1.2f, -1.2f, 0}), kBlack);
  mid_->transform().set_localEulerAngles({0, 0, 90});
  h_.Step();
  EXPECT_EQ(At({0, -0.5f, 0}), (Color32{255, 0, 0})) << "above the joint it stays";
  EXPECT_EQ(At({0, -1.8f, 0}), kBlack) << "the lower end left";
  EXPECT_EQ(At({0.8f, -1.2f, 0}), (Color32{255, 0, 0})) << "and swung to the side";
  EXPECT_TRUE(skin_->bounds().x + skin_->bounds().width > 0.9f) << "bounds follow the bend";

  skin_->SetBones({});  // no bones: a rigid sprite
  skin_->Bind();
  EXPECT_FALSE(skin_->bound());
  h_.Step();
  EXPECT_EQ(At({0, -1.8f, 0}), (Color32{255, 0, 0}));
  EXPECT_EQ(At({0.8f, -1.2f, 0}), kBlack);
}

// A bend is drawn straight into the target; moving the whole rig afterwards (a whole-pixel
// shift, then a half turn) moves the bent picture with it.
TEST_F(SkinnedSpriteTest, ABentPictureFollowsMovesOfTheWholeRig) {
  mid_->transform().set_localEulerAngles({0, 0, 90});
  h_.Step();
  ASSERT_EQ(At({0.8f, -1.2f, 0}), kWhite);
  EXPECT_EQ(At({-0.4f, -0.5f, 0}), kWhite);
  rig_->transform().set_localPosition({0.25f, 0, 0});  // ten pixels
  h_.Step();
  EXPECT_EQ(At({1.05f, -1.2f, 0}), kWhite) << "the swung end moved along";
  EXPECT_EQ(At({-0.4f, -0.5f, 0}), kBlack) << "and so did the upper edge";
  rig_->transform().set_localEulerAngles({0, 0, 180});
  h_.Step();
  EXPECT_EQ(At({-0.3f, 1.2f, 0}), kWhite) << "turned over, the bend points the other way";
  EXPECT_EQ(At({1.05f, -1.2f, 0}), kBlack);
}

}  // namespace
}  // namespace platform::render
