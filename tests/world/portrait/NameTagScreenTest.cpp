/*
 * Takes a picture of the world as one app draws it with two avatars, and looks for a name tag over
 * each of them. The second player first walks aside in its own app, and the test waits until the
 * first app sees it there. The emblem is then set on the first app's copy of that avatar only.
 */
#include <gtest/gtest.h>

#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/scene/WorldKit.h"
#include "platform/ui/Image.h"
#include "world/character/CharStartMove.h"
#include "world/portrait/CharProfileManager.h"
#include "world/portrait/ProfileInfoPanel.h"

namespace brisora {
namespace {

class NameTagScreen : public WorldKit {};

// $BRISORA_NAMETAGS_PNG keeps the picture: two avatars in the world, each under its name tag, the
// other one wearing an emblem.
TEST_F(NameTagScreen, TheWorldShowsEveryAvatarsTagAndAWornEmblem) {
  platform::App& a = Enter(kCode, true);
  platform::App& b = Enter();
  ASSERT_TRUE(h.RunUntil([&] { return Avatars(a) == 2; }, 600));
  const platform::Vector2 aside{-4.0f, -1.2f};
  {
    platform::App::Scope s(b);
    CharStartMove move(aside);
    Own(b)->DoBehaviour(move);
  }
  // A squared distance below 0.6 means within about 0.77 units of the target.
  ASSERT_TRUE(h.RunUntil([&] { return DistanceSq(At(AvatarOf(a, Uid(b))), aside) < 0.6f; }, 600));
  ProfileInfoPanel* tag = nullptr;
  {
    platform::App::Scope s(a);
    world::Character* other = AvatarOf(a, Uid(b));
    WorldCharInfo info = other->worldCharInfo();
    info.emblem = 700001;  // as if the player wore the first emblem
    other->set_worldCharInfo(info);
    tag = CharProfileManager::Of(*other)->profileInfoPanel.get();
    // The tag is given the character again after the change, so that it shows the emblem from the
    // new info.
    tag->SetCharacter(*other);
  }
  ASSERT_TRUE(tag->imgEmblem->gameObject()->activeInHierarchy());
  h.Step(30);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  platform::render::Renderer* renderer = platform::render::Renderer::Find(a);
  ASSERT_TRUE(renderer);
  ASSERT_TRUE(testkit::ScreenPicture::Take(*renderer, dir.Picture("nametags.png", "BRISORA_NAMETAGS_PNG"), shot));
  platform::App::Scope s(a);
  for (world::Character* c : {Own(a), AvatarOf(a, Uid(b))}) {
    // The tag's anchor is a world position, so it is converted to a screen point before the
    // picture is searched around it.
    const platform::Vector3 anchor = c->profileInfoTr->transform().position();
    EXPECT_TRUE(shot.HasMarks(ScreenOf(a, {anchor.x, anchor.y}), {120, 40})) << "a tag over " << c->userId();
  }
}

}  // namespace
}  // namespace brisora
