/*
 * Drives the chat panel in the world scene by injected taps, text and drags, then checks the chat
 * lists, traces, balloons, avatars and camera of the clients. A typed line goes from the field
 * through the send button to the room, then into the other client's list and into a balloon under
 * the sender's avatar there. Input is taken up as frames pass, so tests step the harness between
 * an action and its check. Singletons such as ChatManager and HoverManager are read with the
 * client's App current.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/kit/BareWorldKit.h"
#include "world/base/HoverManager.h"
#include "world/chat/CharChatManager.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"

namespace brisora {
namespace {

// The chat inside the real world scene: players typing through the panel, balloons over the world
// avatars, the avatar registry's names and block flags, emoticons on the own avatar.
class ChatInWorld : public BareWorldKit {
 protected:
  bool EachSees(std::initializer_list<platform::App*> apps, size_t avatars) {
    // Waits up to 600 frames, 10 s at 60 a second, until the number of avatars is exact for the
    // given clients; false on timeout.
    return h.RunUntil([&] {
      for (platform::App* a : apps)
        if (Avatars(*a) != avatars) return false;
      return true;
    }, 600);
  }
  void Type(platform::App& app, const std::string& text) {
    ASSERT_TRUE(Tap(app, "chatStartBtnTr"));
    platform::input::Input::Of(app).InjectText(text);
    // The text has to reach the field before the send button is tapped.
    h.Step(2);
    ASSERT_TRUE(Tap(app, "sendBtn"));
    h.Step(10);
  }
  static ChatManager* Chat(platform::App& app) {
    platform::App::Scope s(app);
    return ChatManager::Instance();
  }
  static bool Shows(platform::App& app, const std::string& text) {
    for (const ChatData& d : Chat(app)->chatDataList())
      if (d.chat == text) return true;
    return false;
  }
};

TEST_F(ChatInWorld, TypedLinesReachTheRoomWithTheAvatarsNameAndABalloon) {
  platform::App& a = Enter(kCode, true);
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  Type(a, "안녕! こんにちは");
  ASSERT_TRUE(Shows(b, "안녕! こんにちは"));
  // Refers into B's list, so it is read before the next line is typed.
  const ChatData& line = Chat(b)->chatDataList().back();
  EXPECT_EQ(line.senderUserId, Uid(a));
  EXPECT_EQ(line.senderNick, Own(a)->worldCharInfo().charData.name);
  EXPECT_TRUE(b.trace().Has("chat " + Uid(a) + " NORMAL \"안녕! こんにちは\""));
  auto* balloon = AvatarOf(b, Uid(a))->GetComponent<CharChatManager>();
  ASSERT_NE(balloon, nullptr) << "the balloon hangs under A's avatar on B";
  EXPECT_TRUE(balloon->chatBallonPanel->showing());

  // Set straight on A's copy of B's avatar, so the block holds on A's client while B still sees
  // its own line.
  AvatarOf(a, Uid(b))->isBlacked = true;
  Type(b, "can you hear me");
  EXPECT_FALSE(Shows(a, "can you hear me")) << "A blocked B";
  EXPECT_TRUE(Shows(b, "can you hear me"));

  h.Step(30);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  platform::render::Renderer* renderer = platform::render::Renderer::Find(a);
  ASSERT_TRUE(renderer);
  ASSERT_TRUE(testkit::ScreenPicture::Take(*renderer, dir.Picture("world_chat.png", "BRISORA_CHAT_PNG"), shot));
}

// While typing, a tap on the greyed-out send button (nothing typed yet) and one on the field are
// the interface's: the avatar stays, typing goes on and the text typed next is sent whole.
TEST_F(ChatInWorld, TapsOnTheFieldAndTheGreyedSendButtonKeepTypingAndNeverWalk) {
  platform::App& a = Enter();
  const platform::Vector2 before = At(Own(a));
  ASSERT_TRUE(Tap(a, "chatStartBtnTr"));
  // Nothing has been typed yet, so this tap sends nothing and must leave the field open for the
  // text injected below.
  ASSERT_TRUE(Tap(a, "sendBtn"));
  ASSERT_TRUE(Tap(a, "chatInputField"));
  platform::input::Input::Of(a).InjectText("still typing");
  h.Step(2);
  ASSERT_TRUE(Tap(a, "sendBtn"));
  EXPECT_TRUE(h.RunUntil([&] { return Shows(a, "still typing"); }, 60));
  // Gives a walk time to start and show before the position and trace are checked; 0.01 is a
  // squared distance, so 0.1 units.
  h.StepSeconds(1);
  EXPECT_LT(DistanceSq(At(Own(a)), before), 0.01f) << "the avatar stayed";
  EXPECT_FALSE(a.trace().Has("walk " + Uid(a)));
}

// The height button steps the log through its three heights (parts of the canvas height), and the
// keyboard lifts the panel by its height in canvas units.
TEST_F(ChatInWorld, TheHeightButtonStepsTheLogAndTheKeyboardLiftIsInCanvasUnits) {
  platform::App& a = Enter();
  ChatPanel* panel = a.FindObjectOfType<ChatPanel>(true);
  const float canvas = panel->gameObject()->GetComponentInParent<platform::ui::Canvas>()->rectTransform()->rect().height;
  // The order matters, as a tap moves on to the next height; the last one leaves the log at 0.225,
  // so the 0.15 seen later comes from the typing.
  for (float part : {0.4f, 0.15f, 0.225f}) {
    ASSERT_TRUE(Tap(a, "btnChatHeight"));
    EXPECT_NEAR(panel->scrollChatPanelTr->rect().height, canvas * part, 1.0f) << part;
  }
  constexpr int kKeyboardPixels = 300;
  const float rest = panel->chatPanelRectTr->anchoredPosition().y;
  platform::input::Input::Of(a).set_screenKeyboardHeight(kKeyboardPixels);
  ASSERT_TRUE(Tap(a, "chatStartBtnTr"));
  h.Step(2);
  float perPixel = 0;
  {
    platform::App::Scope s(a);
    // Canvas units per screen pixel; with a canvas of 1920 units on a 960-pixel screen it would be
    // 2, and 300 pixels of keyboard would lift the panel by 600.
    perPixel = canvas / static_cast<float>(platform::render::Screen::height());
  }
  EXPECT_NEAR(panel->chatPanelRectTr->anchoredPosition().y - rest, kKeyboardPixels * perPixel, 1.0f);
  EXPECT_NEAR(panel->scrollChatPanelTr->rect().height, canvas * 0.15f, 1.0f) << "typing shows the smallest log";
}

// Typing glides the camera back onto the point it follows on the avatar, not one above it, and
// it stays there after the line is sent.
TEST_F(ChatInWorld, TypingKeepsTheCameraOnTheAvatarItFollows) {
  platform::App& a = Enter();
  // The camera's place relative to the avatar, taken before and after, so the test needs no
  // knowledge of the point it follows.
  const auto offset = [&] {
    const platform::Vector3 cam = CameraAt(a);
    return platform::Vector2{cam.x, cam.y} - At(Own(a));
  };
  const platform::Vector2 before = offset();
  Type(a, "look at me");
  h.StepSeconds(2);
  EXPECT_LT(DistanceSq(offset(), before), 0.01f) << offset().x << "," << offset().y;
}

TEST_F(ChatInWorld, EmoticonPlaysOnTheOwnAvatarForEveryone) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(EachSees({&a, &b}, 2));
  ASSERT_TRUE(Tap(a, "btnEmoticon"));
  ASSERT_TRUE(Tap(a, "Emoticon_F_Hello"));
  h.Step(20);
  EXPECT_TRUE(b.trace().Has("anim " + Uid(a) + " F_Hello")) << "B sees A's emoticon";
  Own(a)->SetCharacterState(WorldCharState::SITDOWN);
  // Removes the line of the first emoticon, which would otherwise fail the last check.
  a.trace().Clear();
  ASSERT_TRUE(Tap(a, "Emoticon_F_Hello"));
  EXPECT_TRUE(a.trace().Has("toast")) << "seated: message_cannot_act";
  EXPECT_FALSE(a.trace().Has("anim " + Uid(a) + " F_Hello"));
}

TEST_F(ChatInWorld, DraggingTheLogHoldsWorldTouchesAndAWalkClosesTheEmoticons) {
  platform::App& a = Enter();
  for (int i = 0; i < 12; ++i) {
    platform::App::Scope s(a);
    ChatData d;
    d.chat = "line " + std::to_string(i);
    d.chatType = ChatType::SYSTEM;
    Chat(a)->AddChat(nullptr, d);
  }
  h.Step(3);
  platform::GameObject* log = a.Find("scrollChatPanelTr");
  ASSERT_NE(log, nullptr);
  const platform::Vector2 mid = *platform::ui::ScriptRunner::ScreenCentre(*log);
  platform::input::Input::Of(a).InjectDrag(mid, mid - platform::Vector2{0, 200}, 10);
  // The drag is spread over frames: after 5 it is still going on, and 12 more take it past its
  // end.
  h.Step(5);
  {
    platform::App::Scope s(a);
    EXPECT_TRUE(HoverManager::IsHover()) << "world touches wait while the log scrolls";
  }
  h.Step(12);
  {
    platform::App::Scope s(a);
    EXPECT_FALSE(HoverManager::IsHover());
  }
  ASSERT_TRUE(Tap(a, "btnEmoticon"));
  // Kept while the panel is open, so that its state can be read after the walk has closed it.
  platform::GameObject* grid = a.Find("emoticonPanel");
  ASSERT_TRUE(grid);
  testkit::Finger(h, a).Tap(kGroundTap);
  h.Step(3);
  EXPECT_FALSE(grid->activeSelf()) << "the own avatar's walk closes the emoticons";
  EXPECT_TRUE(a.Find("btnEmoticon"));
}

TEST_F(ChatInWorld, OpeningTheKeyboardBringsTheCameraBackToTheOwnAvatar) {
  platform::App& a = Enter();
  platform::input::Input::Of(a).InjectDrag({540, 1500}, {540, 1100}, 10);
  h.Step(14);
  // The wait below would prove nothing if the camera were still following at this point.
  ASSERT_FALSE(Camera(a)->following()) << "panned away";
  ASSERT_TRUE(Tap(a, "chatStartBtnTr"));
  EXPECT_TRUE(h.RunUntil([&] { return Camera(a)->following(); }, 180));
}

}  // namespace
}  // namespace brisora
