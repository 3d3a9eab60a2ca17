/*
 * Drives one player's friend screen while other clients share its room, sit in another room or
 * leave. A test fills the friend store, opens the tab by taps, then checks the shown rows against
 * the store and the App's trace. The FriendWorld helpers that read singletons open a scope for the
 * App they are given, so a test opens its own only to reach a singleton or room client directly.
 * Presence from another room takes time to arrive, so tests poll for it before they judge or tap
 * such a row.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/friends/FriendWorld.h"
#include "world/portrait/CharProfileManager.h"

namespace brisora {
namespace {

class FriendScreen : public FriendWorld {
 protected:
  // Reads the button object's own active flag, so it tells the row's state and not whether the
  // screen around it is open.
  static bool JoinShown(const FriendListPanel* row) { return row->joinBtn->gameObject()->activeSelf(); }
  static bool DotShown(const FriendListPanel* row) { return row->imgLoginChecker->activeSelf(); }
  static std::string NickOf(const FriendListPanel* row) { return row->txtNick->text(); }
};

// Three friends: one in this room (online, no join button), one online in another room (join
// button, which joins that exact room) and one who never played (offline); online ones stand
// first, in list order.
TEST_F(FriendScreen, ListsOnlineFriendsFirstAndJoinsARoomElsewhere) {
  platform::App& a = Enter(kCode, true);
  platform::App& here = Enter();
  platform::App& away = Enter(kCode + 1);
  // AvatarOf(a, Uid(here)) is dereferenced below without a check, so both avatars must exist
  // first.
  Meet(a, here);
  AddFriend(a, Uid(here), "Neighbour", Server(here));
  AddFriend(a, "neverPlayed", "Sleeper");
  // Added last but expected in rows[1], ahead of the Sleeper added second: the order must come
  // from the online state, not from insertion alone.
  AddFriend(a, Uid(away), "Traveller", Server(away));
  const auto photo = platform::render::Texture::Create(8, 8);
  {
    platform::App::Scope s(a);
    world::Character* neighbour = AvatarOf(a, Uid(here));
    // The info is copied, changed and set back whole, so the published nickname survives and can
    // be compared further down.
    WorldCharInfo info = neighbour->worldCharInfo();
    info.profileImgCount = 1;
    neighbour->set_worldCharInfo(info);
    CharProfileManager::Of(*neighbour)->curProfileTexture256 = photo;  // its photo loader holds the picture
  }
  OpenTab(a, "tabFriendList");
  EXPECT_EQ(Text(a, "FriendCanvas/bgTr/tabFriendList/categoryText"), "Friends(3/20)");
  // Rows are fetched afresh on each pass, and the size is tested first so rows[1] is never read
  // out of range.
  ASSERT_TRUE(h.RunUntil([&] {
    const auto rows = FriendRows(a);
    return rows.size() == 3 && JoinShown(rows[1]);
  }, 1200)) << "the presence read finds the traveller online elsewhere";
  const auto rows = FriendRows(a);
  EXPECT_EQ(NickOf(rows[0]), Nick(here)) << "the avatar's published nickname replaces the stored one";
  ASSERT_TRUE(rows[0]->imgProfile->gameObject()->activeSelf()) << "the in-room friend's picture, from its photo loader";
  EXPECT_EQ(rows[0]->imgProfile->sprite()->texture().get(), photo.get());
  EXPECT_TRUE(DotShown(rows[0]));
  EXPECT_FALSE(JoinShown(rows[0]));
  EXPECT_EQ(NickOf(rows[1]), "Traveller");
  EXPECT_TRUE(DotShown(rows[1]));
  EXPECT_EQ(NickOf(rows[2]), "Sleeper");
  EXPECT_FALSE(DotShown(rows[2]));
  EXPECT_FALSE(JoinShown(rows[2]));
  // The live nickname must reach the store too, where the entry was added as "Neighbour".
  EXPECT_EQ(Store(a).GetFriendData(Uid(here))->nick, Nick(here));

  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(a),
                                           dir.Picture("friend_list.png", "BRISORA_FRIEND_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks({540, 960}, {800, 600})) << "the rows over the window";

  // Read from the traveller's own client, so the join is checked against the room it really is in.
  std::string room;
  {
    platform::App::Scope s(away);
    room = platform::rooms::RoomClient::Of(away).CurrentRoom()->name();
  }
  ASSERT_TRUE(testkit::Finger(h, a).Tap(rows[1]->joinBtn->gameObject()));
  EXPECT_TRUE(a.trace().Has("analytics move_friend"));
  EXPECT_TRUE(h.RunUntil([&] { return a.trace().Has("room joined " + room); }, 1200)) << room;
}

// The room name a friend's record names is another player's word: a name that is not a world
// room's (here a lobby's) is refused with the failed-join toast, and this player stays and
// publishes nothing new.
TEST_F(FriendScreen, AFriendsRoomThatIsNoWorldRoomIsNotJoined) {
  platform::App& a = Enter();
  platform::App& away = Enter(kCode + 1);
  AddFriend(a, Uid(away), "Traveller", Server(away));
  // Remembered before the tap, to prove at the end that the player never moved.
  const std::string here = [&] {
    platform::App::Scope s(a);
    return platform::rooms::RoomClient::Of(a).CurrentRoom()->name();
  }();
  {
    platform::App::Scope s(away);
    // Only the record changes; the other client stays in its world room. It is written before the
    // tab opens, so the presence read finds "Lobby".
    UserDB::Current()->SaveChildrenData("hashtagIdx", "Lobby");
  }
  h.Step(10);
  OpenTab(a, "tabFriendList");
  // The join button still appears for such a name; the refusal comes only with the tap.
  ASSERT_TRUE(h.RunUntil([&] {
    const auto rows = FriendRows(a);
    return rows.size() == 1 && JoinShown(rows[0]);
  }, 1200));
  ASSERT_TRUE(testkit::Finger(h, a).Tap(FriendRows(a)[0]->joinBtn->gameObject()));
  const std::string refused = [&] {
    platform::App::Scope s(a);
    return LanguageManager::TranslateLanguage("popup_failed_join_room");
  }();
  EXPECT_TRUE(h.RunUntil([&] { return Toasts(a, refused) == 1; }, 120));
  // A join that started late would show up in these three seconds; checking right after the toast
  // could miss it.
  h.StepSeconds(3);
  EXPECT_FALSE(a.trace().Has("room joined Lobby"));
  platform::App::Scope s(a);
  EXPECT_EQ(platform::rooms::RoomClient::Of(a).CurrentRoom()->name(), here);
  EXPECT_EQ(User::Instance()->worldServerIdx, here);
}

// A friend leaving the room turns offline at once; removing asks first, then the row goes and the
// tab counts one less.
TEST_F(FriendScreen, LeavingTurnsARowOfflineAndRemovingAsksFirst) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  Meet(a, b);
  AddFriend(a, Uid(b), Nick(b), Server(b));
  AddFriend(a, "neverPlayed", "Sleeper");
  OpenTab(a, "tabFriendList");
  ASSERT_TRUE(DotShown(FriendRows(a)[0]));
  // Kept before b leaves, for the lookups that follow its departure.
  const std::string gone = Uid(b);
  ASSERT_TRUE(Tap(b, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return !AvatarOf(a, gone); }, 1200));
  // Both friends are offline by now, so this row check alone would not tell them apart; the store
  // lookup by uid does.
  EXPECT_FALSE(DotShown(FriendRows(a)[0]));
  EXPECT_FALSE(Store(a).GetFriendData(gone)->loginState);

  testkit::Finger finger(h, a);
  ASSERT_TRUE(finger.Tap(FriendRows(a)[0]->removeBtn->gameObject()));
  EXPECT_EQ(Store(a).friendList.size(), 2u) << "nothing before the answer";
  // rfind with position 0 matches only at the start, so this is a prefix test on the latest popup;
  // the text after the title is left open.
  EXPECT_EQ(a.trace().Matching("popup YES_OR_NO").back().rfind("popup YES_OR_NO \"Remove friend\" ", 0), 0u)
      << a.trace().Matching("popup YES_OR_NO").back();
  ASSERT_TRUE(finger.Tap("btnYes"));
  h.Step(5);
  EXPECT_FALSE(Store(a).CheckFriendList(gone));
  // Fetched again because the removed friend's row pointer must not be reused.
  ASSERT_EQ(FriendRows(a).size(), 1u) << "no stale row stays";
  EXPECT_EQ(NickOf(FriendRows(a)[0]), "Sleeper");
  EXPECT_EQ(Text(a, "FriendCanvas/bgTr/tabFriendList/categoryText"), "Friends(1/20)");
}

}  // namespace
}  // namespace brisora
