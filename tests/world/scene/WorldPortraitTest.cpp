#include <gtest/gtest.h>

#include <string>

#include "WorldKit.h"
#include "platform/ui/RawImage.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "world/portrait/DisplayCharacterManager.h"
#include "world/scene/ProfileMenuPanel.h"

namespace brisora {
namespace {

class WorldPortrait : public WorldKit {
 protected:
  static const UserDisplayProfile* Portrait(platform::App& app, const std::string& uid) {
    platform::App::Scope s(app);
    DisplayCharacterManager* m = DisplayCharacterManager::Instance();
    return m ? m->GetUserDisplayProfile(uid) : nullptr;
  }
  bool Rendered(platform::App& app, const std::string& uid) {
    return h.RunUntil([&] {
      const UserDisplayProfile* p = Portrait(app, uid);
      return p && p->IsRendered();
    }, 600);
  }
  static size_t Renders(platform::App& app, const std::string& uid) {
    return app.trace().Matching("portrait " + uid).size();
  }
};

// A player who enters a room with others in it renders each of them once, the own avatar too; the
// ones already there render nobody twice for the newcomer.
TEST_F(WorldPortrait, AnEntrantPortraysEveryoneAlreadyInTheRoomOnce) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  platform::App& c = Enter();
  const std::string ua = Uid(a), ub = Uid(b), uc = Uid(c);
  for (const std::string& uid : {ua, ub, uc}) ASSERT_TRUE(Rendered(c, uid)) << "C lacks " << uid;
  ASSERT_TRUE(Rendered(a, uc));
  h.Step(30);
  for (const std::string& uid : {ua, ub, uc}) EXPECT_EQ(Renders(c, uid), 1u) << uid << " on C";
  for (const std::string& uid : {ua, ub, uc}) EXPECT_EQ(Renders(a, uid), 1u) << uid << " on A";
  EXPECT_EQ(Portrait(c, ua)->name, AvatarOf(c, ua)->worldCharInfo().charData.name);
}

// The entrant's tap on the avatar of a player who was there first opens that player's info card at
// once with its rendered portrait; nothing is rendered again for it. $BRISORA_PORTRAIT_PNG keeps
// the picture.
TEST_F(WorldPortrait, TheInfoCardOfAPlayerWhoWasThereFirstShowsItsPortrait) {
  platform::App& a = Enter();
  platform::App& b = Enter(kCode, true);
  const std::string ua = Uid(a);
  ASSERT_TRUE(Rendered(b, ua));
  ASSERT_TRUE(h.RunUntil([&] { return Avatars(b) == 2; }, 600));
  testkit::Finger(h, b).Tap(ScreenOf(b, At(AvatarOf(b, ua)) + platform::Vector2{0, 2}));
  h.StepSeconds(ProfileMenuPanel::kOpenSeconds + 0.05);
  ASSERT_TRUE(Tap(b, "btnProfile")) << Dump(b);
  h.StepSeconds(0.4);
  platform::GameObject* card = b.Find("characterInfoPanel");
  ASSERT_TRUE(card && card->activeInHierarchy());
  auto* body = b.Find("imgCharacter")->GetComponent<platform::ui::RawImage>();
  EXPECT_EQ(body->texture(), Portrait(b, ua)->wholeBodySprite->texture());
  EXPECT_EQ(Text(b, "charNickText"), AvatarOf(b, ua)->worldCharInfo().charData.name);
  EXPECT_EQ(Renders(b, ua), 1u);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(b),
                                           dir.Picture("portrait.png", "BRISORA_PORTRAIT_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks({320, 1220}, {300, 400})) << "the portrait is drawn on the card";
}

}  // namespace
}  // namespace brisora
