/*
 * Checks what the studio stores and what it makes of a stored record, including damaged ones. A
 * test writes a record into the settings and then opens the studio, or opens it first and loads a
 * record by hand. It waits for the restore to finish before counting objects in the pools. Tapping
 * the lobby button saves the picture, and the stored text is parsed again to see what was kept. A
 * record meant for start-up must be stored before Open, since the start-up is what reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "avatar/items/CharacterSlots.h"
#include "studio/objects/CharacterImage.h"
#include "studio/objects/LocalPathImage.h"
#include "studio/objects/StudioFrame.h"
#include "studio/records/StudioSaveData.h"
#include "studio/save/StudioSave.h"
#include "platform/data/Settings.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

class Restore : public StudioKit {
 protected:
  // Writes under the key that the studio's own save uses. Settings belong to the running app, so
  // this and Stored enter its scope first.
  void Store(const std::string& text) {
    platform::App::Scope s(*app);
    platform::data::Settings::Instance().SetString(StudioSave::kSettingKey, text);
  }
  std::string Stored() {
    platform::App::Scope s(*app);
    return platform::data::Settings::Instance().GetString(StudioSave::kSettingKey);
  }
  // Gives a catalogue sticker at a fixed height; only the index and x vary. Index 0 means a
  // gallery picture and also needs a path.
  static StickerData Sticker(int index, float x) {
    StickerData d;
    d.studioObjectType = StudioObjectType::STICKER;
    d.index = index;
    d.position = {x, 1200};
    return d;
  }
  // Not static, unlike Sticker, because it copies the look of the guest's first avatar slot. An
  // empty pose name is expected to end in the default pose.
  CharacterImageData Avatar(const std::string& pose) {
    CharacterImageData d;
    d.studioObjectType = StudioObjectType::CHARACTER_IMAGE;
    d.position = {540, 900};
    d.characterPose = pose;
    d.characterData = Player(*app).characterSlots->CharacterPartsDataList()[0];
    return d;
  }
  int Placed(StudioObjectSpawner* s) { return s->GetStudioObjectPool()->ActiveCount(); }
};

// Whatever the stored record holds, the start-up ends and lowers the BLOCK panel.
TEST_F(Restore, AnyStoredRecordEndsTheStartUpAndLowersTheBlockPanel) {
  // Twelve stickers and six avatars against pools of ten and four: the surplus is dropped and the
  // start-up still finishes.
  StudioSaveData many;
  for (int i = 0; i < 12; ++i) many.studioObjectDataList.push_back(Sticker(3, 100.0f + 60 * i));
  for (int i = 0; i < 6; ++i) many.characterImageDataList.push_back(Avatar(""));
  StudioSaveData lostPose;
  // An unknown pose costs the avatar only its pose, not its place: both avatars are expected in
  // the picture with the default pose.
  lostPose.characterImageDataList = {Avatar("NoSuchPose"), Avatar("")};
  struct Case {
    const char* what;
    std::string stored;
    int stickers, avatars;
  } cases[] = {{"more records than the pools hold", many.ToJson(), 10, 4},
               {"not a composition", "{\"studioObjectDataList\": [", 0, 0},
               {"a root that is no object", "[1, 2]", 0, 0},
               {"a pose without its resource", lostPose.ToJson(), 0, 2},
               {"nothing stored", "", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store(c.stored);
    // The panel sits in the overlay and outlives the scene, while each case loads the scene anew.
    // Without this reset the count would add up over the cases.
    block->lowered = 0;
    Open();
    EXPECT_EQ(block->lowered, 1);
    // Start-up can be over while avatar images are still being rendered, so the counts and
    // textures below wait for the restore.
    ASSERT_TRUE(Restored());
    EXPECT_EQ(Placed(manager->stickerSpawner.get()), c.stickers);
    EXPECT_EQ(Placed(manager->characterImageSpawner.get()), c.avatars);
    // The pool also holds objects that are not in use, so only images that are in the picture are
    // checked.
    for (const auto& weak : manager->characterImageSpawner->GetStudioObjectPool()->Pool())
      if (auto* image = dynamic_cast<CharacterImage*>(weak.get()); image && image->InPicture()) {
        EXPECT_EQ(image->PoseName(), CharacterImage::kDefaultPose);
        EXPECT_FALSE(image->IsLoading());
        EXPECT_NE(image->characterImage->texture(), nullptr);
      }
  }
}

TEST_F(Restore, StoredPicturePathsLoadOnlyBoundedRegularImageFiles) {
  const std::filesystem::path dir = h.NewTempDir();
  const std::string png = Photo();
  // Makes a file of an exact size without writing that much data. The stream is a temporary that
  // closes at the end of its statement, so the byte is on disk before the file is resized.
  auto write = [&](const char* name, std::uintmax_t size) {
    const std::filesystem::path p = dir / name;
    std::ofstream(p) << "x";
    std::filesystem::resize_file(p, size);
    return p.string();
  };
  // A folder with a picture's name, and a link to the very file that loads in the first case: the
  // name or target alone must not be enough.
  std::filesystem::create_directory(dir / "album.png");
  std::filesystem::create_symlink(png, dir / "link.png");
  struct Case {
    std::string path;
    bool loads;
  } cases[] = {{png, true},
               {(dir / "missing.png").string(), false},
               {(dir / "album.png").string(), false},
               {write("notes.txt", 100), false},
               {write("huge.png", LocalPathImage::kMaxFileBytes + 1), false},
               {(dir / "link.png").string(), false},
               {write("empty.jpg", 0), false},
               {"", false}};
  for (const Case& c : cases) EXPECT_EQ(LocalPathImage::IsLoadablePicture(c.path), c.loads) << c.path;

  // In a restore: a sticker and a frame whose pictures no longer load leave the picture; the
  // background keeps index 0 and its path; the frame with its photo is not selected.
  StudioSaveData record;
  // Index 0 with a path marks a gallery sticker. Its text file is refused, so of the two stickers
  // only the catalogue one at x = 700 remains.
  StickerData gallerySticker = Sticker(0, 300);
  gallerySticker.path = (dir / "notes.txt").string();
  record.studioObjectDataList = {Sticker(3, 700), gallerySticker};
  FrameData good, gone;
  good.studioObjectType = gone.studioObjectType = StudioObjectType::FRAME;
  good.index = gone.index = 2;
  good.path = png;
  gone.path = (dir / "missing.png").string();
  record.frameDataList = {good, gone};
  // Unlike a sticker or frame, the background cannot leave the picture, so a refused file leaves
  // its index and path in place.
  record.backgroundImageData = BackgroundImageData{0, (dir / "huge.png").string()};
  Store(record.ToJson());
  Open();
  ASSERT_TRUE(Restored());
  EXPECT_EQ(Placed(manager->stickerSpawner.get()), 1);
  EXPECT_EQ(Placed(manager->frameSpawner.get()), 1);
  EXPECT_EQ(Find("Frame0")->GetComponent<StudioFrame>()->Path(), png);
  EXPECT_EQ(Scaler()->Target(), nullptr);
  EXPECT_EQ(manager->studioBackground->Index(), 0);
  EXPECT_EQ(manager->studioBackground->ImagePath(), (dir / "huge.png").string());
  // Leaving for the lobby saves the picture, which shows what a failed load does to the next
  // record.
  Tap("lobbyButton");
  auto stored = StudioSaveData::FromJson(Stored());
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored->backgroundImageData->path, (dir / "huge.png").string()) << "stored again as it was";
  // The sticker that was dropped in the restore is not written back.
  EXPECT_EQ(stored->studioObjectDataList.size(), 1u);
}

TEST_F(Restore, ResetEmptiesThePictureAndTheNextLeaveStoresIt) {
  Open();
  Place("backgroundButton", 4);
  Place("stickerButton", 3);
  Place("speechBubbleButton", 2);
  Tap("characterImageButton");
  Tap("characterImageButton0");
  // Declined: nothing changes.
  Tap("trashButton");
  // In this popup the right button declines and the left one confirms.
  Tap("rightButton");
  EXPECT_EQ(Placed(manager->stickerSpawner.get()), 1);
  EXPECT_EQ(manager->studioBackground->Index(), 4);
  Tap("trashButton");
  Tap("leftButton");
  EXPECT_FALSE(Find("leftButton")) << "the popup closed";
  EXPECT_EQ(Placed(manager->stickerSpawner.get()), 0);
  EXPECT_EQ(Placed(manager->speechBubbleSpawner.get()), 0);
  EXPECT_EQ(Placed(manager->characterImageSpawner.get()), 0);
  // The background has no empty state; a reset returns it to entry 1, the one a new studio starts
  // with.
  EXPECT_EQ(manager->studioBackground->Index(), 1);
  EXPECT_EQ(Scaler()->Target(), nullptr);
  Tap("lobbyButton");
  auto stored = StudioSaveData::FromJson(Stored());
  ASSERT_TRUE(stored.ok());
  EXPECT_TRUE(stored->studioObjectDataList.empty());
  EXPECT_TRUE(stored->characterImageDataList.empty());
  EXPECT_TRUE(stored->speechBubbleDataList.empty());
  EXPECT_TRUE(stored->frameDataList.empty());
  EXPECT_EQ(stored->backgroundImageData->index, 1);
}

TEST_F(Restore, LoadingARecordReplacesThePictureAndLeavesTheRecordAlone) {
  Open();
  // Two stickers are placed first, so a count of one after the load shows that the record replaces
  // the picture instead of adding to it.
  Place("stickerButton", 4);
  Place("stickerButton", 5);
  StudioSaveData slot;
  slot.studioObjectDataList = {Sticker(7, 400)};
  slot.characterImageDataList = {Avatar("Wave")};
  slot.backgroundImageData = BackgroundImageData{2, ""};
  // The record's text before loading; comparing it after the save shows whether the studio wrote
  // into the caller's object.
  const std::string before = slot.ToJson();
  {
    // Taps enter the app's scope through the finger, but this is a direct call, so the test enters
    // the scope itself.
    platform::App::Scope s(*app);
    manager->Load(slot);
  }
  ASSERT_TRUE(Restored());
  EXPECT_EQ(Placed(manager->stickerSpawner.get()), 1);
  EXPECT_EQ(Find("Sticker0")->GetComponent<StudioObject>()->GetData().position.x, 400);
  EXPECT_EQ(Placed(manager->characterImageSpawner.get()), 1);
  EXPECT_EQ(manager->studioBackground->Index(), 2);
  Tap("lobbyButton");
  EXPECT_EQ(slot.ToJson(), before) << "saving after a restore leaves the given record unchanged";
}

TEST_F(Restore, LeavingStoresThePictureBeforeTheSceneSwitch) {
  Open();
  Place("stickerButton", 3);
  std::string storedAtSwitch;
  // Replaces the kit's recorder with one that also reads the settings at the moment of the switch.
  // A save made after the switch would leave `storedAtSwitch` without the sticker. The manager
  // exists only after Open, so the hook is set here.
  manager->moveScene = [&](std::string_view scene) {
    moves.emplace_back(scene);
    storedAtSwitch = Stored();
  };
  Tap("lobbyButton");
  EXPECT_EQ(moves, std::vector<std::string>{"Lobby"});
  auto stored = StudioSaveData::FromJson(storedAtSwitch);
  ASSERT_TRUE(stored.ok()) << storedAtSwitch;
  EXPECT_EQ(stored->studioObjectDataList.size(), 1u);
}

}  // namespace
}  // namespace brisora::test
