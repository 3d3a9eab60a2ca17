#include <gtest/gtest.h>

#include <cmath>

#include "SocialKit.h"
#include "online/rooms/RoomNetworkManager.h"
#include "online/rooms/RoomPlayerManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "world/activities/core/InteractButton.h"
#include "world/social/ChatUserProfilePanel.h"
#include "world/social/SocialHooks.h"

namespace brisora {
namespace {

using platform::Vector2;

class Menus : public SocialKit {
 protected:
  static constexpr platform::Color kHifiveYellow{0.98f, 0.86f, 0.35f};
  static constexpr float kTagY = -0.7f;  // an avatar's name tag under its feet
  static constexpr Vector2 kTagHalf{2.4f, 0.45f};
  static Vector2 Flat(const platform::GameObject& go) {
    const platform::Vector3 p = go.transform().position();
    return {p.x, p.y};
  }
  static Vector2 WorldOf(platform::App& app, Vector2 screen) {
    platform::App::Scope s(app);
    const platform::Vector3 w = platform::render::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
  }
  const testkit::TempDir dir_;
  static constexpr const char* kCardButtons[] = {"heartBtnObj", "addFriendlistBtn", "addBlacklistBtn",
                                                 "removeBlacklistBtn", "okBtn"};
  static std::vector<std::string> CardButtons(platform::App& app) {
    std::vector<std::string> out;
    for (const char* b : kCardButtons)
      if (Shown(app, b)) out.push_back(b);
    return out;
  }
  static void PublishBenCount(platform::App& app, int n) {
    platform::App::Scope s(app);
    RoomNetworkManager::Instance().playerMgr->SetPlayerProperty("BenCount", n);
  }
  static void Place(world::Character* c, Vector2 at) { c->transform().set_position({at.x, at.y, 0}); }
  bool ChatPopupShown(platform::App& app) { return app.FindObjectOfType<ChatUserProfilePanel>(true)->shown(); }
};

// One's own card shows only OK; a friend's neither add-friend nor block; a blocked player's only
// unblock, with the blocked-photo state; an empty profile text reads "word_no_profile".
TEST_F(Menus, InfoCardsShowTheButtonsThatFitThePlayer) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  ASSERT_TRUE(OpenCardFromList(a, a));
  EXPECT_EQ(CardButtons(a), (std::vector<std::string>{"okBtn"}));
  ASSERT_TRUE(Tap(a, "okBtn"));
  EXPECT_FALSE(Shown(a, "characterInfoCanvas"));

  std::string friendId = Uid(b);
  SocialHooks::Of(a).isFriend = [&friendId](const std::string& uid) { return uid == friendId; };
  ASSERT_TRUE(OpenCardFromList(a, b));
  EXPECT_EQ(CardButtons(a), (std::vector<std::string>{"heartBtnObj"}));
  EXPECT_EQ(Text(a, "txtProfile"), Tr(a, "word_no_profile"));
  EXPECT_EQ(Text(a, "charNickText"), AvatarName(b));

