#include <algorithm>

#include "OXQuizKit.h"
#include "online/player/User.h"
#include "platform/data/Json.h"
#include "platform/ui/Image.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "world/activities/oxquiz/OXQuizArea.h"
#include "world/activities/oxquiz/OXQuizPlaceBuilder.h"
#include "world/portrait/DisplayCharacterManager.h"

namespace brisora {
namespace {

using S = OXQuizState;

class OXQuizFlow : public OXQuizKit {};

TEST_F(OXQuizFlow, TheMasterStepsTheQuizAndEveryClientMirrorsItUntilTheLastRightPlayerWins) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  ASSERT_TRUE(IsMaster(a));
  ASSERT_TRUE(RunUntilState({&a, &b}, S::WAIT, Budget(1))) << Dump(b);
  ASSERT_TRUE(h.RunUntil([&] { return Participants(a).size() == 2 && Participants(b).size() == 2; }, Budget(2)));
  EXPECT_TRUE(Shown(a, "OXQuizWaitPlayerPanel") && Shown(b, "OXQuizWaitPlayerPanel"));
  {
    // B sees A's avatar as A is: in A's chosen costume, with A's name.
    std::string nick, dress;
    {
      platform::App::Scope s(a);
      const UserData& me = User::Instance()->userData;
      nick = me.name;
      dress = platform::data::JsonWrite(me.slotsData.at(me.selectSlot));
    }
    platform::App::Scope s(b);
    const world::Character* seen = CharacterManager::Instance()->GetCharacter(Uid(a));
    ASSERT_NE(seen, nullptr);
    EXPECT_FALSE(nick.empty());
    EXPECT_EQ(seen->worldCharInfo().userNick, nick);
    EXPECT_EQ(platform::data::JsonWrite(seen->worldCharInfo().charData), dress);
  }

  ASSERT_TRUE(RunUntilState({&a, &b}, S::START, Budget(31))) << Dump(a);
  EXPECT_FALSE(Shown(b, "OXQuizWaitPlayerPanel"));
  EXPECT_TRUE(Shown(b, "OXQuizStartPanel"));
  EXPECT_TRUE(h.RunUntil(
      [&] { return !Text(b, "txtComment").empty() && Text(b, "txtComment") == Text(a, "txtComment"); }, Budget(4)))
      << Text(a, "txtComment") << " / " << Text(b, "txtComment");

  ASSERT_TRUE(RunUntilState({&a, &b}, S::QUIZ, Budget(12))) << Dump(a);
  EXPECT_TRUE(Shown(b, "OXQuizPlayPanel"));
  // Both stand at once, while the question's time runs (waiting for its text first could spend
  // that time on a loaded machine).
  const OXQuizData quiz = Quiz(a)->curQuizData;
  ASSERT_FALSE(quiz.question.empty());
  ASSERT_EQ(Quiz(b)->curQuizData.question, quiz.question);
  const OXQuizPlaceBuilder::Place place;
  StandAt(a, quiz.answer ? place.oArea : place.xArea);  // right
  StandAt(b, quiz.answer ? place.oArea : place.xArea);  // right, then off the floor: wrong
  StandAt(b, {0, -9});
  ASSERT_TRUE(h.RunUntil([&] { return Text(b, "txtQustion") == "Q. " + quiz.question; }, Budget(2)));

  ASSERT_TRUE(RunUntilState({&a, &b}, S::RESULT, Budget(23))) << Dump(a);
  EXPECT_TRUE(Shown(b, "OXQuizRountResultPanel"));
  EXPECT_FALSE(Quiz(a)->wrongPlayer);
  EXPECT_TRUE(Quiz(b)->wrongPlayer);
  // The wrong player leaves the quiz room for the lobby; the master drops it from the record.
  ASSERT_TRUE(h.RunUntil([&] { return InScene(b, "Lobby"); }, Budget(6))) << Dump(b);
  ASSERT_TRUE(RunUntilState({&a}, S::CHECK_RESULT, Budget(6))) << Dump(a);
  EXPECT_EQ(Participants(a), std::vector<std::string>{Uid(a)});
  EXPECT_TRUE(Shown(a, "OXQuizFinalResultPanel"));
  {
    platform::App::Scope s(a);
    const UserDisplayProfile* portrait = DisplayCharacterManager::Instance()->GetUserDisplayProfile(Uid(a));
    ASSERT_TRUE(portrait && portrait->wholeBodySprite) << "the winner's portrait is rendered";
    EXPECT_FALSE(Text(a, "txtNic").empty());
    EXPECT_EQ(Text(a, "txtNic"), Own(a)->worldCharInfo().charData.name) << "the portrait's name";
    EXPECT_EQ(a.Find("imgNick")->GetComponent<platform::ui::Image>()->sprite(), portrait->wholeBodySprite)
        << "the winner screen shows it";
  }
  // Three seconds later the winner finishes the quiz and leaves too.
  ASSERT_TRUE(h.RunUntil([&] { return InScene(a, "Lobby"); }, Budget(6))) << Dump(a);
}

// The hall as a player sees it while a question runs: the blue O floor and the red X floor on
// either side, the question panel over the chat (a picture kept with BRISORA_OXQUIZ_PNG set). The
// player arrived on the hall's own ground, below the floors and clear of the host's podium.
TEST_F(OXQuizFlow, TheHallShowsBothFloorsAndTheQuestion) {
  platform::App& app = Enter(true);
  ASSERT_TRUE(RunUntilState({&app}, S::QUIZ, Budget(45))) << Dump(app);
  h.StepSeconds(2);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(app),
                                           dir.Picture("oxquiz.png", "BRISORA_OXQUIZ_PNG"), shot));
  const OXQuizPlaceBuilder::Place place;
  const platform::Vector2 o = ScreenOf(app, place.oArea + platform::Vector2{-3, -2});
  const platform::Vector2 x = ScreenOf(app, place.xArea + platform::Vector2{3, -2});
  const platform::render::Color32 blue = shot.At(o), red = shot.At(x);
  EXPECT_GT(blue.b, blue.r + 60) << "the O floor";
  EXPECT_GT(red.r, red.b + 60) << "the X floor";
  EXPECT_TRUE(shot.HasMarks({540, 960 - 520 + 40}, {800, 120})) << "the question";
  platform::App::Scope s(app);
  const platform::Vector3 own = Own(app)->transform().position();
  EXPECT_LT(own.y, place.oArea.y - place.areaSize.y / 2) << "arrived below the floors, at " << own.x << ", " << own.y;
  const OXQuizManagementManager* hall = app.FindObjectOfType<OXQuizManagementManager>(true);
  ASSERT_TRUE(hall && hall->mcNPC);
  EXPECT_GE(Worn(*hall->mcNPC), 5) << "the host is dressed";
  for (const NPC* npc : app.FindObjectsOfType<NPC>(true)) EXPECT_GE(Worn(*npc), 5) << "every NPC of the hall is dressed";
}

}  // namespace
}  // namespace brisora
