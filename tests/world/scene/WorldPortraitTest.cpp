#include <gtest/gtest.h>

#include <string>

#include "WorldKit.h"
#include "world/portrait/DisplayCharacterManager.h"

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

}  // namespace
}  // namespace brisora