  friendId.clear();
  ASSERT_TRUE(Tap(a, "btnCloseCharacterInfo"));
  ASSERT_TRUE(OpenCardFromList(a, b));
  EXPECT_EQ(CardButtons(a), (std::vector<std::string>{"heartBtnObj", "addFriendlistBtn", "addBlacklistBtn"}));
  ASSERT_TRUE(Tap(a, "addBlacklistBtn"));
  EXPECT_EQ(CardButtons(a), (std::vector<std::string>{"removeBlacklistBtn"}));
  EXPECT_TRUE(Shown(a, "blockProfileImagePanel"));
}

// The card's hearts row is the heart beside its number, as wide as the two and centred where the
// row stands, for a short total and a long one alike (refilled when the card opens again).
TEST_F(Menus, TheHeartsRowFitsItsNumber) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  auto rect = [&](const char* name) {
    return a.Find(name)->GetComponent<platform::ui::RectTransform>()->worldRect();
  };
  float lastWidth = 0, rowCentre = 0, gap = 0;
  for (int total : {7, 12345}) {
    SCOPED_TRACE(total);
    WorldCharInfo info = AvatarOf(a, Uid(b))->worldCharInfo();
    info.totalHeartCount = total;
    AvatarOf(a, Uid(b))->set_worldCharInfo(info);
    ASSERT_TRUE(OpenCardFromList(a, b));
    EXPECT_EQ(Text(a, "userHeartText"), std::to_string(total));
    const platform::Rect heart = rect("heartImage"), number = rect("userHeartText"), row = rect("heartLayoutGroup");
    const float between = number.x - (heart.x + heart.width);
    EXPECT_GT(between, 0) << "the number stands right of the heart";
    EXPECT_LT(between, 40) << "next to it";
    EXPECT_NEAR(row.width, heart.width + between + number.width, 1) << "the row is as wide as the two";
    if (lastWidth > 0) {
      EXPECT_GT(number.width, lastWidth + 20) << "the longer number takes more room";
      EXPECT_NEAR(row.Center().x, rowCentre, 1) << "the row stays centred";
      EXPECT_NEAR(between, gap, 1);
    }
    lastWidth = number.width;
    rowCentre = row.Center().x;
    gap = between;
    ASSERT_TRUE(Tap(a, "btnCloseCharacterInfo"));
  }
}

// The avatar menu's captions fit their buttons with room to spare, the buttons stand apart, and
// the target's high-five button (where the menu opens) steps aside until the menu closes.
TEST_F(Menus, TheAvatarMenuShowsWholeCaptionsOverNoHighFiveButton) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  WalkTo(b, {860, 700}, {&a});
  const char* hifive = "btnhifiveBtnObj";
  ASSERT_TRUE(Shown(a, hifive)) << "B carries a high-five button on A's screen";
  ASSERT_TRUE(OpenMenu(a, b));
  EXPECT_FALSE(Shown(a, hifive)) << "it steps aside for the menu";
  float lastRight = -1e9f;
  for (const char* name : {"btnProfile", "btnWhisper", "btnHeart", "btnBen"}) {
    if (!Shown(a, name)) continue;
    platform::GameObject* button = a.Find(name);
    const platform::Rect box = button->GetComponent<platform::ui::RectTransform>()->worldRect();
    EXPECT_GE(box.x, lastRight + 4) << name << " stands apart from the button before it";
    lastRight = box.x + box.width;
    auto* caption = button->GetComponentInChildren<platform::ui::Label>(true);
    const float room = caption->gameObject()->GetComponent<platform::ui::RectTransform>()->rect().width;
    EXPECT_LE(caption->preferredWidth() + 16, room) << name << " \"" << caption->text() << "\" keeps a margin";
  }
  h.StepSeconds(ProfileMenuPanel::kAutoCloseSeconds + 0.2);
  EXPECT_FALSE(Shown(a, "profileMenuPanel"));
  EXPECT_TRUE(Shown(a, hifive)) << "back once the menu closed";
}

