/*
 * Renders avatars to textures through one capture set and, in the second half, item icons to
 * files. Requests return before their pictures exist: a test starts one, steps frames until the
 * callback has run, then looks at sizes and pixels. The set has one avatar that is dressed anew
 * for each record, so several tests compare a picture with a second shot of the same outfit to
 * show that nothing carries over or gets out of order. Portraits land in the player's slots, batch
 * pictures go to the callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/kit/RoomKit.h"
#include "avatar/rig/Character.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/pose/CharacterPose.h"
#include "avatar/rig/CharacterFrontHair.h"
#include "avatar/rig/CharacterSkin.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/capture/CustomIconCaptureCamera.h"
#include "avatar/capture/CustomIconCaptureCharacter.h"
#include "avatar/capture/CustomIconCaptureDropDown.h"
#include "avatar/capture/CustomIconCaptureManager.h"
#include "avatar/capture/IconCaptureBuilder.h"
#include "avatar/items/ItemIconCache.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"

namespace brisora {
namespace {

using platform::render::Texture;
using Type = CharacterPartType;
using TexturePtr = CharacterCaptureCamera::TexturePtr;

// Different i give different clothes, hair and skin, so pictures of two records can be told apart
// by their pixels. Dressed(2), for example, wears front hair 120003 and shoes 260003.
CharacterData Dressed(int i) {
  CharacterData d;
  d.frontHair = 120001 + i;
  d.backHair = 130001 + i;
  d.inner = 210001 + i;
  d.pant = 230001 + i;
  d.shoes = 260001 + i;
  d.skinColorIndex = i;
  return d;
}

int DrawnPixels(const Texture& t) {
  int n = 0;
  // The comparison adds 1 for each pixel that isn't fully transparent, so an empty picture gives
  // 0.
  for (const auto& c : t.GetPixels32()) n += c.a > 0;
  return n;
}

// Exact, with no tolerance: the same outfit has to render to the very same pixels each time.
bool SamePixels(const Texture& a, const Texture& b) { return a.GetPixels32() == b.GetPixels32(); }

// One headless App with a player (its slots) and a capture set.
class Capture : public ::testing::Test {
 protected:
  // The members declared further down are already initialised when this body runs, so app and its
  // scope are in place for the objects made here.
  Capture() {
    platform::render::Renderer::Create(app, {.width = 540, .height = 960});
    testkit::InstallPlayerHooks();
    user = platform::GameObject::Create("User")->AddComponent<User>();
    capture = CharacterCaptureCamera::Build();
    h.Step();
  }
  CharacterSlots& Slots() { return *user->characterSlots; }
  CharacterSlots::Portraits& Portraits() { return Slots().CharacterProfileTextures(); }
  // Pictures of `records` from one batch at slot size.
  std::vector<TexturePtr> Shoot(std::vector<CharacterData> records) {
    // The callback writes to these two locals, so the function waits for it before returning. If
    // the batch doesn't finish within the limit, the expectation fails and the result is empty,
    // which callers catch by asserting the size.
    std::vector<TexturePtr> out;
    bool done = false;
    capture->CaptureInstanceCharacter(std::move(records), [&](const auto& t) { out = t, done = true; },
                                      CharacterCaptureCamera::kSlotSize, CharacterCaptureCamera::kSlotSize);
    EXPECT_TRUE(h.RunUntil([&] { return done; }, 100));
    return out;
  }

  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  User* user = nullptr;
  CharacterCaptureCamera* capture = nullptr;
};

TEST_F(Capture, PortraitOfADressedAvatarFillsItsSlotAndTheSetGoesQuiet) {
  int called = 0;
  capture->AddCapture(Dressed(2), 0, [&] { ++called; }, 256, 256);
  EXPECT_TRUE(capture->IsRunning());
  EXPECT_TRUE(capture->gameObject()->activeSelf());
  EXPECT_TRUE(h.RunUntil([&] { return called > 0; }, 10));
  ASSERT_EQ(Portraits().size(), 1u) << "an index equal to the count appends";
  const Texture& portrait = *Portraits()[0];
  EXPECT_EQ(portrait.width(), 256);
  EXPECT_EQ(portrait.height(), 256);
  const int drawn = DrawnPixels(portrait);
  // At least a twentieth of the 65536 pixels must be drawn, 3276 of them, and at least one must
  // stay clear.
  EXPECT_GT(drawn, 256 * 256 / 20) << "the avatar shows";
  EXPECT_LT(drawn, 256 * 256) << "on a clear background";
  EXPECT_FALSE(capture->IsRunning());
  EXPECT_FALSE(capture->gameObject()->activeSelf());
  EXPECT_FALSE(capture->character->gameObject()->activeSelf());

  // Replacing keeps the count; a portrait that does not exist is not invented.
  const TexturePtr first = Portraits()[0];
  // Index 0 now exists, so this replaces it. first keeps the old texture alive, which makes both
  // the pointer and the pixel comparison below valid.
  capture->AddCapture(Dressed(0), 0, [&] { ++called; }, 256, 256);
  EXPECT_TRUE(h.RunUntil([&] { return called == 2; }, 10));
  ASSERT_EQ(Portraits().size(), 1u);
  EXPECT_NE(Portraits()[0], first);
  EXPECT_FALSE(SamePixels(*Portraits()[0], *first)) << "another outfit, another picture";
  // Slot 3 doesn't exist while the count is 1, so nothing may be stored, yet the set has to switch
  // itself off as after any other shot.
  capture->UpdateCapture(Dressed(1), 3, [&] { ++called; }, 256, 256);
  h.Step(3);
  EXPECT_EQ(Portraits().size(), 1u);
  EXPECT_FALSE(capture->IsRunning()) << "a refused store still ends the capture";
}

TEST_F(Capture, AllSlotsAreShotOnePerFrameInSlotOrderOnlyWhenNoPortraitExists) {
  Slots().CharacterPartsDataList() = {Dressed(0), Dressed(1), Dressed(2)};
  int called = 0;
  capture->InitCaptureAll([&] { ++called; }, 256, 256);
  for (size_t frame = 1; frame <= 3; ++frame) {
    h.Step();
    EXPECT_EQ(Portraits().size(), frame) << "one avatar per frame";
  }
  EXPECT_TRUE(h.RunUntil([&] { return called == 1; }, 3));
  ASSERT_EQ(Portraits().size(), 3u);
  // The same records shot again as a batch have to match the portraits slot by slot, which checks
  // the order as well as the pictures. The comparison needs kSlotSize to give as many pixels as
  // 256 by 256.
  const auto singles = Shoot(Slots().CharacterPartsDataList());
  ASSERT_EQ(singles.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Portraits()[i]->width(), 256);
    EXPECT_TRUE(SamePixels(*Portraits()[i], *singles[i])) << "slot " << i;
  }
  // Without a difference between neighbours, the loop above would pass for any order.
  EXPECT_FALSE(SamePixels(*singles[0], *singles[1]));

  // With portraits present it calls back at once and renders nothing.
  const TexturePtr kept = Portraits()[1];
  capture->InitCaptureAll([&] { ++called; }, 256, 256);
  // No frame has run since the call, so the callback came from inside InitCaptureAll.
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(capture->IsRunning());
  EXPECT_EQ(Portraits().size(), 3u);
  EXPECT_EQ(Portraits()[1], kept);
}

TEST_F(Capture, BatchesReturnOnlyTheirOwnPicturesAndOverlapsAreRefused) {
  bool emptyDone = false;
  // The callback has to run inside the call, with an empty list; no frame is stepped before the
  // check.
  capture->CaptureInstanceCharacter({}, [&](const auto& t) { emptyDone = t.empty(); }, 384, 384);
  EXPECT_TRUE(emptyDone) << "an empty batch calls back at once";
  EXPECT_FALSE(capture->IsRunning());

  EXPECT_EQ(Shoot({Dressed(0), Dressed(1)}).size(), 2u);
  int calls = 0;
  std::vector<TexturePtr> second;
  capture->CaptureInstanceCharacter({Dressed(3)}, [&](const auto& t) { second = t, ++calls; }, 384, 512);
  // Asked for before any frame has run, so the batch above is still open. The refused callback
  // must not run at all: calls would reach 2, and a mix of both batches would give more than one
  // picture.
  capture->CaptureInstanceCharacter({Dressed(4), Dressed(5)}, [&](const auto&) { ++calls; }, 384, 512);
  h.Step(5);
  EXPECT_EQ(calls, 1) << "the overlapping request is refused";
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]->width(), 384);
  EXPECT_EQ(second[0]->height(), 512);
  EXPECT_GT(DrawnPixels(*second[0]), 0);
}

TEST_F(Capture, APortraitAfterATuckingOnepieceSortsItsSkirtUnderTheJacket) {
  CharacterData jacket;
  jacket.inner = 210001;
  jacket.outer = 220001;
  jacket.skirt = 240001;  // normal skirt picture
  CharacterData onepiece;
  onepiece.onepiece = 250003;  // only the skirt picture that lies over the outer top
  const auto alone = Shoot({jacket});
  // Both records go through the same avatar. The one-piece changes how the skirt is sorted, and
  // the jacket after it has to set that back, or its skirt would be drawn over the jacket and
  // differ from the shot taken alone.
  const auto after = Shoot({onepiece, jacket});
  ASSERT_EQ(alone.size(), 1u);
  ASSERT_EQ(after.size(), 2u);
  CharacterCody::Character* front = capture->character->FrontCharacter();
  EXPECT_EQ(front->CharacterSkirt()->SkirtSpriteRenderer()->sortingOrder(), 30);
  EXPECT_TRUE(SamePixels(*after[1], *alone[0])) << "the one-piece before leaves nothing behind";
}

TEST_F(Capture, StudioPicturesTakeTheirPosesInOrder) {
  auto pose = CharacterPose::GetPoseData(CharacterPose::kDefaultPose);
  ASSERT_TRUE(pose.ok()) << pose.error();
  // Two copies of the default pose that differ in direction alone, so any difference between the
  // pictures comes from the view.
  CharacterPoseData front = *pose, side = *pose;
  front.direction = "F";
  side.direction = "S";
  TexturePtr image;
  capture->LoadCapture(Dressed(1), side, [&](TexturePtr t) { image = std::move(t); }, 384, 512);
  ASSERT_TRUE(h.RunUntil([&] { return image != nullptr; }, 10));
  EXPECT_EQ(image->width(), 384);
  EXPECT_EQ(image->height(), 512);
  EXPECT_FALSE(capture->IsRunning());
  EXPECT_EQ(capture->character->NowDirection(), CharacterDirectionType::S);

  std::vector<TexturePtr> buttons;
  // Takes poses but no outfit: the avatar still wears what LoadCapture put on. The second picture
  // must therefore equal a plain shot of Dressed(1) taken while the side pose is still in place.
  capture->CapturePose({front, side}, [&](const auto& t) { buttons = t; }, 256, 256);
  ASSERT_TRUE(h.RunUntil([&] { return !buttons.empty(); }, 10));
  ASSERT_EQ(buttons.size(), 2u);
  const auto singles = Shoot({Dressed(1)});  // the outfit stays; the last pose (side) stays too
  EXPECT_TRUE(SamePixels(*buttons[1], *singles[0]));
  EXPECT_FALSE(SamePixels(*buttons[0], *buttons[1])) << "front and side views differ";
}

// ---- Icon capture tool --------------------------------------------------------------------------

class IconTool : public Capture {
 protected:
  // Runs after the Capture constructor, so app and the capture set exist. Build returns just the
  // manager, so the rig and the camera are looked up by type.
  IconTool() {
    manager = IconCaptureBuilder::Build();
    h.Step();
    rig = app.FindObjectOfType<CustomIconCaptureCharacter>(true);
    camera = app.FindObjectOfType<CustomIconCaptureCamera>(true);
  }
  CustomIconCaptureManager* manager = nullptr;
  CustomIconCaptureCharacter* rig = nullptr;
  CustomIconCaptureCamera* camera = nullptr;
};

TEST_F(IconTool, ListEntriesRunFromFrontHairToBackgroundAndEachTypeHasItsFraming) {
  platform::ui::Dropdown* list = manager->captureDropDown->Dropdown();
  ASSERT_EQ(list->options().size(), 22u);
  EXPECT_EQ(list->options().front().text, "HAIR_FRONT");
  EXPECT_EQ(list->options().back().text, "ACCESSORY_BACKGROUND");
  list->set_value(0);
  EXPECT_EQ(manager->ChosenType(), Type::HAIR_FRONT);
  list->set_value(21);
  EXPECT_EQ(manager->ChosenType(), Type::ACCESSORY_BACKGROUND);

  struct Case {
    Type type;
    float y, size;
  };
  // The order of the cases counts: SKIN has no framing of its own and is expected to show the 1.53
  // and 2.1 that ACCESSORY_BODY left. Moving or adding a case before it changes what it must
  // expect.
  const Case cases[] = {{Type::HAIR_FRONT, 2.8f, 2.1f},     {Type::ACCESSORY_HAND, 1.53f, 2.4f},
                        {Type::ACCESSORY_EAR, 3.4f, 1.5f},  {Type::SOCKS, 0.33f, 0.73f},
                        {Type::ACCESSORY_BACKGROUND, 3.8f, 2}, {Type::ACCESSORY_BODY, 1.53f, 2.1f},
                        {Type::SKIN, 1.53f, 2.1f}};  // SKIN keeps the framing before it
  for (const Case& c : cases) {
    camera->SetCameraPosition(c.type);
    camera->SetCameraScale(c.type);
    EXPECT_FLOAT_EQ(camera->characterCaptureCamera->transform().localPosition().y, c.y) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(camera->captureCamera->orthographicSize(), c.size) << static_cast<int>(c.type);
  }
}

TEST_F(IconTool, FrontHairModeShowsHeadHairBodyAndLegsButNoArmsOrNeck) {
  rig->SetCaptureMode(Type::ONEPIECE);  // everything of the head and skin off first
  // Coming from another mode, this one has to switch parts on again as well as off; starting from
  // a fresh rig would not show the first half.
  rig->SetCaptureMode(Type::HAIR_FRONT);
  CharacterCody::Character& r = *rig->character;
  auto shown = [&](CharacterSkin::Index i) { return r.CharacterSkin()->Get(i)->gameObject()->activeSelf(); };
  EXPECT_TRUE(shown(CharacterSkin::HEAD));
  EXPECT_TRUE(shown(CharacterSkin::BODY));
  EXPECT_TRUE(shown(CharacterSkin::LEG_LEFT_TOP));
  EXPECT_FALSE(shown(CharacterSkin::NECK));
  EXPECT_FALSE(shown(CharacterSkin::ARM_RIGHT_BOTTOM));
  EXPECT_TRUE(r.CharacterFrontHair()->HairSkin()->gameObject()->activeSelf());
}

TEST_F(IconTool, StartWritesOneIconFilePerItemOfTheChosenType) {
  // List entries count from 0 and types from 1, so the entry is the type's number less one.
  manager->captureDropDown->Dropdown()->set_value(static_cast<int>(Type::SOCKS) - 1);
  ItemIconCache& cache = *manager->loader;
  manager->StartCapture();
  EXPECT_TRUE(cache.isCacheLoading);
  const int n = CharacterSpriteContainer::GetItemCount(Type::SOCKS);
  // There are n + 1 icons, for indexes 0 to n, and the limit leaves a few steps to spare.
  // isCacheLoading is set inside StartCapture and cleared at the end, so it serves as the signal
  // that the files are written.
  ASSERT_TRUE(h.RunUntil([&] { return !cache.isCacheLoading; }, n + 10));
  for (int i = 0; i <= n; ++i) {
    const auto file = ItemIconCache::IconFile(Type::SOCKS, i);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
  }
  EXPECT_FALSE(std::filesystem::exists(ItemIconCache::IconFile(Type::SOCKS, n + 1)));
  auto icon = Texture::Load(ItemIconCache::IconFile(Type::SOCKS, 3));
  ASSERT_TRUE(icon.ok()) << icon.error();
  EXPECT_EQ((*icon)->width(), CustomIconCaptureCamera::ICON_SIZE);
  EXPECT_EQ((*icon)->height(), CustomIconCaptureCamera::ICON_SIZE);
  EXPECT_GT(DrawnPixels(**icon), 0) << "the socks show";
  EXPECT_FALSE(ItemIconCache::IsCacheInit()) << "a single type leaves the full pass undone";
}

}  // namespace
}  // namespace brisora
