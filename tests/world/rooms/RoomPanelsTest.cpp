/*
 * Drives the room's player window and info box, and checks both the state of the widgets and the
 * drawn screen. The first test fills a room with four clients and follows the last one's window
 * through opening, slot taps, a fifth arrival and closing; the second follows the box's portrait
 * for a lone new guest. Portraits and joins take many frames to arrive, so the checks on them wait
 * in RunUntil first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/items/CharacterSlots.h"
#include "online/player/User.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/scene/WorldKit.h"
#include "world/rooms/WorldInfoUserPanel.h"
#include "world/rooms/WorldUserInfoPanel.h"
#include "world/scene/WorldInfoManager.h"

namespace brisora {
namespace {

class RoomPanels : public WorldKit {
 protected:
  // Four players in room 7; the last one drawn.
  std::vector<platform::App*> FourInRoom() {
    std::vector<platform::App*> apps;
    for (int i = 0; i < 4; ++i) apps.push_back(&Enter(kCode, i == 3));
    // Waits until all four clients, not just the drawn one, see four avatars; otherwise a test
    // could start while a late join is still spreading.
    EXPECT_TRUE(h.RunUntil([&] {
      for (platform::App* a : apps)
        if (Avatars(*a) != 4) return false;
      return true;
    }, 900));
    return apps;
  }
  static WorldUserInfoPanel* Window(platform::App& app) {
    platform::App::Scope s(app);
    // Passing true lets the lookup find the window while it is closed, which the first test relies
    // on when it asks IsOpen before the first tap.
    return app.FindObjectOfType<WorldUserInfoPanel>(true);
  }
  static std::vector<WorldInfoUserPanel*> Shown(platform::App& app) {
    std::vector<WorldInfoUserPanel*> out;
    for (const auto& slot : Window(app)->worldInfoUserPanelList)
      if (slot && slot->gameObject()->activeSelf()) out.push_back(slot.get());
    return out;
  }
};

// 15 places and 4 players: the box and the window read 4/15, the window shows 4 filled slots (the
// own one in its own frame colour) and 11 free ones, under "#Square(ch:0007)"; a free slot opens
// nothing, a filled one asks for that avatar's information; the window closes and refreshes by
// itself on a join while open.
TEST_F(RoomPanels, ListsThePlayersAndTheFreePlacesOfTheRoom) {
  std::vector<platform::App*> apps = FourInRoom();
  platform::App& app = *apps.back();
  EXPECT_EQ(Text(app, "textWorldPlayerCount"), "4/15");
  EXPECT_EQ(Text(app, "textWorldHashtagName"), "#Square");
  EXPECT_FALSE(Window(app)->IsOpen());
  std::vector<std::string> asked;
  {
    platform::App::Scope s(app);
    // Replaces the handler with a recorder, so a tap on a filled slot leaves just a user id in
    // asked.
    app.FindObjectOfType<WorldInfoManager>()->openCharacterInfo = [&](world::Character& c) { asked.push_back(c.userId()); };
  }
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("worldInfoPanel"));
  h.StepSeconds(0.4f);
  ASSERT_TRUE(Window(app)->IsOpen());
  EXPECT_EQ(Text(app, "txtWolrdInfo"), "#Square(ch:0007)");
  EXPECT_EQ(Text(app, "txtWolrdUserCount"), "4/15");
  std::vector<WorldInfoUserPanel*> slots = Shown(app);
  ASSERT_EQ(slots.size(), 15u);
  int filled = 0, own = 0;
  // A slot falls into one of three cases, each with its own frame colour: the own avatar, another
  // player, or free. With four players that gives 1 + 3 + 11 = 15.
  for (WorldInfoUserPanel* slot : slots) {
    const bool full = slot->character.get() != nullptr;
    EXPECT_EQ(slot->contentObj->activeSelf(), full);
    filled += full;
    if (full && slot->character.get() == Own(app)) {
      ++own;
      EXPECT_EQ(slot->imgFrame->color(), slot->myFrameColor);
    } else if (full) {
      EXPECT_EQ(slot->imgFrame->color(), slot->userFrameColor);
    } else {
      EXPECT_EQ(slot->imgFrame->color(), slot->inactiveFrameColor);
    }
  }
  EXPECT_EQ(filled, 4);
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(h.RunUntil([&] {
    for (WorldInfoUserPanel* slot : Shown(app))
      if (slot->character.get() && !slot->img_worldInfoChar->sprite()) return false;
    return true;
  }, 1200)) << "every player's face, once the portraits are drawn";
  h.Step();
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(app),
                                           dir.Picture("room_panel.png", "BRISORA_ROOM_PANEL_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks({540, 1450}, {600, 60})) << "the title is drawn";

  // The free slot goes first: asked must still be empty here, so the next tap can be matched to
  // exactly one id. This counts on filled slots standing ahead of free ones in the list.
  ASSERT_TRUE(finger.Tap(slots.back()->gameObject()));
  EXPECT_TRUE(asked.empty()) << "a free slot opens nothing";
  ASSERT_TRUE(finger.Tap(slots.front()->gameObject()));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], slots.front()->character->userId());

  Enter();
  // The window stays open during the fifth join; its count text turning to 5/15 is the sign that
  // it has refreshed, so the slots are read again only after that.
  ASSERT_TRUE(h.RunUntil([&] { return Text(app, "txtWolrdUserCount") == "5/15"; }, 900));
  slots = Shown(app);
  int nowFilled = 0;
  for (WorldInfoUserPanel* slot : slots) nowFilled += slot->character.get() != nullptr;
  EXPECT_EQ(nowFilled, 5);
  EXPECT_EQ(slots.size(), 15u) << "the pool is reused, never grown past the room";
  EXPECT_EQ(Window(app)->worldInfoUserPanelList.size(), 15u);
  ASSERT_TRUE(finger.Tap("btnCloseWorldUserInfo"));
  EXPECT_FALSE(Window(app)->IsOpen());
}

// A new guest, who never went through the slot list, gets its slot portraits rendered; the box
// shows the selected one's, and the picture is drawn.
TEST_F(RoomPanels, TheBoxShowsTheSelectedSlotsPortrait) {
  platform::App& app = Enter(kCode, true);
  platform::ui::Image* picture = app.Find("imgChar")->GetComponent<platform::ui::Image>();
  ASSERT_TRUE(h.RunUntil([&] { return picture->sprite() != nullptr; }, 300)) << "the picture stays blank";
  {
    platform::App::Scope s(app);
    CharacterSlots& slots = *User::Instance()->characterSlots;
    const auto& portraits = slots.CharacterProfileTextures();
    // The sizes must agree before the selected slot can serve as an index into the portraits.
    ASSERT_EQ(portraits.size(), slots.CharacterPartsDataList().size()) << "one portrait per slot";
    EXPECT_EQ(picture->sprite()->texture(), portraits[static_cast<size_t>(slots.SelectSlot())]);
  }
  h.Step();
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(app),
                                           dir.Picture("room_box.png", "BRISORA_ROOM_BOX_PNG"), shot));
  // The centre is taken from the image's own place, so the 120 by 120 check follows the layout
  // rather than a fixed spot.
  const auto centre = platform::ui::ScriptRunner::ScreenCentre(*picture->gameObject());
  ASSERT_TRUE(centre);
  EXPECT_TRUE(shot.HasMarks(*centre, {120, 120})) << "the portrait is drawn";
}

}  // namespace
}  // namespace brisora
