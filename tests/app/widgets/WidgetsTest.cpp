/*
 * Puts the small UI widgets on a canvas, lets simulated time pass and checks their state between
 * steps. A test adds a widget to a rect, calls or taps it, steps frames or seconds, and reads back
 * the text, scale, size, sprite or active flag. Some checks come straight after the call, before
 * any step, because the start state of a tween has to be in place at once. The last test draws a
 * label and dots with a renderer and saves the picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/widgets/ButtonTween.h"
#include "app/widgets/DisableObject.h"
#include "app/widgets/NativeSizeImage.h"
#include "app/widgets/NativeSizeRawImage.h"
#include "app/widgets/NumberText.h"
#include "app/widgets/PageDot.h"
#include "app/widgets/PanelScaleAnim.h"
#include "app/widgets/VelmoTween.h"
#include "platform/core/Harness.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/TempDir.h"

namespace brisora {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
namespace ui = platform::ui;
namespace anim = platform::anim;

struct WidgetsTest : ::testing::Test {
  // Order matters: app comes from h and scope from app, and scope has to be in force before the
  // constructor makes objects, since GameObject::Create is given no App.
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  GameObject* canvas = nullptr;

  WidgetsTest() {
    ui::EventSystem::Of(app);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
    h.Step();
  }
  GameObject* Rect(const std::string& name, Vector2 size) {
    auto* go = GameObject::Create(name, canvas);
    go->AddComponent<ui::RectTransform>()->set_sizeDelta(size);
    return go;
  }
  // Inside this function h is the picture's height and hides the harness.
  std::shared_ptr<platform::render::Sprite> Picture(int w, int h) {
    return platform::render::Sprite::Create(platform::render::Texture::Create(w, h));
  }
};

TEST_F(WidgetsTest, NumberTextGroupsDigitsInThreesWithTheSignOutside) {
  auto* label = Rect("txtScore", {400, 80})->AddComponent<ui::Label>();
  auto* number = label->gameObject()->AddComponent<NumberText>();
  number->text = label;
  // Commas count from the right and the sign is no digit: -100 stays as it is instead of becoming
  // -,100, and -1234567 splits into 1, 234 and 567 behind the minus.
  const struct {
    int64_t in;
    const char* out;
  } cases[] = {{0, "0"},           {7, "7"},           {999, "999"},         {1000, "1,000"},
               {100000, "100,000"}, {1000000, "1,000,000"}, {-100, "-100"}, {-1000, "-1,000"},
               {-1234567, "-1,234,567"}};
  for (const auto& c : cases) {
    number->SetText(c.in);
    EXPECT_EQ(label->text(), c.out) << c.in;
  }
}

TEST_F(WidgetsTest, ButtonTweenFastRepeatedTapsNeverDriftTheButton) {
  GameObject* go = Rect("btnPlay", {300, 120});
  go->AddComponent<ui::Image>();
  int clicks = 0;
  go->AddComponent<ui::Button>()->onClick.Add([&] { ++clicks; });
  // The resting scale is 2 before the tween is added and before its first frame, so the bounce has
  // to be relative to 2, not to 1.
  go->transform().set_localScale(Vector3(2, 2, 1));
  go->AddComponent<ButtonTween>();
  h.Step();
  auto& input = platform::input::Input::Of(app);
  const Vector2 at = *ui::ScriptRunner::ScreenCentre(*go);
  float lowest = 2, highest = 2;
  for (int i = 0; i < 40; ++i) {  // a tap every few frames, mostly inside the previous bounce
    input.InjectTap(at);
    // The gaps run through 1 to 5 frames in turn. A bounce that took the current scale as its rest
    // would shrink further with each interrupted tap, and lowest would fall below 2 *
    // onClickScale.
    for (int f = 0; f < 1 + i % 5; ++f) {
      h.Step();
      const float s = go->transform().localScale().x;
      lowest = std::min(lowest, s);
      highest = std::max(highest, s);
    }
  }
  EXPECT_EQ(clicks, 40) << "the button's own click still runs beside the bounce";
  EXPECT_LT(lowest, 1.95f) << "taps reached the bounce";
  EXPECT_GE(lowest, 2 * ButtonTween::onClickScale - 1e-4f);
  EXPECT_LE(highest, 2 + 1e-4f);
  // Gives the last bounce time to end, so that the resting scale can be compared to float
  // precision.
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2);
  EXPECT_FLOAT_EQ(go->transform().localScale().y, 2);
}

TEST_F(WidgetsTest, PanelOpensFromZeroAndClosesFromWhereItIs) {
  GameObject* panel = Rect("NicknamePanel", {600, 400});
  auto* anim = panel->AddComponent<PanelScaleAnim>();
  h.Step();
  // Half size beforehand, so that reading 0 straight after the call, with no frame run, shows that
  // opening resets the scale itself.
  panel->transform().set_localScale(Vector3(0.5f, 0.5f, 1));
  int opened = 0;
  anim->ActivePanel(true, [&] { ++opened; });
  EXPECT_EQ(panel->transform().localScale().x, 0) << "opening always starts from zero";
  h.StepSeconds(0.15);
  EXPECT_EQ(opened, 0);
  // 0.15 s is too early for the callback, 0.4 s in total is enough. The panel ends with z = 0,
  // although z was 1 before.
  h.StepSeconds(0.25);
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(panel->transform().localScale().z, 0);

  panel->transform().set_localScale(Vector3(0.8f, 0.8f, 0));
  anim->ActivePanel(false);  // no callback
  h.Step();
  // One frame in, the scale has to be just under the 0.8 it closed from; a jump to zero would fall
  // below 0.7.
  const float early = panel->transform().localScale().x;
  EXPECT_GT(early, 0.7f) << "closing starts from the current scale";
  EXPECT_LT(early, 0.8f);
  h.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0);
}

TEST_F(WidgetsTest, RectWidthGrowInCalledAgainTargetsThePartialWidth) {
  auto* rt = Rect("RewardBar", {400, 50})->GetComponent<ui::RectTransform>();
  // The call takes the present width, 400, as its target, sets the width to 0 at once and grows
  // it. Linear over 1 s, it is near 200 after half a second.
  VelmoTween::DoRectWidthtUp(rt, 1.0f, anim::Ease::Linear);
  EXPECT_EQ(rt->sizeDelta().x, 0);
  h.StepSeconds(0.5);
  const float partial = rt->sizeDelta().x;
  EXPECT_NEAR(partial, 200, 10);
  // The bar is about 200 wide at this moment, so that becomes the new target and the full 400 is
  // lost. Code that wants the full width has to let one tween end before it starts the next.
  VelmoTween::DoRectWidthtUp(rt, 2.0f, anim::Ease::Linear);  // outlasts the first tween
  h.StepSeconds(2.5);
  EXPECT_NEAR(rt->sizeDelta().x, partial, 0.5f) << "the second call tweens to the width it found";
  EXPECT_EQ(rt->sizeDelta().y, 50);
}

TEST_F(WidgetsTest, ScaleGrowInsStartFromTheirStartStates) {
  auto* t = &Rect("Reward", {100, 100})->transform();
  // From the second case on, y stands at the 2 left by the case before, so the start check shows
  // that the call sets the scale itself. DoXScaleUp begins with y at 1 and still has to bring it
  // to 2.
  const struct {
    void (*fn)(platform::Transform*, Vector3, float, anim::Ease);
    Vector3 start;
  } cases[] = {{&VelmoTween::DoScaleUp, {0, 0, 0}}, {&VelmoTween::DoYScaleUp, {1, 0, 0}},
               {&VelmoTween::DoXScaleUp, {0, 1, 0}}};
  for (const auto& c : cases) {
    c.fn(t, Vector3(2, 2, 2), 0.3f, anim::Ease::OutQuart);
    EXPECT_EQ(t->localScale().x, c.start.x);
    EXPECT_EQ(t->localScale().y, c.start.y);
    h.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(t->localScale().y, 2);
  }
}

TEST_F(WidgetsTest, PageDotsShowTheCountAndMarkOnlyTheCurrentPage) {
  auto* dots = Rect("PageDot", {500, 50})->AddComponent<PageDot>();
  dots->normalSprite = Picture(8, 8);
  dots->selectSprite = Picture(10, 10);
  std::vector<ui::Image*> images;
  for (int i = 0; i < 5; ++i) {
    images.push_back(Rect("dot" + std::to_string(i), {20, 20})->AddComponent<ui::Image>());
    dots->dotImages.emplace_back(images.back());
  }
  dots->SetPageCount(3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(images[i]->gameObject()->activeSelf(), i < 3) << i;
  dots->SetPage(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(images[i]->sprite(), i == 1 ? dots->selectSprite : dots->normalSprite);
  dots->SetPage(3);  // beyond the pages in use: every visible dot is normal
  for (int i = 0; i < 3; ++i) EXPECT_EQ(images[i]->sprite(), dots->normalSprite);
}

TEST_F(WidgetsTest, NativeSizeFitsTheLongerSideToTheTarget) {
  const struct {
    // Both sides scale by 50 over the longer one: 200x100 by 0.25 to 50x25, 100x300 by a sixth to
    // 16.67x50. The rects start at 1x1, so the proportions must come from the picture.
    int w, h;
    float outW, outH;
  } cases[] = {{200, 100, 50, 25}, {100, 100, 50, 50}, {100, 300, 50.0f / 3, 50}};
  for (const auto& c : cases) {
    auto* image = Rect("imgItem", {1, 1})->AddComponent<ui::Image>();
    image->set_sprite(Picture(c.w, c.h));
    auto* fit = image->gameObject()->AddComponent<NativeSizeImage>();
    fit->targetImage = image;
    fit->SetTargetSize(50);
    fit->SetNativeSize();
    EXPECT_NEAR(image->rectTransform()->sizeDelta().x, c.outW, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(image->rectTransform()->sizeDelta().y, c.outH, 0.01f) << c.w << "x" << c.h;

    auto* raw = Rect("rawItem", {1, 1})->AddComponent<ui::RawImage>();
    raw->set_texture(platform::render::Texture::Create(c.w, c.h));
    auto* rawFit = raw->gameObject()->AddComponent<NativeSizeRawImage>();
    rawFit->targetImage = raw;
    rawFit->SetTargetSize(50);
    rawFit->SetNativeSize();
    EXPECT_NEAR(raw->rectTransform()->sizeDelta().x, c.outW, 0.01f);
    EXPECT_NEAR(raw->rectTransform()->sizeDelta().y, c.outH, 0.01f);
  }
}

TEST_F(WidgetsTest, DisableObjectHidesItselfAfterEachActivation) {
  GameObject* go = Rect("CopiedMark", {100, 40});
  go->AddComponent<DisableObject>();
  // Still shown after 0.25 s and hidden by 0.35 s. The delay has to start anew with each
  // activation; one counted from the object's creation would not hide it the second time.
  h.StepSeconds(0.25);
  EXPECT_TRUE(go->activeSelf());
  h.StepSeconds(0.1);
  EXPECT_FALSE(go->activeSelf());
  go->SetActive(true);
  h.StepSeconds(0.35);
  EXPECT_FALSE(go->activeSelf()) << "again after the next activation";
}

}  // namespace
}  // namespace brisora

#include "platform/render/Renderer.h"

namespace brisora {
namespace {

// $BRISORA_WIDGETS_PNG keeps the picture of a score label and page dots.
TEST(WidgetsScreenshot, ScoreAndPageDotsDraw) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto& renderer = platform::render::Renderer::Create(app, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  auto* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::CanvasScaler>();
  auto* scoreGo = platform::GameObject::Create("txtScore", canvas);
  scoreGo->AddComponent<ui::RectTransform>()->set_sizeDelta({800, 160});
  auto* label = scoreGo->AddComponent<ui::Label>();
  label->set_fontSize(120);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  auto* number = scoreGo->AddComponent<NumberText>();
  number->text = label;
  number->SetText(1000000);
  auto* dots = platform::GameObject::Create("PageDot", canvas)->AddComponent<PageDot>();
  dots->normalSprite = platform::render::Sprite::Create(platform::render::Texture::Create(8, 8, {120, 120, 120, 255}));
  dots->selectSprite = platform::render::Sprite::Create(platform::render::Texture::Create(8, 8, {255, 200, 40, 255}));
  for (int i = 0; i < 5; ++i) {
    auto* dot = platform::GameObject::Create("dot" + std::to_string(i), dots->gameObject());
    auto* rt = dot->AddComponent<ui::RectTransform>();
    rt->set_sizeDelta({40, 40});
    // The dots stand 80 apart from -160 to 160, below the label. A page count of 4 hides the
    // fifth, at 160, and page 1 is the dot at -80.
    rt->set_anchoredPosition({-160.0f + 80.0f * i, -300});
    dots->dotImages.emplace_back(dot->AddComponent<ui::Image>());
  }
  dots->SetPageCount(4);
  dots->SetPage(1);
  h.Step(2);
  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("widgets.png", "BRISORA_WIDGETS_PNG");
  // The test checks that the file gets written, not how the picture looks.
  EXPECT_TRUE(renderer.Screenshot(file).ok());
}

}  // namespace
}  // namespace brisora
