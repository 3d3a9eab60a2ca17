/*
 * Checks the queue that turns arriving avatars into body and face pictures, one player at a time,
 * and the list of entries that holds the results. A join puts a user id in the queue, the running
 * renderer takes ids from it in order and fills an entry, and a leave removes the player from
 * both. The tests read the order of finished portraits from the app's trace, so a second rendering
 * of the same player shows up as a second name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PortraitWorld.h"
#include "world/portrait/DisplayCharacter.h"

namespace brisora::test {
namespace {

using Strings = std::vector<std::string>;

class PortraitQueue : public PortraitWorld {
 protected:
  // Players who join at once: their avatars reach the viewer in the same few frames.
  std::vector<Player> ArriveAtOnce(const Strings& uids) {
    // Everyone joins before the first avatar is created; entering them one by one would let the
    // queue empty between arrivals.
    std::vector<Player> out;
    for (const std::string& uid : uids) out.push_back(Join(uid));
    for (const Player& p : out) Create(p);
    return out;
  }
  static bool RendererShown(const Player& p) { return Portraits(p).displayCharacter->gameObject()->activeSelf(); }
};

TEST_F(PortraitQueue, ArrivalsArePortrayedOneAtATimeInArrivalOrderThenTheRendererHides) {
  Player viewer = Enter("viewer");
  EXPECT_EQ(Portrayed(viewer), Strings{"viewer"});
  EXPECT_FALSE(RendererShown(viewer));
  const Strings five{"p1", "p2", "p3", "p4", "p5"};
  ArriveAtOnce(five);
  h.Step(3);
  // After three steps at least two ids are still waiting, which would fail if the portraits were
  // all made in the same frame.
  EXPECT_GE(Portraits(viewer).needToRenderUIdList.size(), 2u) << "the arrivals wait in one queue";
  EXPECT_TRUE(RendererShown(viewer));
  Settle(40);
  EXPECT_EQ(Portrayed(viewer), (Strings{"viewer", "p1", "p2", "p3", "p4", "p5"}));
  EXPECT_FALSE(RendererShown(viewer));
  // An empty queue also ends the render coroutine, so a later arrival has to start it again.
  EXPECT_FALSE(Portraits(viewer).renderCor);
  for (const std::string& uid : five) {
    SCOPED_TRACE(uid);
    const UserDisplayProfile* entry = Portraits(viewer).GetUserDisplayProfile(uid);
    ASSERT_TRUE(entry && entry->IsRendered());
    EXPECT_EQ(entry->name, "avatar_" + uid);
    EXPECT_EQ(entry->wholeBodySprite->texture()->width(), DisplayCharacter::kWholeBodySize);
    EXPECT_EQ(entry->faceSprite->texture()->width(), DisplayCharacter::kFaceSize);
  }
}

// The renderer draws the avatar: the body picture shows it, and two outfits give two pictures.
TEST_F(PortraitQueue, ThePicturesShowTheAvatarsOutfit) {
  WorldCharInfo first;
  first.charData.skinColorIndex = 0;
  first.charData.frontHair = 120001;
  WorldCharInfo other = first;
  other.charData.skinColorIndex = 3;
  other.charData.frontHair = 120004;
  Player viewer = Enter("viewer", first);
  Enter("other", other);
  Settle(10);
  const UserDisplayProfile* mine = Portraits(viewer).GetUserDisplayProfile("viewer");
  const UserDisplayProfile* theirs = Portraits(viewer).GetUserDisplayProfile("other");
  ASSERT_TRUE(mine && mine->IsRendered() && theirs && theirs->IsRendered());
  // Counts the pixels that are not fully transparent.
  auto drawn = [](const UserDisplayProfile& e) {
    int n = 0;
    for (const auto& c : static_cast<const platform::render::Texture&>(*e.wholeBodySprite->texture()).GetPixels32())
      n += c.a > 0;
    return n;
  };
  // 512 * 512 / 20 is 13107 pixels, so the avatar must cover more than a twentieth of that area.
  EXPECT_GT(drawn(*mine), 512 * 512 / 20) << "the avatar fills a good part of the body picture";
  EXPECT_NE(static_cast<const platform::render::Texture&>(*mine->faceSprite->texture()).GetPixels32(),
            static_cast<const platform::render::Texture&>(*theirs->faceSprite->texture()).GetPixels32());
}

// Leaving has to take the id out of the queue too, not just free a finished entry. "last" is at
// the end of the queue, so it is still waiting when it goes.
TEST_F(PortraitQueue, APlayerWhoLeavesWhileQueuedIsNeverPortrayed) {
  Player viewer = Enter("viewer");
  std::vector<Player> arrivals = ArriveAtOnce({"p1", "p2", "p3", "p4", "last"});
  h.Step(3);
  ASSERT_TRUE(Portraits(viewer).IsQueued("last"));
  Leave(arrivals.back());
  Settle(60);
  EXPECT_EQ(Portrayed(viewer), (Strings{"viewer", "p1", "p2", "p3", "p4"}));
  EXPECT_EQ(Portraits(viewer).GetUserDisplayProfile("last"), nullptr);
  EXPECT_EQ(Avatar(viewer, "last"), nullptr);
}

TEST_F(PortraitQueue, ALeaveFreesItsEntryForTheNextArrivalButNeverTheOwnOne) {
  Player viewer = Enter("viewer");
  Player leaver = Enter("leaver");
  Settle(10);
  // The pointer is kept across the leave: an entry is emptied and stays in the list, which lets
  // the test compare it with the one the next player gets.
  UserDisplayProfile* freed = Portraits(viewer).GetUserDisplayProfile("leaver");
  ASSERT_TRUE(freed && freed->IsRendered());
  Leave(leaver);
  Settle(10);
  EXPECT_EQ(Portraits(viewer).GetUserDisplayProfile("leaver"), nullptr);
  EXPECT_TRUE(freed->IsFree() && !freed->wholeBodySprite && !freed->faceSprite);
  {
    platform::App::Scope s(viewer.app());
    Portraits(viewer).LeavePlayer("viewer");
    // An empty id must match nothing, although free entries exist in the list.
    Portraits(viewer).LeavePlayer("");
  }
  ASSERT_NE(Portraits(viewer).GetUserDisplayProfile("viewer"), nullptr) << "the own entry stays";
  Enter("next");
  Settle(10);
  EXPECT_EQ(Portraits(viewer).GetUserDisplayProfile("next"), freed) << "the freed entry is reused";
  EXPECT_TRUE(freed->IsRendered());
  // One entry for the viewer and one for "next"; a third would mean the freed entry was passed
  // over.
  EXPECT_EQ(Portraits(viewer).userDisplayProfileList.size(), 2u);
}

// A player whose avatar is gone when its turn comes is skipped without an entry; checking queues
// only the avatars that have none.
TEST_F(PortraitQueue, MissingAvatarsAreSkippedAndTheCheckQueuesOnlyAvatarsWithoutAnEntry) {
  Player viewer = Enter("viewer");
  Enter("other");
  Settle(10);
  {
    platform::App::Scope s(viewer.app());
    DisplayCharacterManager& m = Portraits(viewer);
    m.GetUserDisplayProfile("other")->uId.clear();  // as if never rendered
    m.CheckDisplayCharacter();
    m.AddDisplayCharacterRender("ghost");
    // The viewer still has its entry and is not queued. "ghost" is accepted without a look at the
    // avatars, which are checked only when its turn comes.
    EXPECT_EQ(m.needToRenderUIdList, (Strings{"other", "ghost"}));
  }
  Settle(10);
  EXPECT_EQ(Portraits(viewer).GetUserDisplayProfile("ghost"), nullptr);
  // "other" appears twice because it was really rendered again, while "ghost" leaves no line at
  // all.
  EXPECT_EQ(Portrayed(viewer), (Strings{"viewer", "other", "other"}));
  EXPECT_EQ(Portraits(viewer).userDisplayProfileList.size(), 2u);
}

// The avatars already in the room register before the world starts the renderer: they wait for it
// in their order and are portrayed once each; a second arrival of a queued player adds nothing.
TEST_F(PortraitQueue, ArrivalsBeforeTheRendererIsReadyWaitForItAndArePortrayedOnce) {
  Enter("p1");
  Enter("p2");
  // Read while the viewer's world is built, so it must be set before Enter; the worlds of p1 and
  // p2 have started their renderers already.
  startLater = true;
  Player viewer = Enter("viewer");
  {
    platform::App::Scope s(viewer.app());
    DisplayCharacterManager& m = Portraits(viewer);
    m.JoinPlayer("p1");
    // The viewer comes last, as its own avatar is created after those already in the room. The
    // extra join of p1 changes nothing.
    EXPECT_EQ(m.needToRenderUIdList, (Strings{"p1", "p2", "viewer"}));
    EXPECT_FALSE(m.renderCor);
    m.InitDisplayCharacterMgr();
  }
  Settle(30);
  EXPECT_EQ(Portrayed(viewer), (Strings{"p1", "p2", "viewer"}));
  EXPECT_EQ(Portraits(viewer).userDisplayProfileList.size(), 3u);
}

// A player announced again after its portrait is done is rendered again into its own entry: the
// cache never holds two entries of one player.
TEST_F(PortraitQueue, ARepeatedArrivalRendersIntoThePlayersEntry) {
  Player viewer = Enter("viewer");
  Enter("other");
  Settle(10);
  const UserDisplayProfile* entry = Portraits(viewer).GetUserDisplayProfile("other");
  {
    platform::App::Scope s(viewer.app());
    Portraits(viewer).JoinPlayer("other");
  }
  Settle(10);
  EXPECT_EQ(Portrayed(viewer), (Strings{"viewer", "other", "other"}));
  EXPECT_EQ(Portraits(viewer).userDisplayProfileList.size(), 2u);
  // The same pointer as before, so the new pictures went into the old entry.
  EXPECT_EQ(Portraits(viewer).GetUserDisplayProfile("other"), entry);
  {
    platform::App::Scope s(viewer.app());
    Portraits(viewer).LeavePlayer("other");
  }
  // With two entries for one player, a leave that freed the first would still find the second
  // here.
  EXPECT_EQ(Portraits(viewer).GetUserDisplayProfile("other"), nullptr) << "one leave clears the player";
}

}  // namespace
}  // namespace brisora::test
