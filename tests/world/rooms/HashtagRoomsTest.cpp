#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/scene/WorldKit.h"
#include "util/GachaFunction.h"
#include "world/rooms/CodeHashtagRoomManager.h"
#include "world/rooms/CodeInputFieldPanel.h"
#include "world/rooms/HashtagPanel.h"
#include "world/rooms/HashtagRoom.h"
#include "world/rooms/HashtagRoomJoinSelectManager.h"
#include "world/rooms/HashtagRoomManager.h"
#include "world/rooms/MakeHashtagRoomManager.h"

namespace brisora {
namespace {

class HashtagRooms : public WorldKit {
 protected:
  // Opens the world list and taps `button` ("btnJoin" or "btnCode") on the row of `hashtag`.
  void TapRow(platform::App& app, const std::string& hashtag, const char* button) {
    testkit::Finger finger(h, app);
    ASSERT_TRUE(finger.Tap("btnHashtagRoomList"));
    h.StepSeconds(0.4f);
    HashtagRoom* row = nullptr;
    {
      platform::App::Scope s(app);
      for (const auto& r : app.FindObjectOfType<HashtagPanel>(true)->usingHashtagRoomList)
        if (r && r->hashtagRoomData && r->hashtagRoomData->Hashtag == hashtag) row = r.get();
    }
    ASSERT_TRUE(row) << hashtag;
    ASSERT_TRUE(finger.Tap(row->transform().Find(button)->gameObject()));
    h.StepSeconds(0.4f);
  }
  // Types `keys` one character a frame into the focused field.
  void Type(platform::App& app, const std::string& keys) {
    for (char c : keys) {
      platform::input::Input::Of(app).InjectText(std::string(1, c));
      h.Step(2);
    }
  }
  void EnterCode(platform::App& app, const std::string& world, const std::string& keys) {
    TapRow(app, world, "btnCode");
    testkit::Finger finger(h, app);
    ASSERT_TRUE(finger.Tap("btnCodeBoxes"));
    Type(app, keys);
    ASSERT_TRUE(finger.Tap("btnCompleteCode"));
  }
  static std::string Boxes(platform::App& app) {
    platform::App::Scope s(app);
    return app.FindObjectOfType<CodeInputFieldPanel>(true)->CodeText();
  }
  bool Joined(platform::App& app, const std::string& prefix) {
    return h.RunUntil([&] { return app.trace().Has("room joined " + prefix); }, 1200);
  }
};

// The list shows every loaded world with its hearts; another world asks quick or code first and a
// quick join goes to a room of that world, reported as a channel change.
TEST_F(HashtagRooms, QuickJoinOfAnotherWorldAsksFirstThenJoinsIt) {
  platform::App& app = Enter(kCode, true);
  TapRow(app, "fashion", "btnJoin");
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(app),
                                           dir.Picture("hashtag_rooms.png", "BRISORA_HASHTAG_PNG"), shot));
  EXPECT_TRUE(shot.HasMarks({540, 960}, {500, 120})) << "the choice panel over the list";
  EXPECT_EQ(Text(app, "WorldRoomCanvas/hashtagPanel/hashtagListPanel/parentTr/hashtagRoom1/txtHashtag"), "#Square") << "every row reads as the square";
  EXPECT_EQ(Text(app, "WorldRoomCanvas/joinSelectPanel/txtHashtag"), "Fashion");
  ASSERT_TRUE(testkit::Finger(h, app).Tap("btnQuickJoin"));
  EXPECT_TRUE(app.trace().Has("analytics world_channel_change")) << app.trace().Matching("analytics").size();
  EXPECT_NE(app.trace().Matching("analytics world_channel_change").front().find("fashion"), std::string::npos);
  EXPECT_TRUE(Joined(app, "fashion:"));
}

// The main world's row joins at once, with no choice (which would have no title to show).
TEST_F(HashtagRooms, TheReservedMainWorldJoinsWithoutTheChoice) {
  platform::App& app = Enter();
  const std::string joined = std::string("room joined ") + RoomNetworkManager::WORLD_IDX + ":";
  const size_t joins = app.trace().Matching(joined).size();
  TapRow(app, RoomNetworkManager::WORLD_IDX, "btnJoin");
  {
    platform::App::Scope s(app);
    EXPECT_FALSE(app.FindObjectOfType<HashtagRoomJoinSelectManager>(true)->joinSelectPanel->activeSelf());
  }
  EXPECT_TRUE(h.RunUntil([&] { return app.trace().Matching(joined).size() > joins; }, 1200));
}

// Four typed digits fill the boxes (a fifth is ignored) and join that room of the chosen world;
// the room the player is in already gives the toast and no join.
TEST_F(HashtagRooms, CodeJoinGoesToTheTypedRoomUnlessItIsTheCurrentOne) {
  platform::App& here = Enter(12);
  EnterCode(here, RoomNetworkManager::WORLD_IDX, "00129");
  EXPECT_EQ(Boxes(here), "0012");
  EXPECT_TRUE(here.trace().Has("toast \"You are in this channel already.\""));
  h.StepSeconds(1);
  EXPECT_FALSE(here.trace().Has("room joined fashion"));
  EXPECT_EQ(here.trace().Matching("room joined").size(), 1u);

  platform::App& other = Enter(12);
  EnterCode(other, "fashion", "-0012");
  EXPECT_EQ(Boxes(other), "0012") << "a sign is no digit";
  EXPECT_TRUE(Joined(other, "fashion:12:english:19"));
}

