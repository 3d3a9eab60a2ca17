/*
 * Renders small scenes and checks the colours that come out, covering draw order, camera targets,
 * clearing and updates between frames. A test sets up or changes objects, steps the harness so
 * that a frame is drawn, then samples a world point through the fixture's camera or reads a
 * target's pixels. Changes show only after such a step or an explicit camera render. The fixture
 * keeps one app current through its scope, which object creation relies on. The last test works
 * without the fixture: it draws one scene in two apps and compares the pictures.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkinnedSpriteRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/DrawRecorder.h"

#include <cstdlib>

namespace platform::render {
namespace {

// The default 100 pixels make a sprite 1 unit wide and tall, so one centred at the origin covers
// -0.5 to 0.5 on both axes.
std::shared_ptr<Sprite> Solid(Color32 c, int size = 100) { return Sprite::Create(Texture::Create(size, size, c)); }

constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

// The view is 10 units tall over 960 pixels, which gives 96 pixels a unit and a visible width of
// about 5.6 units. Test sprites have to lie within about 2.8 units of the centre to be sampled.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &h_.AddApp();
    // Opened before the camera is created, because GameObject::Create takes no app and relies on
    // the current one.
    scope_ = std::make_unique<App::Scope>(*app_);
    renderer_ = &Renderer::Create(*app_, {.width = 540, .height = 960});
    ASSERT_TRUE(renderer_->ok()) << renderer_->error();
    camera_ = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera_->set_orthographicSize(5);
    camera_->set_backgroundColor(Color::Black());
  }
  SpriteRenderer* AddSprite(const char* name, Color32 c, Vector3 pos, const char* layer, int order) {
    auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    sr->set_sprite(Solid(c));
    // The sprite has no parent yet, so this is its world place too. Tests that parent it
    // afterwards pass false to keep it as the local place.
    sr->transform().set_localPosition(pos);
    sr->set_sortingLayerName(layer);
    sr->set_sortingOrder(order);
    return sr;
  }
  // The colour at a world point of the last frame.
  Color32 At(Vector3 world) {
    // The point goes through the fixture's camera even when another camera drew the frame. A
    // failed read yields a default Color32 instead of dereferencing null.
    const Vector3 s = camera_->WorldToScreenPoint(world);
    auto t = renderer_->ReadScreenPixels(Rect{s.x, s.y, 1, 1});
    return t ? t->GetPixel(0, 0) : Color32{};
  }

  // Members are destroyed in reverse order, so the scope closes before the harness that holds the
  // app goes away.
  Harness h_;
  App* app_ = nullptr;
  std::unique_ptr<App::Scope> scope_;
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
};

// Names later in the defined list draw on top. In the fifth case the unknown layer counts as
// Default, so red with order 1 covers blue with order 0, while green lies lower in Back.
TEST_F(RendererTest, SortsBySortingLayerThenOrderInLayer) {
  SortingLayers::Define({"Back", "Default", "CHARACTER_SKIN_BACK_CODY", "CHARACTER_CODY"});
  struct Case {
    const char* layers[3];
    int orders[3];
    Color32 top;
  };
  // Sprites red, green, blue overlap at the origin; the one drawn last shows.
  const Case cases[] = {
      {{"CHARACTER_CODY", "CHARACTER_SKIN_BACK_CODY", "Back"}, {0, 50, 99}, kRed},  // layer beats order
      {{"Default", "Default", "Default"}, {3, 7, 5}, kGreen},                      // then order in layer
      {{"CHARACTER_SKIN_BACK_CODY", "CHARACTER_SKIN_BACK_CODY", "Default"}, {1, 0, 9}, kRed},
      {{"Default", "Default", "Default"}, {2, 2, 2}, kBlue},  // ties: registration order
      {{"NoSuchLayer", "Back", "Default"}, {1, 0, 0}, kRed},  // unknown names sort as Default
  };
  for (const Case& c : cases) {
    // The shifts of 0.2 are less than half a sprite's width, so all three still cover the sampled
    // origin. Creation order matters for the tie case, where blue, made last, has to win.
    SpriteRenderer* s[3] = {AddSprite("r", kRed, {0, 0}, c.layers[0], c.orders[0]),
                            AddSprite("g", kGreen, {0.2f, 0}, c.layers[1], c.orders[1]),
                            AddSprite("b", kBlue, {-0.2f, 0}, c.layers[2], c.orders[2])};
    h_.Step();
    EXPECT_EQ(At({0, 0}), c.top) << c.layers[0] << "/" << c.orders[0];
    // Removed at once, so the next case draws nothing but its own three sprites.
    for (auto* sr : s) app_->DestroyImmediate(sr->gameObject());
  }
}

// Sprites registered against their drawing order: each still answers to its own changes once the
// list has put them in drawing order, as sprites come and go.
TEST_F(RendererTest, SpritesRegisteredOutOfOrderAnswerToTheirOwnChanges) {
  // Red is registered first but has the highest order, so its place in the sorted list differs
  // from its place at registration.
  SpriteRenderer* red = AddSprite("r", kRed, {0, 0}, "Default", 2);
  SpriteRenderer* green = AddSprite("g", kGreen, {0, 0}, "Default", 1);
  SpriteRenderer* blue = AddSprite("b", kBlue, {0, 0}, "Default", 0);
  h_.Step();
  ASSERT_EQ(At({0, 0}), kRed);
  // A black tint turns the red picture black. Had the change reached another sprite's entry, the
  // origin would still be red.
  red->set_color(Color(0, 0, 0, 1));
  h_.Step();
  EXPECT_EQ(At({0, 0}), kBlack);
  // Taking out the middle sprite shifts the list just before blue changes its order from 0 to 5,
  // which lifts it over red at 2.
  app_->DestroyImmediate(green->gameObject());
  blue->set_sortingOrder(5);
  h_.Step();
  EXPECT_EQ(At({0, 0}), kBlue);
  AddSprite("y", Color32(255, 255, 0), {0, 0}, "Default", 9);
  // Blue changes its picture while yellow, at order 9, covers it. The new green can be seen only
  // once yellow is destroyed, which shows the change was kept.
  blue->set_sprite(Solid(kGreen));
  h_.Step();
  EXPECT_EQ(At({0, 0}), Color32(255, 255, 0));
  app_->DestroyImmediate(app_->Find("y"));
  h_.Step();
  EXPECT_EQ(At({0, 0}), kGreen);
}

// Figures of a back part (low layer) and a front part (high layer). A group sorts each figure as
// one item by its depth: at the origin the near figure's back part covers the far one's front.
TEST_F(RendererTest, ASortingGroupSortsItsPartsAsOneItemByItsDepth) {
  SortingLayers::Define({"Back", "Default", "Front"});
  auto figure = [&](const char* name, Color32 back, Color32 front, float z, Vector3 frontAt) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<SortingGroup>();
    root->transform().set_localPosition({0, 0, z});
    // Passing false keeps the local position, so a part takes over its root's depth z.
    AddSprite("back", back, {0, 0}, "Back", 0)->transform().SetParent(&root->transform(), false);
    AddSprite("front", front, frontAt, "Front", 5)->transform().SetParent(&root->transform(), false);
    return root;
  };
  const Color32 kFarFront{255, 255, 0}, kNearBack{0, 255, 255};
  GameObject* far = figure("far", kRed, kFarFront, 2, {0, 0});
  // A smaller z is nearer here. The near figure's front part sits at x = 3, clear of the origin,
  // so only its back part can cover the far figure there.
  GameObject* near = figure("near", kNearBack, kBlue, 1, {3, 0});
  h_.Step();
  EXPECT_EQ(At({0, 0}), kNearBack);
  near->transform().set_localPosition({0, 0, 3});  // walks behind
  h_.Step();
  EXPECT_EQ(At({0, 0}), kFarFront);
  near->transform().set_localPosition({0, 0, 1});
  // Near is back in front at z = 1, but without groups the parts sort one by one. The far figure's
  // front part, in layer Front, then beats the near back part in layer Back.
  for (GameObject* go : {far, near}) go->GetComponent<SortingGroup>()->set_enabled(false);
  h_.Step();
  EXPECT_EQ(At({0, 0}), kFarFront) << "without groups the front layer wins over depth";
}

// A picture moved into a figure after it has been drawn takes the figure's place, and leaves it
// when moved out: a plain sprite and a boned one (which describes itself every frame).
TEST_F(RendererTest, APictureMovedIntoAGroupSortsWithIt) {
  SortingLayers::Define({"Back", "Default", "Front"});
  auto figure = [&](const char* name, Color32 back, float z) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<SortingGroup>();
    root->transform().set_localPosition({0, 0, z});
    AddSprite("back", back, {0, 0}, "Back", 0)->transform().SetParent(&root->transform(), false);
    return root;
  };
  const Color32 kNearBack{0, 255, 255}, kMoved{255, 0, 255};
  // The far figure lies at z = 2 and the near one at z = 1, so whatever belongs to far is covered
  // at the origin by near's back part.
  GameObject* far = figure("far", kRed, 2);
  figure("near", kNearBack, 1);
  for (const bool boned : {false, true}) {
    GameObject* go = GameObject::Create("moved");
    SpriteRenderer* moved =
        boned ? go->AddComponent<SkinnedSpriteRenderer>() : go->AddComponent<SpriteRenderer>();
    moved->set_sprite(Solid(kMoved));
    moved->set_sortingLayerName("Front");
    // The cast is valid because a boned pass created exactly this type. One bone is enough to make
    // the renderer take the boned path.
    if (boned) static_cast<SkinnedSpriteRenderer*>(moved)->SetBones({GameObject::Create("bone")});
    // This frame has to be drawn before the move: the test is about a picture that already has a
    // place of its own in the draw order.
    h_.Step();
    EXPECT_EQ(At({0, 0}), kMoved) << "boned " << boned << ": on its own the front layer wins";
    moved->transform().SetParent(&far->transform(), false);
    h_.Step();
    EXPECT_EQ(At({0, 0}), kNearBack) << "boned " << boned << ": inside the far figure the near one covers it";
    moved->transform().SetParent(nullptr, false);
    h_.Step();
    EXPECT_EQ(At({0, 0}), kMoved) << "boned " << boned;
    // The next pass must start without this picture, which would otherwise still lie in layer
    // Front over the origin.
    app_->DestroyImmediate(moved->gameObject());
  }
}

TEST_F(RendererTest, CameraTargetReadsBackWhatWasDrawn) {
  auto target = RenderTexture::Create(64, 64);
  camera_->set_targetTexture(target);
  // That is 32 pixels a unit: red fills columns 0 to 31, blue 32 to 63, and both fill rows 16 to
  // 47. Columns 8 and 56 at row 32 therefore lie well inside them.
  camera_->set_orthographicSize(1);  // 2 x 2 units over 64 px
  AddSprite("left", kRed, {-0.5f, 0}, "Default", 0);
  AddSprite("right", kBlue, {0.5f, 0}, "Default", 0);
  auto hidden = AddSprite("hidden", kGreen, {0.5f, 0}, "Default", 5);
  // The mask below has every bit set except bit 3, so this layer is left out. With order 5 the
  // green sprite would cover blue if it were drawn.
  hidden->gameObject()->set_layer(3);
  camera_->set_cullingMask(~(1u << 3));
  h_.Step();

  // Texture::ReadPixels takes no source and reads the active target, so it is set first and reset
  // afterwards to keep later reads off it.
  RenderTexture::set_active(target.get());
  Texture out(64, 64);
  ASSERT_TRUE(out.ReadPixels(Rect{0, 0, 64, 64}, 0, 0));
  RenderTexture::set_active(nullptr);
  EXPECT_EQ(out.GetPixel(8, 32), kRed);
  EXPECT_EQ(out.GetPixel(56, 32), kBlue);  // the culled green one is not there
  // The sprites are 1 unit tall around y = 0: rows near the top and bottom keep the black clear.
  EXPECT_EQ(out.GetPixel(8, 2), (Color32{0, 0, 0, 255}));

  // A disabled camera draws only on request, into its target.
  camera_->set_enabled(false);
  camera_->set_backgroundColor(Color(1, 1, 0));
  app_->DestroyImmediate(hidden->gameObject());
  camera_->set_enabled(true);
  camera_->set_enabled(false);
  // No harness step comes between the new background and the read, so yellow in row 2, which was
  // black before, can come only from this call.
  camera_->Render();
  ASSERT_TRUE(renderer_->ReadPixels(target.get(), Rect{0, 0, 64, 64}, out, 0, 0));
  EXPECT_EQ(out.GetPixel(8, 2), (Color32{255, 255, 0, 255}));
}

TEST_F(RendererTest, TemporaryTargetsBlitAndScreenshot) {
  auto src = Texture::Create(8, 8, kGreen);
  auto tmp = RenderTexture::GetTemporary(32, 32);
  // The 8 x 8 source has to be stretched over the whole 32 x 32 target. A copy at its own size
  // would not fill both opposite corners, which is why the far one is checked.
  renderer_->Blit(*src, *tmp);
  Texture out(32, 32);
  ASSERT_TRUE(renderer_->ReadPixels(tmp.get(), Rect{0, 0, 32, 32}, out, 0, 0));
  EXPECT_EQ(out.GetPixel(31, 31), kGreen);
  RenderTexture::ReleaseTemporary(tmp);
  // The test still holds the released target, so equal pointers mean the same object was handed
  // out again and not a new one at a reused address.
  EXPECT_EQ(RenderTexture::GetTemporary(32, 32), tmp);  // reused from the pool

  AddSprite("r", kRed, {0, 0}, "Default", 0);
  h_.Step();
  const auto file = h_.NewTempDir() / "shot.png";
  ASSERT_TRUE(renderer_->Screenshot(file).ok());
  auto png = Texture::Load(file);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ((*png)->width(), 540);
  EXPECT_EQ((*png)->height(), 960);
  // The centre of the 540 x 960 picture is the world origin. The sprite spans 96 pixels there,
  // columns 222 to 317, so the pixel at (5, 5) shows the background.
  EXPECT_EQ((*png)->GetPixel(270, 480), kRed);
  EXPECT_EQ((*png)->GetPixel(5, 5), (Color32{0, 0, 0, 255}));
}

// Clear commands are counted through a recorder, since pixels alone could not tell one clear from
// two of the same colour.
TEST_F(RendererTest, TheScreenIsClearedOnceAFrame) {
  AddSprite("r", kRed, {0, 0}, "Default", 0);
  struct Case {
    const char* what;
    bool camera;
    CameraClearFlags flags;
    Color32 clear;
  };
  const Case cases[] = {
      {"by the camera", true, CameraClearFlags::SolidColor, {0, 0, 255, 255}},
      {"in black when the camera keeps the frame", true, CameraClearFlags::Nothing, {0, 0, 0, 255}},
      {"in black without a camera", false, CameraClearFlags::SolidColor, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera_->set_enabled(c.camera);
    camera_->set_clearFlags(c.flags);
    // Blue tells a clear made by the camera from the black one expected when the camera keeps the
    // frame or is disabled.
    camera_->set_backgroundColor(Color(0, 0, 1));
    DrawRecorder recorder;
    renderer_->painter().set_recorder(&recorder);
    h_.Step();
    // The recorder lives for one pass of the loop, so the painter has to let go of it before it is
    // destroyed. Exactly one frame has been recorded by then.
    renderer_->painter().set_recorder(nullptr);
    int clears = 0;
    for (const auto& cmd : recorder.commands())
      if (cmd.op == DrawRecorder::Op::Clear) {
        ++clears;
        EXPECT_EQ((Color32{cmd.color.r, cmd.color.g, cmd.color.b, cmd.color.a}), c.clear);
      }
    EXPECT_EQ(clears, 1);
  }
}

// Cameras draw by depth, those of equal depth in the order they were made: the last one's
// clear colour is what the screen shows.
TEST_F(RendererTest, CamerasOfEqualDepthDrawInTheOrderTheyWereMade) {
  struct Case {
    float depths[3];
    Color32 shown;
  };
  const Case cases[] = {
      {{1, 1, -1}, kGreen},
      {{1, 1, 1}, kBlue},
      {{2, 1, 1}, kRed},
      {{-1, -2, -3}, kBlack},
  };
  const Color32 colours[3] = {kRed, kGreen, kBlue};
  std::vector<Camera*> made;
  for (const Case& c : cases) {
    // Cameras of earlier cases still exist, so they are disabled to keep their clears out of this
    // frame.
    for (Camera* old : made) old->set_enabled(false);
    made.clear();
    for (int i = 0; i < 3; ++i) {
      auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
      cam->set_depth(c.depths[i]);
      cam->set_clearFlags(CameraClearFlags::SolidColor);
      cam->set_backgroundColor(Color::FromBytes(colours[i].r, colours[i].g, colours[i].b));
      made.push_back(cam);
    }
    h_.Step();
    EXPECT_EQ(At({0, 0, 0}), c.shown) << c.depths[0] << " " << c.depths[1] << " " << c.depths[2];
  }
}

// Sprites are drawn from the draw list's own copy of them: every change made after a frame
// shows in the next one, through setters, the transform, the texture's pixels or the material.
TEST_F(RendererTest, ChangesToADrawnSpriteShowInTheNextFrame) {
  SortingLayers::Define({"Back", "Default"});
  struct Case {
    const char* what;
    std::function<void(SpriteRenderer& red, SpriteRenderer& green)> change;
    Color32 top;  // at the origin, where red (order 1) covers green (order 0)
  };
  auto material = Material::Create("tint");
  // In the depth case both sprites have order 1 and red was registered later, so a plain tie would
  // keep red on top. Green shows because red moved back to z = 1, which means depth decides before
  // registration order.
  const Case cases[] = {
      {"nothing", [](auto&, auto&) {}, kRed},
      {"order", [](auto&, auto& g) { g.set_sortingOrder(2); }, kGreen},
      {"sorting layer", [](auto& r, auto&) { r.set_sortingLayerName("Back"); }, kGreen},
      {"depth", [](auto& r, auto& g) { g.set_sortingOrder(1), r.transform().set_localPosition({0, 0, 1}); }, kGreen},
      {"moved away", [](auto& r, auto&) { r.transform().set_localPosition({3, 0, 0}); }, kGreen},
      {"parent moved", [](auto& r, auto&) {
         auto* p = GameObject::Create("p");
         r.transform().SetParent(&p->transform(), false);
         // Only the parent moves here, after red was attached to it. Red's own local position
         // stays the same, so the draw list has to notice the change further up.
         p->transform().set_localPosition({0, 3, 0});
       }, kGreen},
      {"sprite", [](auto& r, auto&) { r.set_sprite(Solid(kBlue)); }, kBlue},
      {"colour", [](auto& r, auto&) { r.set_color(Color(0, 0, 0, 1)); }, Color32(0, 0, 0)},
      {"pixels", [](auto& r, auto&) { static_cast<Texture&>(*r.sprite()->texture()).Fill(kBlue); }, kBlue},
      {"texture grown", [](auto& r, auto&) {
         // The sprite keeps its rectangle, now the lower half of a taller picture.
         auto& t = static_cast<Texture&>(*r.sprite()->texture());
         // The sprite's centre is row 50, which is blue. If it kept its old extent as a fraction
         // of the texture, it would stretch over all 200 rows and its centre would fall at row
         // 100, where the black begins.
         t.Reinitialize(100, 200, kBlue);
         for (int y = 100; y < 200; ++y)
           for (int x = 0; x < 100; ++x) t.SetPixel(x, y, kBlack);
       }, kBlue},
      {"material", [&](auto& r, auto&) {
         // The material is assigned and recoloured in the same frame, so both changes have to
         // arrive together.
         r.set_sharedMaterial(material);
         material->set_color(Color(0, 0, 0, 1));
       }, Color32(0, 0, 0)},
      {"disabled", [](auto& r, auto&) { r.set_enabled(false); }, kGreen},
      {"sprite removed", [](auto& r, auto&) { r.set_sprite(nullptr); }, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share this material, and white undoes the black tint left by the material case.
    material->set_color(Color::White());
    SpriteRenderer* green = AddSprite("g", kGreen, {0, 0}, "Default", 0);
    SpriteRenderer* red = AddSprite("r", kRed, {0, 0}, "Default", 1);
    h_.Step(2);
    ASSERT_EQ(At({0, 0}), kRed);
    h_.Step(2);  // frames where nothing changed, as the change comes
    c.change(*red, *green);
    h_.Step();
    EXPECT_EQ(At({0, 0}), c.top);
    // The case that moves a parent leaves red attached to it, so the parent is destroyed and takes
    // red along. In the other cases red has no parent and is destroyed directly.
    if (GameObject* p = red->transform().parent() ? red->transform().parent()->gameObject() : nullptr)
      app_->DestroyImmediate(p);
    else
      app_->DestroyImmediate(red->gameObject());
    app_->DestroyImmediate(green->gameObject());
  }
}

// A sprite renderer drawn while it had nothing to show, then given a sprite elsewhere.
TEST_F(RendererTest, ASpriteGivenLaterIsDrawnWhereItIsThen) {
  auto* sr = GameObject::Create("late")->AddComponent<SpriteRenderer>();
  h_.Step();
  EXPECT_EQ(At({0, 0}), Color32(0, 0, 0));
  sr->transform().set_localPosition({2, 0, 0});
  // A frame passes with the renderer moved but still empty. If the place from the first frame were
  // kept, the blue sprite would turn up at the origin instead of at x = 2.
  h_.Step();
  sr->set_sprite(Solid(kBlue));
  h_.Step();
  EXPECT_EQ(At({2, 0}), kBlue);
  EXPECT_EQ(At({0, 0}), Color32(0, 0, 0));
}

// One scene of plain, scaled, turned and tinted sprites.
void BuildComparisonScene() {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->set_orthographicSize(5);
  cam->set_backgroundColor(Color(0.2f, 0.3f, 0.4f));
  auto picture = Texture::Create(64, 64, kRed);
  // The right half turns blue, and its lowest 8 rows get alpha 0 so that transparent texels are
  // compared as well.
  for (int y = 0; y < 64; ++y)
    for (int x = 32; x < 64; ++x) picture->SetPixel(x, y, {0, 0, 255, y < 8 ? uint8_t{0} : uint8_t{255}});
  auto sprite = Sprite::Create(picture);
  for (int i = 0; i < 6; ++i) {
    auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    sr->set_sprite(sprite);
    sr->set_sortingOrder(i);
    // Integer division makes two rows of three: i = 4 gives x = 0 and y = 2. The same i also sets
    // a turn of 100 degrees and a scale of 2.2, and the order i settles which sprite is on top
    // where they overlap.
    sr->transform().set_localPosition({-2.0f + (i % 3) * 2.0f, -2.0f + (i / 3) * 4.0f, 0});
    sr->transform().set_localEulerAngles({0, 0, 25.0f * i});
    sr->transform().set_localScale({1.0f + 0.3f * i, 1.0f + 0.3f * i, 1});
    // Odd sprites are partly transparent, which brings blending into the comparison.
    if (i % 2) sr->set_color(Color(1, 1, 1, 0.6f));
  }
}

TEST(AcceleratedRendererTest, DrawsTheSamePictureAsTheHeadlessRenderer) {
  Harness h;
  App& headless = h.AddApp();
  App& windowed = h.AddApp();
  Renderer* accelerated = nullptr;
  {
    App::Scope s(windowed);
    accelerated = &Renderer::Create(windowed, {.windowed = true, .width = 540, .height = 960});
    // The accelerated renderer depends on the machine, so its absence skips the test instead of
    // failing it. GTEST_SKIP returns from the test here, before the headless scene is built.
    if (!accelerated->ok() || !accelerated->accelerated())
      GTEST_SKIP() << "no accelerated renderer here (" << (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "no")
                   << " video driver); try xvfb-run with SDL_VIDEODRIVER=x11";
    BuildComparisonScene();
  }
  {
    App::Scope s(headless);
    ASSERT_TRUE(Renderer::Create(headless, {.width = 540, .height = 960}).ok());
    BuildComparisonScene();
  }
  // Both apps belong to this harness, so they advance by the same two frames before being read.
  h.Step(2);
  std::shared_ptr<Texture> a, b;
  {
    App::Scope s(headless);
    a = Renderer::Of(headless).ReadOutputPixels();
  }
  {
    App::Scope s(windowed);
    b = accelerated->ReadOutputPixels();
  }
  ASSERT_TRUE(a && b);
  // One index walks both pixel buffers below, so equal sizes are required and not merely expected.
  ASSERT_EQ(a->width(), b->width());
  ASSERT_EQ(a->height(), b->height());
  // Edges are filtered a little differently; everything else matches.
  const Color32* pa = a->topDownData();
  const Color32* pb = b->topDownData();
  const size_t n = static_cast<size_t>(a->width()) * a->height();
  size_t off = 0;
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    // The largest difference among red, green and blue counts, and alpha is left out. The 8-bit
    // channels are promoted to int before the subtraction, so a negative difference does not wrap.
    const int d = std::max({std::abs(pa[i].r - pb[i].r), std::abs(pa[i].g - pb[i].g), std::abs(pa[i].b - pb[i].b)});
    sum += d;
    if (d > 48) ++off;
  }
  // The mean catches a slight shift over the whole picture, the count catches strong local
  // differences. With 518400 pixels, fewer than 10368, or 2 %, may differ by more than 48.
  EXPECT_LT(sum / n, 3.0);
  EXPECT_LT(off, n / 50);
}

}  // namespace
}  // namespace platform::render
