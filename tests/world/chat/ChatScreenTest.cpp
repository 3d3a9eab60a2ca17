/*
 * Draws the chat over a small world and checks the actual picture, where the other chat tests read
 * object state. Two avatars are placed in the view of `a`, three lines are typed between the two
 * clients, and a screenshot is searched for marks where the balloons and log lines should be. The
 * emoticon grid is then opened and a second picture is checked for a thumbnail. The renderer and
 * camera belong to `a`, so `ub` matters only as the other speaker.
 */
#include <gtest/gtest.h>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/chat/ChatWorld.h"
#include "world/chat/ChatLinePanel.h"

namespace chat_test {
namespace {

// The chat over a small world: two dressed avatars, lines in Korean and Japanese, a whisper, and
// the balloons over both. BRISORA_CHAT_PANEL_PNG names a file to keep the picture in.
TEST_F(ChatWorld, ScreenShowsLinesWhisperAndBalloonsInEveryScript) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  // Made right after the clients and before the camera, and checked at once, since the pictures
  // below cannot be taken without it.
  auto& renderer = platform::render::Renderer::Create(*a.app, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(9);
  cam->transform().set_localPosition({0, 0, -10});
  cam->set_backgroundColor({0.55f, 0.78f, 0.5f});
  CharacterData outfit;
  outfit.frontHair = 120001;
  outfit.backHair = 130037;
  outfit.eye = 140003;
  outfit.eyebrow = 150001;
  outfit.mouth = 160001;
  outfit.inner = 210001;
  outfit.outer = 220001;
  outfit.pant = 230001;
  outfit.shoes = 260001;
  outfit.skinColorIndex = 1;
  const std::pair<const char*, float> spots[] = {{"ua", -2.6f}, {"ub", 2.4f}};
  for (const auto& [id, x] : spots) {
    CharacterDirection* avatar = CharacterDirection::Build(nullptr, (std::string("Avatar_") + id).c_str());
    // The front and side figures hold their parts separately, so both are dressed.
    avatar->FrontCharacter()->SetPartsData(outfit);
    avatar->SideCharacter()->SetPartsData(outfit);
    avatar->transform().set_localPosition({x, -1.5f, 0});
    // Registers the built figure as this player's avatar for `a`. It must be done before the first
    // line arrives, because the balloon is attached to the object found under that id.
    a.avatars->placed[id] = avatar->gameObject();
  }
  Type(a, "안녕하세요! 반가워요");
  Settle();
  // Much longer than the first line, so the balloon and the log are also drawn with a long text.
  Type(b, "こんにちは、よろしくね。今日はいい天気ですね、一緒に散歩しませんか");
  Settle();
  {
    // The scope ends before Type is called; it is needed just for the two direct calls on the chat
    // manager.
    platform::App::Scope scope(*a.app);
    a.chat->SetChatState(ChatType::WHISPER);
    a.chat->SetWhisperTargetChar("ub");
  }
  Type(a, "비밀이야 secret");
  Settle();
  // Gives the last line and its balloon half a second before the picture is taken.
  h.StepSeconds(0.5);

  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("chat_panel.png", "BRISORA_CHAT_PANEL_PNG"), shot));
  // `ua` has spoken twice, so its balloon now belongs to the whisper, while that of `ub` is still
  // up from the line before.
  for (GameObject* balloon : {a.avatars->Object("ua"), a.avatars->Object("ub")}) {
    auto* panel = balloon->GetComponent<CharChatManager>()->chatBallonPanel.get();
    ASSERT_TRUE(panel->showing());
    // The place to search comes from the live layout, so the check follows the balloon if its
    // position changes.
    const auto at = platform::ui::ScriptRunner::ScreenCentre(*panel->chatText->gameObject());
    ASSERT_TRUE(at);
    EXPECT_TRUE(shot.HasMarks(*at, {60, 20})) << balloon->name() << ": text drawn in the balloon";
  }
  for (const auto& line : a.panel->curUsingChatLinePanelList()) {
    const auto at = platform::ui::ScriptRunner::ScreenCentre(*line->gameObject());
    ASSERT_TRUE(at);
    EXPECT_TRUE(shot.HasMarks(*at, {600, 30})) << "a drawn log line";
  }
  // Sending does not end a whisper: the bar stays up until the player cancels it or the target
  // leaves.
  EXPECT_TRUE(a.panel->whisperInfoPanel->activeSelf());

  ASSERT_TRUE(a.finger->Tap("btnEmoticon"));
  h.Step(2);
  testkit::ScreenPicture grid;
  // The first picture shows the screen before the tap, so the open grid needs one of its own.
  ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture("emoticons.png", "BRISORA_CHAT_EMOTICON_PNG"), grid));
  GameObject* cell = a.app->Find("Emoticon_F_Hello");
  ASSERT_TRUE(cell);
  EXPECT_TRUE(grid.HasMarks(*platform::ui::ScriptRunner::ScreenCentre(*cell), {100, 100})) << "a drawn thumbnail";
}

}  // namespace
}  // namespace chat_test
