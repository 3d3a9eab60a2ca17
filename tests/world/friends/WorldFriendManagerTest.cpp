#include <gtest/gtest.h>

#include <string>

#include "online/cache/DataCacheManager.h"
#include "platform/render/Texture.h"
#include "records/online/FriendData.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/friends/FriendWorld.h"
#include "world/friends/RedDot.h"
#include "world/portrait/CharProfileManager.h"

namespace brisora {
namespace {

class WorldFriends : public FriendWorld {};

bool DotShown(platform::App& app) {
  platform::App::Scope s(app);
  const RedDot* dot = WorldFriendManager::Instance()->friendBtnRedDot.get();
  return dot && dot->IsShown();
}

// A asks B; B sees the request (toast, red dot, a row) and accepts it: each lists the other once
// and both are told. A repeat from A in the same run is refused before anything is sent.
TEST_F(WorldFriends, RequestAndAcceptMakeOneFriendOnEachSide) {
  platform::App& a = Enter();
  platform::App& b = Enter(kCode, true);
  Meet(a, b);
  EXPECT_FALSE(DotShown(b));
  Request(a, b);
  EXPECT_EQ(Toasts(b, Nick(a) + " sent you a friend request."), 1u) << b.trace().Matching("toast").size();
  EXPECT_TRUE(DotShown(b)) << "the friend button announces the request";
  Request(a, b);
  EXPECT_EQ(Toasts(a, "You have already sent a friend request."), 1u);
  EXPECT_EQ(Toasts(b, Nick(a) + " sent you a friend request."), 1u) << "the repeat was not sent";

  OpenTab(b, "tabFriendRequest");
  EXPECT_FALSE(DotShown(b)) << "opening a tab hides the button's dot";
  ASSERT_EQ(RequestRows(b).size(), 1u);
  EXPECT_EQ(Text(b, "FriendCanvas/bgTr/friendRequestListBgPanel/contentsRectTr/friendRequestPanel0/txt_info"), Nick(a) + " sent you a friend request.");
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(b),
                                           dir.Picture("friend_requests.png", "BRISORA_FRIEND_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks({540, 1300}, {800, 120})) << "the request row under the tabs";
  auto photo = platform::render::Texture::Create(4, 4);
  {
    platform::App::Scope s(b);
    CharProfileManager::Of(*AvatarOf(b, Uid(a)))->curProfileTexture256 = photo;  // B holds A's photo
  }
  TapFirstRequest(b, "btnAgree");
  {
    platform::App::Scope s(b);
    EXPECT_TRUE(DataCacheManager::Instance()->IsCaching(Uid(a))) << "the new friend's photo is cached";
  }
  ASSERT_TRUE(h.RunUntil([&] { return Store(a).friendList.size() == 1; }, 600));
  h.Step(10);
  ASSERT_EQ(Store(b).friendList.size(), 1u);
  EXPECT_EQ(Store(a).friendList[0]->userId, Uid(b));
  EXPECT_EQ(Store(a).friendList[0]->serverUrl, Server(b));
  EXPECT_EQ(Store(b).friendList[0]->userId, Uid(a));
  EXPECT_EQ(Toasts(a, "You are now friends with " + Nick(b) + "."), 1u);
  EXPECT_EQ(Toasts(b, "You are now friends with " + Nick(a) + "."), 1u);
  EXPECT_TRUE(Store(b).friendRequestList.empty());
  EXPECT_TRUE(RequestRows(b).empty()) << "the answered row is gone";
  EXPECT_TRUE(a.trace().Has("analytics request_friend"));
  EXPECT_TRUE(b.trace().Has("analytics accept_friend"));

  Request(b, a);  // friends already: answered as usual, no second entry on either side
  OpenTab(a, "tabFriendRequest");
  TapFirstRequest(a, "btnAgree");
  ASSERT_TRUE(h.RunUntil([&] { return Toasts(b, "You are now friends with " + Nick(a) + ".") == 2; }, 600));
  EXPECT_EQ(Store(a).friendList.size(), 1u);
  EXPECT_EQ(Store(b).friendList.size(), 1u);
}

// With 20 friends a player can neither ask nor accept; the request it could not accept stays.
TEST_F(WorldFriends, TwentyFriendsStopSendingAndAccepting) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  Meet(a, b);
  const std::string full = "You can have up to 20 friends.";
  FillFriends(a, FriendManager::MAX_FRIEND);
  Request(a, b);
  EXPECT_EQ(Toasts(a, full), 1u);
  EXPECT_TRUE(Store(b).friendRequestList.empty()) << "nothing was sent";

  Request(b, a);
  ASSERT_EQ(Store(a).friendRequestList.size(), 1u);
  OpenTab(a, "tabFriendRequest");
  TapFirstRequest(a, "btnAgree");
  EXPECT_EQ(Toasts(a, full), 2u);
  EXPECT_EQ(Store(a).friendRequestList.size(), 1u) << "the request stays listed";
  EXPECT_EQ(RequestRows(a).size(), 1u);
  EXPECT_EQ(Store(a).friendList.size(), 20u);
  EXPECT_TRUE(Store(b).friendList.empty());
}

// A request whose sender left before it was accepted is discarded: nobody adds a friend.
TEST_F(WorldFriends, AcceptingARequestFromAPlayerWhoLeftAddsNoFriend) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  Meet(a, b);
  Request(a, b);
  const std::string gone = Uid(a);
  ASSERT_TRUE(Tap(a, "btnLeaveWorld"));
  ASSERT_TRUE(h.RunUntil([&] { return !AvatarOf(b, gone); }, 1200));
  OpenTab(b, "tabFriendRequest");
  TapFirstRequest(b, "btnAgree");
  EXPECT_EQ(Toasts(b, "This player has left the world."), 1u);
  EXPECT_TRUE(Store(b).friendList.empty());
  EXPECT_TRUE(Store(b).friendRequestList.empty());
  EXPECT_TRUE(RequestRows(b).empty());
  h.StepSeconds(1);
  EXPECT_TRUE(Store(a).friendList.empty());
}

// Rejecting drops the request and sends nothing.
TEST_F(WorldFriends, RejectingDropsTheRequestSilently) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  Meet(a, b);
  Request(a, b);
  OpenTab(b, "tabFriendRequest");
  TapFirstRequest(b, "btnReject");
  EXPECT_TRUE(Store(b).friendRequestList.empty());
  EXPECT_TRUE(b.trace().Has("analytics reject_friend"));
  h.StepSeconds(1);
  EXPECT_TRUE(Store(a).friendList.empty());
  EXPECT_TRUE(Store(b).friendList.empty());
}