// As A sees it, B's high-five button covers no name tag and no control: a third player stands with
// its tag right where B's button shows, and B walks to where its button meets the Costume button.
// Neither keeps a pixel of the button's yellow. $BRISORA_HIFIVE_TAG_PNG and $BRISORA_HIFIVE_COSTUME_PNG
// keep the pictures.
TEST_F(Menus, TheHighFiveButtonCoversNoNameTagAndNoControl) {
  platform::App& a = Enter(kCode, true);
  platform::App& b = Enter();
  platform::App& c = Enter();
  ASSERT_TRUE(EachSees({&a, &b, &c}, 3));
  const auto button = [&] { return Flat(*AvatarOf(a, Uid(b))->gameObject()->FindChild("hifiveBtnObj")); };
  const auto shot = [&](const char* name, const char* keep, testkit::ScreenPicture& out) {
    h.Step(3);
    platform::render::Renderer* renderer = platform::render::Renderer::Find(a);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(testkit::ScreenPicture::Take(*renderer, dir_.Picture(name, keep), out));
  };
  // Pixels of the button's own yellow in the screen box of two world corners.
  const auto yellow = [&](const testkit::ScreenPicture& pic, Vector2 low, Vector2 high) {
    const Vector2 from = ScreenOf(a, low), to = ScreenOf(a, high);
    int found = 0;
    for (float x = from.x; x <= to.x; x += 4)
      for (float y = from.y; y <= to.y; y += 4)
        if (pic.Is({x, y}, kHifiveYellow, 10)) ++found;
    return found;
  };

  WalkTo(b, ScreenOf(b, At(Own(a)) + Vector2{3, -6}), {&a});
  ASSERT_TRUE(Shown(a, "btnhifiveBtnObj"));
  testkit::ScreenPicture alone;
  shot("hifive.png", "BRISORA_HIFIVE_PNG", alone);
  ASSERT_GT(yellow(alone, button() - Vector2{0.5f, 0.3f}, button() + Vector2{0.5f, 0.3f}), 0) << "B's button shows";
  // C's tag over the button's upper half (a tap on the button itself would start a high five).
  WalkTo(c, ScreenOf(c, button() + Vector2{0, 0.5f - kTagY}), {&a});
  const Vector2 tag = At(AvatarOf(a, Uid(c))) + Vector2{0, kTagY};
  ASSERT_LT(std::abs(tag.x - button().x), 1.0f);
  ASSERT_LT(std::abs(tag.y - button().y), 0.8f) << "C's tag stands where B's button is";
  testkit::ScreenPicture first;
  shot("hifive_tag.png", "BRISORA_HIFIVE_TAG_PNG", first);
  EXPECT_EQ(yellow(first, tag - kTagHalf, tag + kTagHalf), 0) << "C's name tag is not covered";

  platform::GameObject* costume = a.Find("presetBtn");
  ASSERT_TRUE(costume);
  const platform::Rect box = costume->GetComponent<platform::ui::RectTransform>()->worldRect();
  constexpr float kCorner = 24;  // its rounded corners show what lies behind
  const Vector2 low = WorldOf(a, {box.x + kCorner, box.y + kCorner});
  const Vector2 high = WorldOf(a, {box.x + box.width - kCorner, box.y + box.height - kCorner});
  const Vector2 over = (low + high) * 0.5f;
  WalkTo(b, ScreenOf(b, over - (button() - At(AvatarOf(a, Uid(b))))), {&a});
  ASSERT_LT(DistanceSq(button(), over), 1.0f) << "B's button meets the Costume button";
  testkit::ScreenPicture second;
  shot("hifive_costume.png", "BRISORA_HIFIVE_COSTUME_PNG", second);
  EXPECT_EQ(yellow(second, low, high), 0) << "the Costume button is not covered";
}

// A player leaving closes the card shown for it with the "popup_velmo_world_left" toast.
TEST_F(Menus, TheCardClosesWhenItsPlayerLeaves) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  ASSERT_TRUE(OpenCardFromList(a, b));
  {
    platform::App::Scope s(b);
    RoomNetworkManager::Instance().LeaveRoom();
  }
  ASSERT_TRUE(EachSees({&a}, 1));
  EXPECT_FALSE(Shown(a, "characterInfoCanvas"));
  EXPECT_TRUE(a.trace().Has("toast \"" + Tr(a, "popup_velmo_world_left") + "\""));
}

