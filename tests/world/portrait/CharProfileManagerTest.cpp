/*
 * Checks how a profile photo request is answered: from the photo already kept, from the cache, by
 * a download, or at once without either. A scripted photo source records each download and cache
 * call and leaves downloads open until a test answers them, so the tests can look at the time in
 * between. Which way is taken depends on whether the avatar is the viewer's own, a friend's or a
 * stranger's, and on its photo count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PortraitWorld.h"
#include "online/player/User.h"
#include "online/stores/FriendManager.h"

namespace brisora::test {
namespace {

using TexturePtr = ProfilePhotoSource::TexturePtr;

// What one request got back. NONE means the callback has not run yet, which differs from a SUCCESS
// that carries no texture.
struct Reply {
  CallbackResult result = CallbackResult::NONE;
  TexturePtr texture;
  bool answered() const { return result != CallbackResult::NONE; }
};

class Photos : public PortraitWorld {
 protected:
  static WorldCharInfo WithPhotos(int count) {
    WorldCharInfo info;
    info.profileImgCount = count;
    return info;
  }
  static CharProfileManager& ProfileOf(const Player& viewer, const std::string& uid) {
    world::Character* c = Avatar(viewer, uid);
    EXPECT_NE(c, nullptr) << uid;
    return *CharProfileManager::Of(*c);
  }
  // Sends a request from the viewer's app. The callback writes into reply by reference, so reply
  // must still exist when the download is answered.
  static void Ask(const Player& viewer, const std::string& uid, Reply& reply) {
    platform::App::Scope s(viewer.app());
    ProfileOf(viewer, uid).TryToLoadProfile([&reply](CallbackResult r, TexturePtr t) {
      reply.result = r;
      reply.texture = std::move(t);
    });
  }
  // A viewer with a player record and a friend list, before any other avatar arrives.
  Player EnterWithFriends(const std::vector<FriendData>& friends) {
    // The player joins without an avatar first, because the user record and the friend list must
    // exist in its app before the avatar is created and profiles start to look them up.
    Player viewer = Join("viewer");
    {
      platform::App::Scope s(viewer.app());
      platform::GameObject::Create("User")->AddComponent<User>()->profileTexture = Picture();
      auto* list = platform::GameObject::Create("FriendManager")->AddComponent<FriendManager>();
      for (const FriendData& f : friends) list->friendList.push_back(std::make_shared<FriendData>(f));
    }
    Create(viewer);
    Settle();
    return viewer;
  }
  static FriendData Friend(const std::string& uid, int count) {
    FriendData f;
    f.userId = uid;
    f.profileImgCount = count;
    return f;
  }
  static TexturePtr Picture() { return platform::render::Texture::Create(256, 256); }
};

// Both requests come before the answer, so the second must wait on the download of the first.
// After the answer the texture is kept, and a third request gets it without another download.
TEST_F(Photos, TwoRequestsForAStrangerShareOneDownloadAndTheKeptPhotoAnswersLaterOnes) {
  Player viewer = Enter("viewer");
  Enter("stranger", WithPhotos(2));
  EXPECT_TRUE(viewer.photos->downloads.empty()) << "a stranger's photo waits for the first request";
  Reply first, second, later;
  Ask(viewer, "stranger", first);
  Ask(viewer, "stranger", second);
  ASSERT_EQ(viewer.photos->downloads.size(), 1u);
  EXPECT_EQ(viewer.photos->downloads[0].uid, "stranger");
  EXPECT_TRUE(viewer.photos->downloads[0].checkCache);
  EXPECT_FALSE(first.answered() || second.answered());
  const TexturePtr photo = Picture();
  {
    platform::App::Scope s(viewer.app());
    viewer.photos->Answer(0, CallbackResult::SUCCESS, photo);
  }
  EXPECT_EQ(first.result, CallbackResult::SUCCESS);
  EXPECT_EQ(second.result, CallbackResult::SUCCESS);
  EXPECT_EQ(first.texture, photo);
  EXPECT_EQ(second.texture, photo);
  Ask(viewer, "stranger", later);
  EXPECT_EQ(later.texture, photo);
  EXPECT_EQ(viewer.photos->downloads.size(), 1u) << "the kept photo answers";
  EXPECT_TRUE(viewer.photos->cacheSaves.empty()) << "a stranger's photo is not cached";
}

// A failure must clear the running download as well as answer its waiters; otherwise the next
// request would join a download that is already over and never get an answer.
TEST_F(Photos, AFailedDownloadAnswersEveryWaiterWithNothingAndTheNextRequestTriesAgain) {
  Player viewer = Enter("viewer");
  Enter("stranger", WithPhotos(1));
  Reply a, b, again;
  Ask(viewer, "stranger", a);
  Ask(viewer, "stranger", b);
  {
    platform::App::Scope s(viewer.app());
    viewer.photos->Answer(0, CallbackResult::FAIL, nullptr);
  }
  EXPECT_EQ(a.result, CallbackResult::FAIL);
  EXPECT_EQ(b.result, CallbackResult::FAIL);
  EXPECT_FALSE(a.texture || b.texture);
  Ask(viewer, "stranger", again);
  // Answered downloads stay in the list, so two means the failed one plus one new one.
  EXPECT_EQ(viewer.photos->downloads.size(), 2u);
  EXPECT_FALSE(again.answered());
}

// Without a photo (count 0) and for the own avatar nothing is downloaded; the answer comes at once.
TEST_F(Photos, PlayersWithoutAPhotoAndTheOwnAvatarAreAnsweredAtOnce) {
  Player viewer = EnterWithFriends({});
  Enter("plain", WithPhotos(0));
  Reply plain, own;
  Ask(viewer, "plain", plain);
  EXPECT_EQ(plain.result, CallbackResult::SUCCESS);
  // SUCCESS with an empty texture is the answer for a player without a photo, so a caller has to
  // check the texture and not just the result.
  EXPECT_FALSE(plain.texture);
  {
    platform::App::Scope s(viewer.app());
    world::Character* me = CharacterManager::Instance()->myCharacter.get();
    WorldCharInfo info = me->worldCharInfo();
    // With a count of 1 the own avatar can no longer be answered as a player without a photo; the
    // texture has to come from the user record.
    info.profileImgCount = 1;
    me->set_worldCharInfo(info);
  }
  Ask(viewer, "viewer", own);
  EXPECT_EQ(own.result, CallbackResult::SUCCESS);
  platform::App::Scope s(viewer.app());
  EXPECT_EQ(own.texture, User::Instance()->profileTexture);
  EXPECT_TRUE(viewer.photos->downloads.empty());
}

// The friend list holds the photo count last seen. For "same" it is 3 and the avatar publishes 3,
// so the cache is used; for "newer" it is 1 against 2, so the photo is downloaded. Both happen on
// arrival, before any request.
TEST_F(Photos, AFriendsPhotoComesFromTheCacheWhileItsCountHoldsElseItIsDownloadedAndTheCountSaved) {
  Player viewer = EnterWithFriends({Friend("same", 3), Friend("newer", 1)});
  viewer.photos->cached = Picture();
  Enter("same", WithPhotos(3));
  EXPECT_EQ(viewer.photos->cacheLoads, std::vector<std::string>{"same"});
  EXPECT_TRUE(viewer.photos->downloads.empty());
  EXPECT_EQ(ProfileOf(viewer, "same").curProfileTexture256, viewer.photos->cached);

  Enter("newer", WithPhotos(2));
  ASSERT_EQ(viewer.photos->downloads.size(), 1u) << "a changed count downloads at once";
  // The cached picture belongs to the old count, so this download must not be satisfied from the
  // cache.
  EXPECT_FALSE(viewer.photos->downloads[0].checkCache);
  {
    platform::App::Scope s(viewer.app());
    EXPECT_EQ(FriendManager::Instance()->GetFriendData("newer")->profileImgCount, 2) << "saved before the answer";
  }
  Reply waiting;
  Ask(viewer, "newer", waiting);
  EXPECT_EQ(viewer.photos->downloads.size(), 1u) << "a request joins the running download";
  const TexturePtr photo = Picture();
  {
    platform::App::Scope s(viewer.app());
    viewer.photos->Answer(0, CallbackResult::SUCCESS, photo);
  }
  EXPECT_EQ(waiting.texture, photo);
  // Only the downloaded photo is written to the cache; "same" was read from it and is not saved
  // again.
  EXPECT_EQ(viewer.photos->cacheSaves, std::vector<std::string>{"newer"});
}

}  // namespace
}  // namespace brisora::test
