/*
 * Checks the name tags of avatars and non-player characters: the name shown, whether an emblem is
 * visible, and which leaving user id hides a tag. The players enter one shared world, and the
 * checks on avatar tags read them as the viewer's client holds them. Calls that rebind, build or
 * hide tags by hand run inside a scope of the viewer's app.
 */
#include <gtest/gtest.h>

#include <string>

#include "PortraitWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/npc/NPC.h"
#include "world/portrait/ProfileInfoPanel.h"

namespace brisora::test {
namespace {

class NameTags : public PortraitWorld {
 protected:
  static constexpr int kEmblem = 700001;  // in the emblem catalogue

  static WorldCharInfo Wearing(int emblem) {
    WorldCharInfo info;
    info.emblem = emblem;
    return info;
  }
  static ProfileInfoPanel& TagOf(const Player& viewer, const std::string& uid) {
    world::Character* c = Avatar(viewer, uid);
    EXPECT_NE(c, nullptr) << uid;
    return *CharProfileManager::Of(*c)->profileInfoPanel;
  }
  // Asks three things at once: the image exists, its own object is on, and a sprite is set.
  // activeSelf looks at no parent, so the answer can be true even under a hidden tag.
  static bool EmblemShown(const ProfileInfoPanel& tag) {
    const platform::ui::Image* emblem = tag.imgEmblem.get();
    return emblem && emblem->gameObject()->activeSelf() && emblem->sprite();
  }
};

TEST_F(NameTags, AnAvatarsTagShowsItsAvatarNameAndAKnownEmblemOnly) {
  Player viewer = Enter("viewer");
  Enter("badge", Wearing(kEmblem));
  Enter("plain", Wearing(0));
  Enter("unknown", Wearing(123));
  Settle();
  const ProfileInfoPanel& badge = TagOf(viewer, "badge");
  EXPECT_TRUE(badge.gameObject()->activeInHierarchy());
  EXPECT_EQ(badge.txtNick->text(), "avatar_badge") << "the avatar's name, not the account nickname";
  EXPECT_EQ(badge.curUserId, "badge");
  EXPECT_TRUE(badge.isForCharacter);
  EXPECT_TRUE(EmblemShown(badge));
  EXPECT_FALSE(EmblemShown(TagOf(viewer, "plain")));
  EXPECT_FALSE(EmblemShown(TagOf(viewer, "unknown")));
  EXPECT_FALSE(EmblemShown(TagOf(viewer, "viewer")));

  platform::App::Scope s(viewer.app());
  ProfileInfoPanel& reused = TagOf(viewer, "badge");
  // The tag last showed emblem 700001 and the plain avatar wears 0, so a rebind that only ever set
  // an emblem would leave the old one visible.
  reused.SetCharacter(*Avatar(viewer, "plain"));
  EXPECT_FALSE(EmblemShown(reused)) << "a tag bound anew drops the emblem it showed";
}

TEST_F(NameTags, APlayersLeaveHidesOnlyItsOwnTagAndNeverANonPlayerCharactersTag) {
  Player viewer = Enter("viewer");
  Enter("other");
  platform::App::Scope s(viewer.app());
  ProfileInfoPanel& tag = TagOf(viewer, "other");
  platform::GameObject* holder = platform::GameObject::Create("npcTags");
  ProfileInfoPanel* npcTag = ProfileInfoPanel::Build(holder);
  auto* npc = platform::GameObject::Create("npc")->AddComponent<NPC>();
  npc->npcName = "Gardener";
  npcTag->SetNPC(*npc);
  EXPECT_TRUE(npcTag->gameObject()->activeSelf());
  EXPECT_TRUE(npcTag->curUserId.empty());
  EXPECT_FALSE(npcTag->isForCharacter);
  EXPECT_EQ(npcTag->txtNick->text(), "Gardener");
  EXPECT_TRUE(npcTag->CheckAblePanel());
  for (const char* uid : {"", "viewer", "other"}) {
    npcTag->LeavePlayer(uid);
    // Puts "" in place of "other", so this tag hears "", "viewer" and "", while npcTag hears all
    // three ids, including the empty one that equals its own curUserId.
    tag.LeavePlayer(uid == std::string("other") ? "" : uid);
  }
  EXPECT_TRUE(npcTag->gameObject()->activeSelf());
  EXPECT_TRUE(tag.gameObject()->activeSelf()) << "other ids leave it alone";
  tag.LeavePlayer("other");
  EXPECT_FALSE(tag.gameObject()->activeSelf());
  EXPECT_EQ(tag.txtNick->text(), "");
}

}  // namespace
}  // namespace brisora::test