// The caret blinks "." and empty every 0.4 s on the box being typed; done reads the boxes as they
// show: the caret's "." makes the code 0000, its empty phase adds nothing.
TEST_F(HashtagRooms, TheCaretBlinksAndIsReadAsShown) {
  platform::App& app = Enter();
  TapRow(app, "fashion", "btnCode");
  ASSERT_TRUE(testkit::Finger(h, app).Tap("btnCodeBoxes"));
  Type(app, "12");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(Text(app, "codeInputText2"));
    h.StepSeconds(0.4f);
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_TRUE((seen[0] == "." && seen[1].empty()) || (seen[0].empty() && seen[1] == ".")) << seen[0] << "|" << seen[1];
  struct Case {
    const char* boxes;
    const char* text;
    int number;
  } const cases[] = {{"12.0", "0000", 0}, {"120", "120", 120}, {"0012", "0012", 12}, {"", "0000", 0}, {"1a23", "0000", 0}, {"-007", "0000", 0}, {"+007", "0000", 0}};
  for (const Case& c : cases) {
    const auto [text, number] = CodeHashtagRoomManager::ReadCode(c.boxes);
    EXPECT_EQ(text, c.text) << c.boxes;
    EXPECT_EQ(number, c.number) << c.boxes;
  }
  EXPECT_EQ(CodeHashtagRoomManager::RoomCodeOf("fashion:12:english:19"), 12);
  EXPECT_EQ(CodeHashtagRoomManager::RoomCodeOf("fashion"), 0);
}

// The search field and the new world's name field take a tap and then the keyboard's text.
TEST_F(HashtagRooms, TheSearchAndTheNewWorldNameTakeTyping) {
  platform::App& app = Enter();
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("btnHashtagRoomList"));
  h.StepSeconds(0.4f);
  ASSERT_TRUE(finger.Tap("inputSearch"));
  Type(app, "fashion");
  ASSERT_TRUE(finger.Tap("btnSearch"));
  EXPECT_TRUE(h.RunUntil([&] {
    platform::App::Scope s(app);
    const auto& listed = app.FindObjectOfType<HashtagPanel>(true)->hashtagRoomDataList;
    return listed.size() == 1 && listed.front() && listed.front()->Hashtag == "fashion";
  }, 600)) << "the list holds the world found";
  ASSERT_TRUE(finger.Tap("btnMakeRoom"));
  h.StepSeconds(0.4f);
  ASSERT_TRUE(finger.Tap("txt_hashtag"));
  Type(app, "picnic");
  ASSERT_TRUE(finger.Tap("btnDoneMakeRoom"));
  platform::App::Scope s(app);
  EXPECT_EQ(app.FindObjectOfType<MakeHashtagRoomManager>()->worldData.Hashtag, "picnic");
}

// The new-world form refuses an empty name, a filtered word (clearing the field), a special
// character and the square's own name, each with its popup; a good name is kept as a record and
// the form stays open. An empty search asks for a word.
TEST_F(HashtagRooms, TheNewWorldFormChecksTheNameInOrder) {
  platform::App& app = Enter();
  testkit::Finger finger(h, app);
  ASSERT_TRUE(finger.Tap("btnHashtagRoomList"));
  h.StepSeconds(0.4f);
  ASSERT_TRUE(finger.Tap("btnSearch"));
  EXPECT_EQ(app.trace().Matching("popup WORLD_WORNING").back(),
            "popup WORLD_WORNING \"Please enter a search word.\" \"Type the name of a world to look for.\"");
  ASSERT_TRUE(finger.Tap("btnConfirm"));
  ASSERT_TRUE(finger.Tap("btnMakeRoom"));
  h.StepSeconds(0.4f);
  const std::string curse = std::string(GachaFunction::filterNickName[0]);
  struct Case {
    std::string name;
    const char* popup;
    bool cleared;
  } const cases[] = {
      {"", "popup WORLD_WORNING \"Name your world\" \"Type a name for the new world.\"", false},
      {"a!" + curse, "popup WORNING", true},
      {"picnic!", "popup WORNING", false},
      {"Square", "popup WORLD_WORNING \"Name taken\" \"A world of that name exists already.\"", false},
  };
  platform::ui::InputField* field = app.Find("txt_hashtag")->GetComponent<platform::ui::InputField>();
  for (const Case& c : cases) {
    const size_t before = app.trace().Matching("popup ").size();
    ASSERT_TRUE(Retype(app, "txt_hashtag", c.name));
    ASSERT_TRUE(finger.Tap("btnDoneMakeRoom"));
    const std::vector<std::string> popups = app.trace().Matching("popup ");
    ASSERT_EQ(popups.size(), before + 1) << c.name;
    EXPECT_EQ(popups.back().rfind(c.popup, 0), 0u) << popups.back();
    if (popups.back().rfind("popup WORNING", 0) == 0) {
      const bool special = popups.back().find("Special") != std::string::npos;
      EXPECT_EQ(special, !c.cleared) << popups.back();
      ASSERT_TRUE(finger.Tap("btnConfirm")) << "its button closes the popup";
    } else {
      ASSERT_TRUE(finger.Tap("btnConfirm"));
    }
    EXPECT_EQ(field->text().empty(), c.cleared || c.name.empty()) << c.name;
  }
  ASSERT_TRUE(Retype(app, "txt_hashtag", "picnic"));
  ASSERT_TRUE(finger.Tap("btnDoneMakeRoom"));
  platform::App::Scope s(app);
  const WorldData& made = app.FindObjectOfType<MakeHashtagRoomManager>()->worldData;
  EXPECT_EQ(made.Hashtag, "picnic");
  EXPECT_EQ(made.Country, "english");
  EXPECT_EQ(made.Heart, 0);
  EXPECT_TRUE(app.Find("makeHashtagRoomPanel")->activeSelf());
}

}  // namespace
}  // namespace brisora
