/*
 * Draws UI through the real renderer and judges it by the pixels read back and by how often labels
 * remake their textures. The first tests cover fills, masks, group alpha and a canvas placed in
 * the world. The later ones look at text: where its lines end at half scale, and which changes of
 * scale, text, tint or material need a new texture. Most steps follow one pattern: change a
 * property, step one or more frames, then read pixels or counters.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"

namespace platform::ui {
namespace {

using render::Color32;

TEST(UiDrawTest, FillMaskAndGroupAlphaShowInTheFrame) {
  UiTestKit kit;
  auto& renderer = render::Renderer::Create(kit.app(), {});
  auto white = render::Sprite::Create(render::Texture::Create(8, 8, {255, 255, 255}));

  // The bar spans x -200 to 200 and fills from the left, so at 0.5 the edge is at 0, between the
  // two points sampled below. The white picture takes on the tint unchanged.
  auto* bar = kit.Make("bar", {400, 100}, {0, 600})->AddComponent<Image>();
  bar->set_sprite(white);
  bar->set_color(Color(1, 0, 0));
  bar->set_type(ImageType::Filled);
  bar->set_fillMethod(FillMethod::Horizontal);
  bar->set_fillAmount(0.5f);

  // The mask ends at 100 on each side while its child reaches 300, so the point (200, 0) lies on
  // the child but must stay black.
  GameObject* mask = kit.Make("mask", {200, 200}, {0, 0});
  mask->AddComponent<RectMask2D>();
  kit.Make("big", {600, 600}, {0, 0}, mask)->AddComponent<Image>()->set_color(Color(0, 1, 0));

  GameObject* faded = kit.Make("faded", {200, 200}, {0, -600});
  faded->AddComponent<CanvasGroup>()->set_alpha(0.5f);
  kit.Make("blue", {200, 200}, {0, 0}, faded)->AddComponent<Image>()->set_color(Color(0, 0, 1));
  kit.harness().Step();

  auto at = [&](Vector2 canvasPoint) {
    // Canvas points are measured from the centre, which is at (540, 960) on screen. A failed read
    // gives a default pixel here instead of a null dereference.
    auto t = renderer.ReadScreenPixels(Rect{540 + canvasPoint.x, 960 + canvasPoint.y, 1, 1});
    return t ? t->GetPixel(0, 0) : Color32{};
  };
  const Color32 black{0, 0, 0, 255};
  EXPECT_EQ(at({-100, 600}), (Color32{255, 0, 0}));  // the filled left half
  EXPECT_EQ(at({100, 600}), black);                  // the unfilled right half
  EXPECT_EQ(at({50, 50}), (Color32{0, 255, 0}));      // inside the mask
  EXPECT_EQ(at({200, 0}), black);                    // the child's part outside the mask
  const Color32 half = at({0, -600});
  EXPECT_EQ(half.r, 0);
  // Blue at alpha 0.5 over black is 255 * 0.5, about 128; the margin of 2 covers rounding.
  EXPECT_NEAR(half.b, 128, 2);

  // At zero both items must vanish, which also shows that nothing is left over from the frame
  // before.
  bar->set_fillAmount(0);
  faded->GetComponent<CanvasGroup>()->set_alpha(0);
  kit.harness().Step();
  EXPECT_EQ(at({-100, 600}), black);
  EXPECT_EQ(at({0, -600}), black);
}

TEST(UiDrawTest, WorldSpaceCanvasIsDrawnAndHitThroughTheCamera) {
  UiTestKit kit;
  kit.app().DestroyImmediate(kit.canvasObject());  // only the world canvas here
  auto& renderer = render::Renderer::Create(kit.app(), {});
  auto* cam = GameObject::Create("Main Camera")->AddComponent<render::Camera>();
  cam->set_backgroundColor(Color::Black());
  auto* go = GameObject::Create("WorldCanvas");
  auto* canvas = go->AddComponent<Canvas>();
  canvas->set_renderMode(RenderMode::WorldSpace);
  canvas->rectTransform()->set_sizeDelta({200, 100});
  canvas->rectTransform()->set_anchoredPosition({0, 0});  // it sat on the screen while it was an overlay
  // The panel now reaches from -1 to 1 across and -0.5 to 0.5 up, so (0.9, 0.4) is just inside it
  // and (1.2, 0) just outside.
  go->transform().set_localScale({0.01f, 0.01f, 1});    // 2 x 1 world units
  auto* panel = GameObject::Create("panel", go)->AddComponent<Image>();
  panel->rectTransform()->Stretch();
  panel->set_color(Color(1, 0, 0));
  int clicks = 0;
  panel->gameObject()->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  kit.harness().Step();

  auto at = [&](Vector3 world) {
    // The camera does the conversion, so the sampled points hold whatever part of the world it
    // shows.
    const Vector3 p = cam->WorldToScreenPoint(world);
    return renderer.ReadScreenPixels(Rect{p.x, p.y, 1, 1})->GetPixel(0, 0);
  };
  EXPECT_EQ(at({0.9f, 0.4f}), (Color32{255, 0, 0}));
  EXPECT_EQ(at({1.2f, 0}), (Color32{0, 0, 0, 255}));
  // The finger takes screen points, and this is the middle of the screen, where the panel is
  // drawn.
  kit.finger().Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  kit.finger().Tap({540, 960 + 200});  // above it: nothing
  EXPECT_EQ(clicks, 1);
}

TEST(UiDrawTest, WrappedLabelLinesFitTheirRectAtHalfScale) {
  UiTestKit kit;
  auto& renderer = render::Renderer::Create(kit.app(), {});  // 540 x 960: half the reference canvas
  ASSERT_EQ(renderer.outputWidth(), 540);
  auto* label = kit.Make("text", {700, 500}, {0, 0})->AddComponent<Label>();
  label->set_text(
      "In accordance with the rules that apply here, this notice tells you about our privacy policy. Read the "
      "terms below and learn more about the choices you have, how long we keep your data and what you can do.");
  label->set_fontSize(29);  // 14.5 pixels here: the glyphs come from the 15-pixel font
  kit.harness().Step();

  const auto& lines = label->textLayout().lines();
  // Fewer lines would leave too little to check and could mean that the text did not wrap.
  ASSERT_GE(lines.size(), 4u);
  auto frame = renderer.ReadOutputPixels();
  ASSERT_TRUE(frame);
  const float scale = renderer.outputScale();
  // The label's left edge is 190 and its top 1210, counted from the bottom. At scale 0.5 that
  // gives column 95 and, counted from the top as the pixel rows are, row (1920 - 1210) * 0.5 =
  // 355.
  const float left = (540 - 350) * scale, top = (1920 - (960 + 250)) * scale;
  const render::Color32* px = frame->topDownData();
  for (size_t i = 0; i < lines.size(); ++i) {
    const int y0 = static_cast<int>(top + lines[i].top * scale);
    const int y1 = static_cast<int>(top + (lines[i].top + lines[i].height) * scale);
    // Stays -1 for a line without ink, which then fails the lower bound below. The scan covers the
    // frame's full width, so ink beyond the rect is found too.
    int inkRight = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < frame->width(); ++x)
        if (const auto& c = px[static_cast<size_t>(y) * frame->width() + x]; c.r > 60) inkRight = std::max(inkRight, x);
    // The line ends where the layout says, inside the rect: not drawn wider and cut at its edge.
    const float end = left + lines[i].width * scale;
    EXPECT_LE(inkRight, end + 2) << "line " << i;
    // Glyphs may stop a little before the measured end, so more slack is given on this side than
    // on the other.
    EXPECT_GE(inkRight, end - 6) << "line " << i;
    EXPECT_LE(inkRight, left + 700 * scale) << "line " << i;
  }
}

// The texture of a label whose scale moves (pop-in and shrink-out tweens, another camera's view).
TEST(UiDrawTest, LabelTextureIsRemadeOnlyWhenItsScaleGrowsOrComesToRest) {
  UiTestKit kit;
  render::Renderer::Create(kit.app(), {});
  GameObject* holder = kit.Make("holder", {400, 100}, {0, 0});
  auto* label = kit.Make("text", {400, 100}, {0, 0}, holder)->AddComponent<Label>();
  label->set_text("Take a rest in the garden.");
  // Sets the scale on the parent, so the label has to notice a change that is not made on itself.
  auto drawAt = [&](float scale, int frames = 1) {
    holder->transform().set_localScale({scale, scale, 1});
    kit.harness().Step(frames);
  };
  // Several frames at one scale let it come to rest, and the count read next is the baseline for
  // the rest of the test.
  drawAt(1, 5);
  const int rested = label->rasterCount();
  EXPECT_GE(rested, 1);

  // Thirteen frames, each at a smaller scale, from 1 down to about 0.014.
  for (float s = 1; s > 0.01f; s *= 0.7f) drawAt(s);  // shrink-out: the texture is kept
  EXPECT_EQ(label->rasterCount(), rested);

  label->set_text("Hello! A nice day for a walk.");
  // The new text is first drawn at a hundredth of its size and grows by 1.4 a frame for 14 frames,
  // yet the whole run, rest included, may cost one texture.
  for (float s = 0.01f; s < 1; s *= 1.4f) drawAt(s);  // pop-in of new text: one texture, at the resting size
  drawAt(1, 5);
  EXPECT_EQ(label->rasterCount(), rested + 1);

  drawAt(0.5f, 6);  // resting at a new scale: remade once, drawn 1:1
  EXPECT_EQ(label->rasterCount(), rested + 2);

  // While nothing of the label can be seen, a new text must not cost a texture; it is made once
  // the label is back in view.
  holder->GetComponent<RectTransform>()->set_anchoredPosition({5000, 0});  // off the screen
  label->set_text("Honk!");
  kit.harness().Step(3);
  EXPECT_EQ(label->rasterCount(), rested + 2);
  holder->GetComponent<RectTransform>()->set_anchoredPosition({0, 0});
  kit.harness().Step(3);
  EXPECT_EQ(label->rasterCount(), rested + 3);
}

// A tint that moves (a button's press colour) keeps a plain label's texture and still draws in
// the new colour; a label with an outline or its own colour tags is remade, as its pixels differ.
TEST(UiDrawTest, ATintChangeKeepsAPlainLabelsTextureAndDrawsTheNewColour) {
  UiTestKit kit;
  auto& renderer = render::Renderer::Create(kit.app(), {});
  auto* label = kit.Make("text", {900, 300}, {0, 0})->AddComponent<Label>();
  label->set_text("HHHH");
  label->set_fontSize(120);
  label->set_color(Color(1, 0, 0));
  kit.harness().Step(2);
  const int made = label->rasterCount();
  // Finds the pixel with the largest channel sum. On the black screen that is solid ink, which the
  // large font size provides, and not a blended edge.
  auto brightestInk = [&] {
    auto frame = renderer.ReadOutputPixels();
    Color32 best{0, 0, 0, 0};
    const render::Color32* px = frame->topDownData();
    for (size_t i = 0; i < static_cast<size_t>(frame->width()) * frame->height(); ++i)
      if (const auto& c = px[i]; c.r + c.g + c.b > best.r + best.g + best.b) best = c;
    return best;
  };
  EXPECT_GT(brightestInk().r, 200);
  label->set_color(Color(0, 1, 0));
  kit.harness().Step(2);
  // Same count but a new colour on screen: the tint is applied when drawing and is not part of the
  // texture.
  EXPECT_EQ(label->rasterCount(), made);
  const Color32 green = brightestInk();
  EXPECT_GT(green.g, 200);
  // Hardly any red may be left, or the old colour would still be showing.
  EXPECT_LT(green.r, 40);

  label->set_text("<color=#0000FF>HH</color>HH");
  kit.harness().Step(2);
  // Read after the tagged text has been drawn, so the one remake expected next is due to the tint
  // alone.
  const int tagged = label->rasterCount();
  label->set_color(Color(1, 0, 0));
  kit.harness().Step(2);
  EXPECT_EQ(label->rasterCount(), tagged + 1) << "its tagged run keeps its own colour";

  auto outline = std::make_shared<render::FontMaterial>();
  outline->set_outlineWidth(2);
  // Goes back to text without tags, so that the outline is the one reason left for a remake.
  label->set_text("HH");
  label->set_fontSharedMaterial(outline);
  kit.harness().Step(2);
  const int outlined = label->rasterCount();
  label->set_color(Color(0, 0, 1));
  kit.harness().Step(2);
  EXPECT_EQ(label->rasterCount(), outlined + 1) << "the outline keeps its colour";
}

}  // namespace
}  // namespace platform::ui
