#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/Permissions.h"
#include "platform/device/SimPermissions.h"
#include "studio/objects/Sticker.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

namespace device = platform::device;

// A picked picture that cannot be used, and a refused read permission: the sticker goes back to
// its pool; a picture that does not decode also tells the player.
TEST_F(StudioKit, ImportRefusesPicturesItCannotUse) {
  struct Case {
    const char* name;
    bool refusePermission;
    const char* content;  // of the picked file; null: no pick
    bool notice;
  };
  for (const Case& c : {Case{"not a picture", false, "not a picture at all", true},
                        Case{"permission refused", true, nullptr, false}}) {
    SCOPED_TRACE(c.name);
    Open();
    auto& permissions = *dynamic_cast<device::SimPermissions*>(&device::Permissions::Of(*app));
    if (c.refusePermission) {
      permissions.Set(device::kReadStoragePermission, device::PermissionState::ShouldAsk);
      permissions.SetAnswer(device::kReadStoragePermission, false);
    }
    if (c.content) {
      const std::filesystem::path file = h.NewTempDir() / "broken.png";
      std::ofstream(file) << c.content;
      NextPick(file.string());
    }
    Place("stickerButton", 0);
    h.Step(5);
    EXPECT_FALSE(Find("Sticker0")) << "the sticker is back in its pool";
    EXPECT_EQ(Notice(), c.notice ? Text("studio_note_import_fail") : std::string());
    EXPECT_EQ(app->trace().Has("permission " + std::string(device::kReadStoragePermission)), c.refusePermission);
    // The next pick of a good picture works.
    permissions.SetAnswer(device::kReadStoragePermission, true);
    permissions.Set(device::kReadStoragePermission, device::PermissionState::Granted);
    NextPick(Photo());
    Place("stickerButton", 0);
    EXPECT_TRUE(h.RunUntil([&] {
      platform::GameObject* s = Find("Sticker0");
      return s && s->GetComponent<Sticker>()->GetLocalPathImage()->LoadedTexture();
    }, 60));
    Restart();
  }
}

}  // namespace
}  // namespace brisora::test
