#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/Renderer.h"
#include "tests/common/ScreenPicture.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

// A composed picture drawn by the renderer: the catalogue background fills the screen, the
// placed objects show over it and the lists below. BRISORA_STUDIO_SHOT names a folder that keeps
// the screenshot for a look.
TEST_F(StudioKit, ComposedPictureIsDrawn) {
  ASSERT_TRUE(platform::render::Renderer::Create(*app, {.width = 540, .height = 960}).ok());
  const std::string photo = Photo();
  Open();
  Place("backgroundButton", 3);
  Place("stickerButton", 1);
  Drag(Find("Sticker0"), {250, 1500});
  Place("stickerButton", 4);
  Drag(Find("Sticker1"), {800, 1430});
  Tap("flipButton");
  NextPick(photo);
  Place("frameButton", 2);
  ASSERT_TRUE(h.RunUntil([&] { return Scaler()->Target() != nullptr; }, 60));
  Drag(Find("Frame0"), {780, 1050});
  Tap("characterImageButton");
  Tap("characterImageButton0");
  Tap("poseButton2");
  Drag(Find("CharacterImage0"), {330, 950});
  Place("speechBubbleButton", 1);
  platform::GameObject* bubble = Find("SpeechBubble0");
  Drag(bubble, {560, 1380});
  Type(bubble, "Hello!");
  h.Step(30);
  const char* keep = std::getenv("BRISORA_STUDIO_SHOT");
  const std::filesystem::path dir = keep ? std::filesystem::path(keep) : h.NewTempDir();
  testkit::ScreenPicture picture;
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(*app), dir / "studio.png", picture));
  EXPECT_TRUE(picture.HasMarks({330, 950}, {200, 300})) << "the avatar is drawn";
  EXPECT_TRUE(picture.HasMarks({560, 1380}, {200, 120})) << "the bubble is drawn";
  // The avatar selected: its pose pictures below.
  Tap(Find("CharacterImage0"));
  h.Step(30);
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(*app), dir / "studio-poses.png", picture));
  EXPECT_TRUE(picture.HasMarks({115, 300}, {150, 150})) << "the first pose's picture";
}

}  // namespace
}  // namespace brisora::test