// Calls that claim another sender than the room's stamp, answer no request or are addressed to
// another player change nothing; a request naming a foreign database address keeps the request
// without the address.
TEST_F(WorldFriends, ForgedRequestsAndAnswersChangeNothing) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  platform::App& c = Enter();
  Meet(a, b);
  Meet(b, c);
  FriendData claim;
  claim.userId = Uid(c);  // a claims to be c
  claim.nick = "Impostor";
  SendRaw(a, b, WorldFriendManager::kRequestRpc, FriendData::ToRequestMessage(claim));
  EXPECT_TRUE(Store(b).friendRequestList.empty());

  FriendRespondData answer;
  answer.uid = Uid(a);
  answer.touid = Uid(b);
  answer.nick = "Unasked";
  SendRaw(a, b, WorldFriendManager::kRespondRpc, WorldFriendManager::ToRespondMessage(answer));
  EXPECT_TRUE(Store(b).friendList.empty()) << "b never asked a";

  Request(b, c);
  answer.uid = Uid(c);  // a answers for c, whom b did ask
  answer.nick = "Impostor";
  SendRaw(a, b, WorldFriendManager::kRespondRpc, WorldFriendManager::ToRespondMessage(answer));
  EXPECT_TRUE(Store(b).friendList.empty());
  EXPECT_EQ(Toasts(b, "You are now friends with Impostor."), 0u);

  Request(b, a);
  answer.uid = Uid(a);
  answer.nick = Nick(a);
  answer.touid = Uid(c);  // a true answer from a, addressed to another player
  SendRaw(a, b, WorldFriendManager::kRespondRpc, WorldFriendManager::ToRespondMessage(answer));
  EXPECT_TRUE(Store(b).friendList.empty());
  answer.touid = Uid(b);
  SendRaw(a, b, WorldFriendManager::kRespondRpc, WorldFriendManager::ToRespondMessage(answer));
  EXPECT_TRUE(Store(b).CheckFriendList(Uid(a))) << "the same answer addressed to b counts";

  FriendData own;
  own.userId = Uid(a);
  own.nick = Nick(a);
  own.serverUrl = "https://elsewhere.example";
  SendRaw(a, b, WorldFriendManager::kRequestRpc, FriendData::ToRequestMessage(own));
  ASSERT_EQ(Store(b).friendRequestList.size(), 1u);
  EXPECT_EQ(Store(b).friendRequestList[0].uid, Uid(a));
  EXPECT_EQ(Store(b).friendRequestList[0].userServer, "") << "not one of the user instances";
}

}  // namespace
}  // namespace brisora
