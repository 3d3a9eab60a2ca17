/*
 * Checks how placed studio objects behave over time and under edits: sticker animation, bubble
 * growth, mirroring and gallery pictures. Each test opens a fresh studio, places objects through
 * the list buttons and reads the resulting components. Time comes from the app's clock, which
 * moves as the test steps frames, so intervals can be measured exactly. Objects come from pools
 * and are found by name and number, so the order of placing decides which name a test must look
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "studio/objects/SpeechBubble.h"
#include "studio/objects/Sticker.h"
#include "studio/objects/StudioSpriteContainer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

class Objects : public StudioKit {
 protected:
  void SetUp() override {
    StudioKit::SetUp();
    Open();
  }
  platform::Vector2 Size(platform::ui::Graphic* g) { return g->rectTransform()->sizeDelta(); }
  // The app clock counts microseconds; dividing by 1e6 gives seconds.
  double Now() { return static_cast<double>(app->clock().timeUs()) / 1e6; }
};

TEST_F(Objects, AnimatedStickerShowsThirtyFramesEveryHalfSecondAtOnePointFourTimes) {
  Place("stickerButton", 1);
  auto* sticker = Find("Sticker0")->GetComponent<Sticker>();
  ASSERT_EQ(sticker->sprites.size(), 30u) << "the plain picture and frames 1 to 29";
  // The shown size is the sprite's own size times 1.4, so a picture 200 wide appears 280 wide.
  const platform::Rect native = sticker->sprites[0]->rect();
  EXPECT_NEAR(Size(sticker->stickerImage.get()).x, native.width * 1.4f, 1e-3);
  EXPECT_NEAR(Size(sticker->stickerImage.get()).y, native.height * 1.4f, 1e-3);
  std::set<int> seen;
  int frame = sticker->ShownFrame();
  double changed = Now();
  std::vector<double> gaps;
  // A frame enters `seen` only when the sticker changes to it, so the starting frame counts once
  // the cycle returns to it. That takes 30 changes of half a second, 15 seconds or 900 steps at 60
  // a second; the limit of 960 leaves one second spare.
  for (int steps = 0; steps < 60 * 16 && seen.size() < 30; ++steps) {
    h.Step();
    if (sticker->ShownFrame() == frame) continue;
    // Frames advance one at a time and wrap, so 29 is followed by 0; a skipped frame fails here.
    EXPECT_EQ(sticker->ShownFrame(), (frame + 1) % 30);
    gaps.push_back(Now() - changed);
    frame = sticker->ShownFrame();
    changed = Now();
    seen.insert(frame);
    EXPECT_EQ(sticker->stickerImage->sprite(), sticker->sprites[static_cast<size_t>(frame)]);
  }
  EXPECT_EQ(seen.size(), 30u);
  // A change can only be noticed at a step, so a gap may differ from half a second by one step of
  // 1/60 s.
  for (double gap : gaps) EXPECT_NEAR(gap, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(Objects, StillStickerDoesNotAnimate) {
  Place("stickerButton", 3);
  auto* sticker = Find("Sticker0")->GetComponent<Sticker>();
  EXPECT_EQ(sticker->sprites.size(), 1u);
  const auto shown = sticker->stickerImage->sprite();
  // Two seconds cover four of the animated sticker's half-second intervals, enough for a change to
  // show.
  h.StepSeconds(2);
  EXPECT_EQ(sticker->stickerImage->sprite(), shown);
  // The list marks only the animated one.
  Tap("stickerButton");
  EXPECT_TRUE(Child(Find("studioObjectButton1"), "specialObjectIcon")->activeSelf());
  EXPECT_FALSE(Child(Find("studioObjectButton3"), "specialObjectIcon")->activeSelf());
}

// A bubble of a test catalogue whose inner rect is the typed text's size divided by the factors.
TEST_F(Objects, BubbleGrowsByTheLargerOverflowOfItsText) {
  const std::string text = "Hello studio";
  Place("speechBubbleButton", 1);
  // The probe is there to measure the text as rendered. It stays in the picture as SpeechBubble0,
  // which is why the bubbles under test come out as SpeechBubble1.
  auto* probe = Find("SpeechBubble0")->GetComponent<SpeechBubble>();
  Type(probe->gameObject(), text);
  const float tw = probe->showText->renderedWidth(), th = probe->showText->renderedHeight();
  ASSERT_GT(tw, 0);
  struct Case {
    // `wide` and `tall` are the text's size relative to the inner rect, and `grown` is the
    // expected scale of both sides: the larger of the two, but at least 1. So 1.1 and 1.4 give
    // 1.4, while 0.8 and 0.8 leave the bubble as it is.
    float wide, tall, grown;
  } cases[] = {{0.8f, 0.8f, 1}, {1.5f, 0.8f, 1.5f}, {1.5f, 1.2f, 1.5f}, {1.1f, 1.4f, 1.4f}};
  // Starts past the four bubbles of the catalogue, so the added entries do not clash with real
  // ones.
  int index = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wide);
    // Borders leave an inner rect of tw / wide by th / tall.
    const float iw = tw / c.wide, ih = th / c.tall;
    platform::render::SpriteAtlas::Entry e;
    e.name = StudioSpriteContainer::SpriteName(StudioObjectType::SPEECH_BUBBLE, index);
    // Entry sizes are whole numbers but the inner rect must be exact, so the borders take up the
    // fraction. With iw = 100.5 the width is 101 + 40 = 141, each side border is 20.25, and 141 -
    // 40.5 leaves 100.5.
    e.width = static_cast<int>(std::ceil(iw)) + 40;
    e.height = static_cast<int>(std::ceil(ih)) + 40;
    const float side = (static_cast<float>(e.width) - iw) / 2, cap = (static_cast<float>(e.height) - ih) / 2;
    e.border = {side, cap, side, cap};
    {
      platform::App::Scope s(*app);
      // Works on a copy of the entries and swaps in a new atlas before placing, so the list can
      // offer a button with the new index. Entries from earlier cases stay in it.
      auto entries = StudioSpriteContainer::Instance()->atlas->entries();
      entries.push_back(e);
      StudioSpriteContainer::Instance()->atlas = std::make_shared<platform::render::SpriteAtlas>("Studio", entries);
    }
    Place("speechBubbleButton", index);
    platform::GameObject* go = Find("SpeechBubble1");  // the first free one: each case deletes its bubble
    ASSERT_NE(go, nullptr);
    auto* bubble = go->GetComponent<SpeechBubble>();
    Drag(go, {540, 1200});
    Type(go, text);
    EXPECT_NEAR(Size(bubble->bubbleImage.get()).x, static_cast<float>(e.width) * c.grown, 0.05);
    EXPECT_NEAR(Size(bubble->bubbleImage.get()).y, static_cast<float>(e.height) * c.grown, 0.05);
    Tap("deleteButton");
    ++index;
  }
}

TEST_F(Objects, MirroringABubbleTwiceRestoresItAndItsTextKeepsReading) {
  Place("speechBubbleButton", 1);
  auto* bubble = Find("SpeechBubble0")->GetComponent<SpeechBubble>();
  // Only the direction of the x scale is compared, not its amount.
  auto sign = [](platform::Transform& t) { return t.localScale().x > 0 ? 1 : -1; };
  Tap("flipButton");
  EXPECT_EQ(sign(bubble->transform()), -1);
  // The text is flipped inside a flipped bubble, and -1 times -1 gives an upright result.
  EXPECT_EQ(sign(bubble->showText->transform()), -1) << "mirrored twice over: reads left to right";
  Tap("flipButton");
  EXPECT_EQ(sign(bubble->transform()), 1);
  EXPECT_EQ(sign(bubble->showText->transform()), 1);
}

TEST_F(Objects, GalleryStickerAndFrameLeaveWhenThePickerIsCancelled) {
  // No pick queued: the player backs out of the picker.
  Place("stickerButton", 0);
  // Frame 1 asks for a picture as well, so it leaves on a cancelled pick just like the gallery
  // sticker.
  Place("frameButton", 1);
  h.Step(5);
  EXPECT_FALSE(Find("Sticker0"));
  EXPECT_FALSE(Find("Frame0"));
  EXPECT_EQ(Scaler()->Target(), nullptr) << "the sticker's selection went with it";
  // A picked picture is fitted and stays.
  NextPick(Photo());
  // The pick has to be queued before this, because placing entry 0 is what opens the picker.
  Place("stickerButton", 0);
  ASSERT_TRUE(h.RunUntil([&] { return Find("Sticker0") && Find("Sticker0")->GetComponent<Sticker>()->GetLocalPathImage()->LoadedTexture(); }, 30));
  const platform::Vector2 size = Find("Sticker0")->GetComponent<platform::ui::RectTransform>()->sizeDelta();
  // The longer side is fitted to 400, whichever way the picture lies; the shorter side is not
  // checked.
  EXPECT_NEAR(std::max(size.x, size.y), 400, 0.01);
}

}  // namespace
}  // namespace brisora::test
