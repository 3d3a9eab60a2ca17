/*
 * Exercises picking a picture, saving screenshots and listing the gallery, with simulated
 * permissions and a simulated gallery in place of a device. Requests go to one PhotoManager and
 * finish during later steps of the harness, so the tests start a request, step, and then look at
 * the callbacks, the flags, the trace and the files. A refused permission opens the settings,
 * which is read from the trace. Both kinds of request must report back even when nothing was
 * picked or saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/gallery/PhotoManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/device/SimGallery.h"
#include "platform/device/SimPermissions.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

using namespace brisora;
namespace device = platform::device;
namespace fs = std::filesystem;

namespace {

// Records whether a texture came along rather than the texture itself, which is enough to compare
// with the table of outcomes.
struct Answer {
  CallbackResult result;
  bool hasTexture;
};

struct PhotoManagerTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  PhotoManager* photo = platform::GameObject::Create("PhotoManager")->AddComponent<PhotoManager>();
  std::vector<Answer> answers;

  // The callback captures the fixture, so it must not run after the test has ended.
  PhotoManager::TextureCallback Recorder() {
    return [this](CallbackResult r, std::shared_ptr<platform::render::Texture> t) {
      answers.push_back({r, t != nullptr});
    };
  }
  // The picture is 4 wide and 3 high on purpose of the size checks: unequal sides reveal swapped
  // width and height.
  std::string SamplePng() {
    const fs::path file = h.NewTempDir() / "pick.png";
    std::vector<platform::render::Color32> px(4 * 3, platform::render::Color32{200, 10, 10, 255});
    EXPECT_TRUE(platform::render::ImageCodec::WritePNG(file, px.data(), 4, 3).ok());
    return file.string();
  }
  fs::path ShotFolder() { return device::SimGallery::Of(app).folder() / PhotoManager::kScreenshotAlbum; }
};

}  // namespace

TEST_F(PhotoManagerTest, PickAnswersOnceByPermissionAndPickerOutcome) {
  const std::string png = SamplePng();
  struct Case {
    device::PermissionState state;
    bool grantWhenAsked;
    std::optional<std::string> pick;
    CallbackResult expected;
    bool texture;
    bool settingsOpened;
  };
  const Case cases[] = {
      {device::PermissionState::Granted, false, png, CallbackResult::SUCCESS, true, false},
      {device::PermissionState::ShouldAsk, true, png, CallbackResult::SUCCESS, true, false},
      {device::PermissionState::Granted, false, std::string(), CallbackResult::NON_EXIST, false, false},
      {device::PermissionState::Granted, false, std::nullopt, CallbackResult::NONE, false, false},
      {device::PermissionState::ShouldAsk, false, png, CallbackResult::PERMISSION, false, true},
  };
  for (const Case& c : cases) {
    auto& perms = device::SimPermissions::Of(app);
    perms.Set(device::kReadStoragePermission, c.state);
    perms.SetAnswer(device::kReadStoragePermission, c.grantWhenAsked);
    device::SimGallery::Of(app).QueuePick(c.pick);
    answers.clear();
    // The trace belongs to the app and keeps growing over all the cases, so a case is judged by
    // whether the number of entries rose.
    const size_t settingsBefore = app.trace().Matching("settings").size();

    photo->OnClickedBringImagePath(Recorder());
    // The first request is still open here, as no step has run since. This one must be dropped
    // without any callback, hence the failure inside it.
    photo->OnClickedBringImagePath([](CallbackResult, auto) { FAIL() << "a second request must be ignored"; });
    h.StepSeconds(1.0);

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, c.expected);
    EXPECT_EQ(answers[0].hasTexture, c.texture);
    EXPECT_EQ(app.trace().Matching("settings").size() > settingsBefore, c.settingsOpened);
    // The flag must be down again because the next case sends its request to the same
    // PhotoManager.
    EXPECT_FALSE(photo->onGallery);
  }
}

TEST_F(PhotoManagerTest, PickedTextureHasTheFilesPixels) {
  device::SimGallery::Of(app).QueuePick(SamplePng());
  std::shared_ptr<platform::render::Texture> got;
  photo->OnClickedBringImagePath([&](CallbackResult, auto t) { got = t; });
  h.Step(5);
  // Stops the test here if no texture arrived, since the next lines dereference the pointer.
  ASSERT_TRUE(got);
  EXPECT_EQ(got->width(), 4);
  EXPECT_EQ(got->height(), 3);
}

TEST_F(PhotoManagerTest, ScreenshotsLandInTheGalleryAsSeparatePngFiles) {
  platform::render::Renderer::Of(app);
  h.Step(2);
  int done = 0;
  // Both captures are requested before any step. Unlike a second pick, the second capture is not
  // dropped: both callbacks must run and both files must exist.
  photo->CaptureScreenShot([&] { ++done; }, 100, 50, 10, 20);
  photo->CaptureScreenShot([&] { ++done; }, -1, -1, 0, 0);
  h.Step(3);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(photo->onCapture);

  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(ShotFolder())) files.push_back(e.path());
  ASSERT_EQ(files.size(), 2u);  // same second, two files
  std::sort(files.begin(), files.end());
  // rfind with position 0 can match at the very start alone, so a result of 0 means that the name
  // begins with the prefix.
  EXPECT_EQ(files[0].filename().string().rfind("Brisora_", 0), 0u);
  EXPECT_EQ(files[0].extension(), ".png");
  std::vector<std::pair<int, int>> sizes;
  for (const fs::path& f : files) {
    auto t = platform::render::Texture::Load(f);
    ASSERT_TRUE(t.ok());
    sizes.emplace_back(t.value()->width(), t.value()->height());
  }
  const platform::Vector2 screen = platform::render::Renderer::Of(app).screenSize();
  // File names do not tell which shot is which, so each size is searched for in the whole list. A
  // requested size of -1 by -1 must give the full screen.
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair<int, int>(100, 50)), sizes.end());
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair<int, int>(int(screen.x), int(screen.y))), sizes.end());
}

TEST_F(PhotoManagerTest, RefusedWritePermissionSavesNothingButStillCompletes) {
  auto& perms = device::SimPermissions::Of(app);
  // No answer is set for the question, so the test relies on asking ending in a refusal.
  perms.Set(device::kWriteStoragePermission, device::PermissionState::ShouldAsk);
  platform::render::Renderer::Of(app);
  bool done = false;
  photo->CaptureScreenShot([&] { done = true; }, -1, -1, 0, 0);
  h.StepSeconds(1.0);
  EXPECT_TRUE(done);
  EXPECT_TRUE(app.trace().Has("settings"));
  // The album folder must not even be created when writing is refused.
  EXPECT_FALSE(fs::exists(ShotFolder()));
}

TEST_F(PhotoManagerTest, ListingKeepsPictureExtensionsInAnyCase) {
  const fs::path folder = device::SimGallery::Of(app).folder();
  fs::create_directories(folder);
  // The contents are a single letter and no real pictures, so the listing has to go by the
  // extension alone.
  for (const char* name : {"a.png", "b.JPG", "c.jpeg", "d.gif", "e.txt"}) std::ofstream(folder / name) << "x";
  std::vector<std::string> names;
  for (const std::string& p : photo->GetAllGalleryImagePaths()) {
    EXPECT_EQ(p.rfind("file:///", 0), 0u);
    names.push_back(fs::path(p).filename().string());
  }
  // Directory listings come in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.JPG", "c.jpeg"}));
}