// The avatar menu offers block from a "BenCount" of 8, the chat user popup from 3; both close by
// themselves after 3 s.
TEST_F(Menus, BlockIsOfferedAtEachMenusBanCountAndBothCloseAfterThreeSeconds) {
  struct Case {
    int benCount;
    bool menu, chat;
  } const cases[] = {{5, false, true}, {8, true, true}, {2, false, false}};
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  WalkTo(b, {860, 700}, {&a});
  Say(b, "hi");
  for (const Case& c : cases) {
    PublishBenCount(b, c.benCount);
    ASSERT_TRUE(h.RunUntil([&] { return Property(a, b, "BenCount") == c.benCount; }, 120));
    ASSERT_TRUE(OpenMenu(a, b));
    EXPECT_EQ(Shown(a, "btnBen"), c.menu) << c.benCount;
    h.StepSeconds(2.5);
    EXPECT_TRUE(Shown(a, "profileMenuPanel"));
    h.StepSeconds(0.6);
    EXPECT_FALSE(Shown(a, "profileMenuPanel")) << "closed 3 s after opening";
    ASSERT_TRUE(testkit::Finger(h, a).Tap(NickOf(a, Uid(b))));
    h.StepSeconds(ChatUserProfilePanel::kOpenSeconds + 0.05);
    ASSERT_TRUE(ChatPopupShown(a));
    EXPECT_EQ(Shown(a, "btnChatBen"), c.chat) << c.benCount;
    EXPECT_TRUE(Shown(a, "btnChatWhisper") && Shown(a, "btnChatHeart")) << "a line from someone else";
    h.StepSeconds(3);
    EXPECT_FALSE(ChatPopupShown(a));
  }
}

// A tap on the world closes the chat user popup and still walks the own avatar there.
TEST_F(Menus, ATapOnTheWorldClosesTheChatPopupAndWalks) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  Say(b, "hi");
  ASSERT_TRUE(testkit::Finger(h, a).Tap(NickOf(a, Uid(b))));
  h.StepSeconds(ChatUserProfilePanel::kOpenSeconds + 0.05);
  ASSERT_TRUE(ChatPopupShown(a));
  const size_t walks = a.trace().Matching("walk " + Uid(a)).size();
  testkit::Finger(h, a).Tap(kGroundTap);
  EXPECT_FALSE(ChatPopupShown(a)) << "closed well before its 3 s timer";
  EXPECT_TRUE(h.RunUntil([&] { return a.trace().Matching("walk " + Uid(a)).size() > walks; }, 900));
}

// The chat popup's heart is sent within 11 units of the target's body centre; farther the own
// avatar walks toward the target with "message_get_closer" and no heart goes.
TEST_F(Menus, TheChatHeartNeedsElevenUnits) {
  struct Case {
    float distance;
    bool sent;
  } const cases[] = {{11.0f, true}, {11.01f, false}};
  for (const Case& c : cases) {
    platform::App& a = Enter();
    platform::App& b = Enter();
    ASSERT_TRUE(h.RunUntil([&] { return AvatarOf(a, Uid(b)) && AvatarOf(b, Uid(a)); }, 600));
    Say(b, "hello");
    const Vector2 at = At(Own(a));
    Place(Own(a), at);
    Place(AvatarOf(a, Uid(b)), at + Vector2{c.distance, 0});
    ASSERT_TRUE(testkit::Finger(h, a).Tap(NickOf(a, Uid(b))));
    h.StepSeconds(ChatUserProfilePanel::kOpenSeconds + 0.05);
    const size_t walks = a.trace().Matching("walk " + Uid(a)).size();
    ASSERT_TRUE(Tap(a, "btnChatHeart"));
    h.Step(3);
    EXPECT_EQ(a.trace().Has("heart " + Uid(a) + " " + Uid(b)), c.sent) << c.distance;
    EXPECT_EQ(a.trace().Has("toast \"" + Tr(a, "message_get_closer") + "\""), !c.sent) << c.distance;
    EXPECT_EQ(ChatPopupShown(a), !c.sent) << "the popup stays while the avatar walks up";
    if (!c.sent) {
      EXPECT_TRUE(h.RunUntil([&] { return a.trace().Matching("walk " + Uid(a)).size() > walks; }, 900));
    }
    {
      platform::App::Scope s(a);
      RoomNetworkManager::Instance().LeaveRoom();
    }
    {
      platform::App::Scope s(b);
      RoomNetworkManager::Instance().LeaveRoom();
    }
    h.StepSeconds(1);
  }
}

}  // namespace
}  // namespace brisora
