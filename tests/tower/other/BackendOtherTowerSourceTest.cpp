#include "tower/building/other/OtherTowerSource.h"

#include <gtest/gtest.h>

#include "online/stores/DbInstances.h"
#include "online/stores/UserDB.h"
#include "platform/cloud/Auth.h"
#include "tests/kit/GameKit.h"
#include "tower/core/records/TowerData.h"

namespace {

using brisora::BackendOtherTowerSource;
using brisora::OtherTowerSnapshot;

class BackendOtherTowerSourceTest : public testkit::GameKit {
 protected:
  std::string Uid(platform::App& app) {
    platform::App::Scope scope(app);
    return platform::cloud::Auth::GetInstance().CurrentUser()->userId;
  }
  // The user instance that holds `app`'s player, as the current App reaches it.
  std::string Instance(platform::App& app) {
    platform::App::Scope scope(app);
    return brisora::UserDB::Current()->curUserServerURL;
  }
  // Waits for a task of `app`'s and tells whether the backend took it.
  template <class T>
  bool Done(platform::cloud::Task<T> task) {
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 120));
    return task.IsCompletedSuccessfully();
  }
};

TEST_F(BackendOtherTowerSourceTest, AnySignedInPlayerReadsAnothersTowerButOnlyItsOwnerWritesIt) {
  platform::App& a = Boot();
  SignIn(a);
  platform::App& b = Boot();
  SignIn(b);
  const std::string uidA = Uid(a), uidB = Uid(b), instanceB = Instance(b);
  brisora::TowerData tower;
  tower.SetRoomData(brisora::RoomData(2, 1, brisora::WallType::AllPossible));
  {
    platform::App::Scope scope(b);
    const auto root = brisora::DbInstances::RootOf(instanceB);
    ASSERT_TRUE(Done(root.Child("towers/" + uidB + "/building").SetValueAsync(tower.ToJson())));
    ASSERT_TRUE(Done(root.Child("towers/" + uidB + "/coin").SetValueAsync(500)));
  }
  platform::App::Scope scope(a);
  const auto rootB = brisora::DbInstances::RootOf(instanceB);
  std::unique_ptr<BackendOtherTowerSource> source = BackendOtherTowerSource::ForSignedInPlayer();
  ASSERT_TRUE(source);
  std::optional<OtherTowerSnapshot> got;
  source->Read(uidB, [&](OtherTowerSnapshot s) { got = s; });
  ASSERT_TRUE(h.RunUntil([&] { return got.has_value(); }, 120));
  EXPECT_TRUE(got->answered);
  ASSERT_TRUE(got->exists);
  EXPECT_EQ(brisora::TowerData(platform::data::OrderedJson::parse(got->rawJson)).ToJson(), tower.ToJson());

  got.reset();
  source->Read(uidA, [&](OtherTowerSnapshot s) { got = s; });  // A has no tower yet
  ASSERT_TRUE(h.RunUntil([&] { return got.has_value(); }, 120));
  EXPECT_TRUE(got->answered);
  EXPECT_FALSE(got->exists);

  // the rest of B's document stays B's, and only B writes its tower
  EXPECT_FALSE(Done(rootB.Child("towers/" + uidB + "/coin").GetValueAsync()));
  EXPECT_FALSE(Done(rootB.Child("towers/" + uidB + "/building/f0").SetValueAsync(1)));
  EXPECT_FALSE(Done(rootB.Child("towers/" + uidB + "/building").RemoveValueAsync()));

  // a uid that is not one key never becomes a path
  for (const std::string& bad : {uidB + "/building", std::string(".."), std::string(), std::string("a#b")}) {
    got.reset();
    source->Read(bad, [&](OtherTowerSnapshot s) { got = s; });
    ASSERT_TRUE(got.has_value()) << bad;
    EXPECT_TRUE(got->answered);
    EXPECT_FALSE(got->exists) << bad;
  }
}

}  // namespace
