/*
 * Plays the character vote through several clients' screens: the asker picks candidates and a
 * topic, voters open the board on the asker's avatar and cast ballots, and the standings and
 * winners are read back on each viewer. Helpers find rows by name and user id, and read the vote
 * from the viewer's own copy, so a result that failed to spread is noticed. Times are taken
 * relative to the vote's startTime. The last test checks the ranking rule alone, without clients.
 */
#include "platform/data/Json.h"
#include "tests/world/activities/quiz/QuizWorld.h"
#include "world/activities/quiz/CandidatePanel.h"
#include "world/activities/quiz/CharVoteShowProgressMgr.h"
#include "world/activities/quiz/CharacterVoteFunction.h"
#include "world/activities/quiz/ProfileFace.h"
#include "world/portrait/DisplayCharacterManager.h"

namespace brisora {

namespace {
// Also the stem of other names: the canvas is this plus "Canvas", and the winner rows lie below
// this name.
constexpr const char* kBoard = "mainVotePanel";
}  // namespace

class CharacterVoteTest : public QuizWorld {
 protected:
  // The viewer selects whose copy is read, the asker whose vote it is.
  static CharacterVoteFunction* Vote(Client& viewer, const Client& asker) {
    return QuizOf<CharacterVoteFunction>(*viewer.app, asker.uid());
  }
  // The shown candidate rows of a screen (cells named `prefix` + index) and how many are marked.
  static std::pair<int, int> Rows(Client& c, const std::string& prefix) {
    int shown = 0, marked = 0;
    for (int i = 0; i < 15; ++i) {
      platform::GameObject* go = c.app->Find(prefix + std::to_string(i));
      if (!go || !go->activeInHierarchy()) continue;
      ++shown;
      marked += go->GetComponent<CandidatePanel>()->mark.imgOptionAnswerCheckIcon->activeSelf() ? 1 : 0;
    }
    return {shown, marked};
  }
  // Rows are matched by user id because their order on a screen is not fixed by the tests.
  platform::GameObject* Cell(Client& c, const std::string& prefix, const std::string& uid) {
    for (int i = 0; i < 15; ++i)
      if (platform::GameObject* go = c.app->Find(prefix + std::to_string(i)); go && go->activeInHierarchy())
        if (go->GetComponent<CandidatePanel>()->targetUserId == uid) return go;
    return nullptr;
  }
  // The face picture in a row: null when empty or hidden.
  static const platform::render::Sprite* Face(platform::GameObject* row) {
    ProfileFace* face = row ? row->GetComponentInChildren<ProfileFace>(true) : nullptr;
    if (!face || !face->gameObject()->activeInHierarchy()) return nullptr;
    return face->picture->sprite().get();
  }
  static UserDisplayProfile* Portrait(Client& viewer, const Client& of) {
    platform::App::Scope s(*viewer.app);
    return DisplayCharacterManager::Instance()->GetUserDisplayProfile(of.uid());
  }
  // Waits until the viewer holds the faces of `of`.
  bool Rendered(Client& viewer, std::initializer_list<const Client*> of) {
    // A portrait entry can exist before its picture does, so both are checked for each client.
    return h.RunUntil([&] {
      for (const Client* c : of)
        if (!Portrait(viewer, *c) || !Portrait(viewer, *c)->faceSprite) return false;
      return true;
    }, 600);
  }
  // Gives null when the avatar, the canvas or the row is missing, and also when the row is hidden,
  // so callers test one thing for "no row".
  platform::GameObject* WinnerRow(Client& viewer, const Client& asker, int i) {
    world::Character* c = AvatarOf(*viewer.app, asker.uid());
    platform::Transform* t = c ? c->transform().Find(std::string(kBoard) + "Canvas") : nullptr;
    platform::GameObject* row = t ? t->gameObject()->FindChild(std::string(kBoard) + "/voteWinner" + std::to_string(i)) : nullptr;
    return row && row->activeInHierarchy() ? row : nullptr;
  }
  // Leaves the candidates as the setting screen opens them, with everybody enrolled.
  void StartVote(Client& a, const std::string& topic) {
    OpenSetting(a, "btnQuizCharacterVote");
    Type(a, "inputVoteTopic", topic);
    ASSERT_TRUE(a.finger->Tap("btnCompleteCharVote"));
    h.Step(10);
  }
  // Goes through the voter's own screens, then gives the ballot ten frames to reach the other
  // clients.
  void Ballot(Client& voter, const Client& asker, const Client& candidate) {
    TapBoard(voter, asker.uid(), kBoard);
    ASSERT_TRUE(voter.finger->Tap(Cell(voter, "candidateVote", candidate.uid())));
    ASSERT_TRUE(voter.finger->Tap("btnDoneCharVote"));
    h.Step(10);
  }
};

TEST_F(CharacterVoteTest, EveryCandidateTiedForTheMostVotesWins) {
  Client a = Join(), b = Join(), c = Join(), d = Join(), e = Join();
  OpenSetting(a, "btnQuizCharacterVote");
  EXPECT_EQ(Rows(a, "candidateSetting"), std::make_pair(5, 5)) << "everybody listed and enrolled, the asker too";
  ASSERT_TRUE(a.finger->Tap("btnAllCandidates"));
  // With all five marked, the button clears them all.
  EXPECT_EQ(Rows(a, "candidateSetting"), std::make_pair(5, 0));
  // A single nominee is not enough to start a vote, so completing now brings the popup instead.
  ASSERT_TRUE(a.finger->Tap(Cell(a, "candidateSetting", b.uid())));
  Type(a, "inputVoteTopic", "Best dancer");
  ASSERT_TRUE(a.finger->Tap("btnCompleteCharVote"));
  EXPECT_TRUE(
      Popup(a, "WORLD_WORNING", "popup_prevent_spam_title", Text("popup_missing_nominee_popular_vote_contents")));
  Confirm(a);
  // With one of five marked, the same button enrols the rest; the ballots below need A and C as
  // candidates as well as B.
  ASSERT_TRUE(a.finger->Tap("btnAllCandidates"));
  ASSERT_TRUE(a.finger->Tap("btnCompleteCharVote"));
  h.Step(10);
  // Completing was tapped twice, but the refused attempt raised nothing.
  EXPECT_EQ(a.Raised(QuestGoalType::GIVE_THE_QUIZ), 1);
  const double start = Vote(a, a)->curCharVoteFunctionData.startTime;

  // Ballots A, B, A, C, B.
  Ballot(a, a, a);
  Ballot(b, a, b);
  Ballot(c, a, a);
  Ballot(d, a, c);
  Ballot(e, a, b);
  // A voter's board opens the standings: A and B share rank 1.
  TapBoard(b, a.uid(), kBoard);
  EXPECT_EQ(Text(*b.app, "txtVoteProgressTopic"), "Best dancer");
  // The tally is A 2, B 2 and C 1. The third row gets rank 2 and not 3, because a tie takes up
  // only one rank.
  EXPECT_EQ(b.app->Find("candidateResult2")->FindChild("txtRank")->GetComponent<platform::ui::Label>()->text(), "2");
  EXPECT_EQ(b.app->Find("candidateResult1")->FindChild("txtRank")->GetComponent<platform::ui::Label>()->text(), "1");

  // Half a second past the thirty the vote runs, when the winners are being shown.
  StepUntil(start + 30.5);
  for (Client* viewer : {&a, &b, &c, &d, &e}) {
    EXPECT_TRUE(Congratulated(*viewer->app, a.uid()));
    EXPECT_TRUE(Congratulated(*viewer->app, b.uid()));
    EXPECT_FALSE(Congratulated(*viewer->app, c.uid()));
    // Both tied candidates are in the result on each client, D and E included, not just on the
    // asker's.
    ASSERT_EQ(Vote(*viewer, a)->topCandidateVoteResultList.size(), 2u);
  }
  EXPECT_FALSE(b.app->Find("CharVoteProgress")) << "the result closes the standings";
  EXPECT_EQ(b.Raised(QuestGoalType::SOLVE_THE_QUIZ), 0) << "the vote raises nothing for winners";
  // The board with the winners stays for a few seconds after the result and is gone by now.
  StepUntil(start + 36);
  for (Client* viewer : {&a, &b, &c}) EXPECT_FALSE(BoardOpen(*viewer->app, a.uid(), kBoard));
}

TEST_F(CharacterVoteTest, NobodyVotesEndsAtOnceAndTheOldEndWaitLeavesANewVoteRunning) {
  Client a = Join(), b = Join();
  StartVote(a, "Nobody votes");
  const double start = Vote(a, a)->curCharVoteFunctionData.startTime;
  // With no ballots there are no winners to show, so the board is already closed 0.2 seconds after
  // the end.
  StepUntil(start + 30.2);
  for (Client* viewer : {&a, &b}) {
    EXPECT_FALSE(Vote(*viewer, a)->isProcessingCharVote);
    EXPECT_FALSE(BoardOpen(*viewer->app, a.uid(), kBoard));
  }
  StartVote(a, "Second vote");
  ASSERT_TRUE(Vote(b, a)->isProcessingCharVote);
  // Still counted from the first vote's start. The second began after start + 30.2, so it is less
  // than seven seconds old here and far from its own end.
  StepUntil(start + 37);
  EXPECT_TRUE(Vote(b, a)->isProcessingCharVote) << "the first vote's end wait is over without ending this one";
  EXPECT_TRUE(BoardOpen(*b.app, a.uid(), kBoard));
}

// C's ballot for B arrives before any vote runs, and B's for a player who is no candidate during
// it: neither counts nor marks its voter, so both still get the ballot screen and A wins alone.
TEST_F(CharacterVoteTest, OnlyBallotsOfARunningVoteForItsCandidatesCount) {
  Client a = Join(), b = Join(), c = Join();
  // Builds the message a voter's client would send, which lets the test send ballots that the
  // screens would not offer.
  const auto ballot = [](const Client& voter, const std::string& candidate) {
    return platform::data::JsonWrite(CandidateVoteData{voter.uid(), candidate});
  };
  // Sent before StartVote, so no vote is running on any client when it arrives.
  SendAs(c, a.uid(), CharacterVoteFunction::kComponent, "RPCUpdateCandicateResult", ballot(c, b.uid()));
  h.Step(10);
  StartVote(a, "Best hat");
  const double start = Vote(a, a)->curCharVoteFunctionData.startTime;
  SendAs(b, a.uid(), CharacterVoteFunction::kComponent, "RPCUpdateCandicateResult", ballot(b, "nobody"));
  h.Step(10);
  // Checked before the real ballots, while an entry left by either stray message would still stand
  // out.
  for (Client* viewer : {&a, &b, &c}) EXPECT_TRUE(Vote(*viewer, a)->candidateVoteList.empty());
  Ballot(a, a, a);
  Ballot(b, a, a);
  Ballot(c, a, c);
  StepUntil(start + 30.5);
  for (Client* viewer : {&a, &b, &c}) {
    EXPECT_TRUE(Congratulated(*viewer->app, a.uid()));
    EXPECT_FALSE(Congratulated(*viewer->app, b.uid()));
    EXPECT_FALSE(Congratulated(*viewer->app, c.uid()));
    ASSERT_EQ(Vote(*viewer, a)->topCandidateVoteResultList.size(), 1u);
    // A has the ballots of A and B, and C has only its own, so the list holds one entry with a
    // count of 2.
    EXPECT_EQ(Vote(*viewer, a)->topCandidateVoteResultList[0].count, 2);
  }
}

// Every row shows the player's face from the portrait cache. A picture still rendering fills its
// row when it arrives, unless the screen closed first; a winner who left has no portrait and no row.
TEST_F(CharacterVoteTest, RowsShowFacesAndAWinnerWhoLeftHasNoRow) {
  Client a = Join(), b = Join(), c = Join();
  // Without this wait both sides of the face comparison could be null, and it would pass with no
  // picture at all.
  ASSERT_TRUE(Rendered(a, {&a, &b, &c}));
  OpenSetting(a, "btnQuizCharacterVote");
  for (const Client* who : {&a, &b, &c})
    EXPECT_EQ(Face(Cell(a, "candidateSetting", who->uid())), Portrait(a, *who)->faceSprite.get());
  Type(a, "inputVoteTopic", "Best hat");
  ASSERT_TRUE(a.finger->Tap("btnCompleteCharVote"));
  h.Step(10);

  // C's face is still rendering on B when B opens the ballot: the row waits and fills on arrival.
  ASSERT_TRUE(Rendered(b, {&a, &b, &c}));
  // Holds the sprite while the portrait's own reference is reset, so the same picture can be put
  // back later.
  const auto cFace = Portrait(b, c)->faceSprite;
  Portrait(b, c)->faceSprite.reset();
  TapBoard(b, a.uid(), kBoard);
  platform::GameObject* row = Cell(b, "candidateVote", c.uid());
  ASSERT_TRUE(row) << "a portrait on its way keeps the row";
  EXPECT_EQ(Face(row), nullptr);
  {
    // Plays the renderer's part on B: the sprite is put back first and then announced, so that
    // listeners find it in place.
    platform::App::Scope s(*b.app);
    Portrait(b, c)->faceSprite = cFace;
    DisplayCharacterManager::Instance()->OnRenderDone.Invoke();
  }
  EXPECT_EQ(Face(row), cFace.get()) << "filled when the picture arrives";
  // Again, but the ballot closes before the picture arrives: the closed row is not touched.
  ASSERT_TRUE(b.finger->Tap("btnCloseCharVoteJoin"));
  // The row was filled a moment ago, so the picture is taken away again before the ballot is
  // reopened.
  Portrait(b, c)->faceSprite.reset();
  TapBoard(b, a.uid(), kBoard);
  row = Cell(b, "candidateVote", c.uid());
  ASSERT_TRUE(b.finger->Tap("btnCloseCharVoteJoin"));
  {
    platform::App::Scope s(*b.app);
    Portrait(b, c)->faceSprite = cFace;
    DisplayCharacterManager::Instance()->OnRenderDone.Invoke();
  }
  // Reads the picture directly, inactive objects included. Face would return null for any hidden
  // row, and the check would then prove nothing.
  EXPECT_EQ(row->GetComponentInChildren<ProfileFace>(true)->picture->sprite(), nullptr);

  // B and C tie, then C leaves: only B's row shows on the board, with B's face.
  Ballot(b, a, b);
  // One ballot each for B and C makes two winners, with B in the first row.
  Ballot(c, a, c);
  TapBoard(b, a.uid(), kBoard);
  EXPECT_EQ(Face(b.app->Find("candidateResult0")), Portrait(b, b)->faceSprite.get()) << "the standings";
  ASSERT_TRUE(b.finger->Tap("btnCloseCharVoteProgress"));
  const double start = Vote(a, a)->curCharVoteFunctionData.startTime;
  // Copied before C leaves, so the search for its avatar does not rely on C's client afterwards.
  const std::string gone = c.uid();
  ASSERT_TRUE(c.finger->Tap("btnLeaveWorld"));
  // The result must come after C is gone from both remaining clients, otherwise its row could
  // still be shown.
  ASSERT_TRUE(h.RunUntil([&] { return !AvatarOf(*a.app, gone) && !AvatarOf(*b.app, gone); }, 1200));
  StepUntil(start + 30.5);
  for (Client* viewer : {&a, &b}) {
    // Leaving does not take C out of the result: the list keeps both winners and only the row is
    // dropped.
    ASSERT_EQ(Vote(*viewer, a)->topCandidateVoteResultList.size(), 2u);
    EXPECT_EQ(Face(WinnerRow(*viewer, a, 0)), Portrait(*viewer, b)->faceSprite.get());
    EXPECT_EQ(WinnerRow(*viewer, a, 1), nullptr) << "the winner who left";
    EXPECT_TRUE(BoardOpen(*viewer->app, a.uid(), kBoard));
  }
}

TEST(CharVoteRanks, EqualCountsShareARankAndTheNextCountTakesTheNext) {
  struct Case {
    std::vector<int> counts, ranks;
  };
  // In the third case the counts 4, 2, 2, 1 give ranks 1, 2, 2, 3: the count after the tie takes
  // 3, not 4. No rows give no ranks.
  const Case cases[] = {{{3, 3, 1}, {1, 1, 2}}, {{5}, {1}}, {{4, 2, 2, 1}, {1, 2, 2, 3}}, {{}, {}}};
  for (const Case& k : cases) {
    std::vector<VoteResultData> rows;
    // All rows carry the same id, so the expected ranks can come only from the counts and their
    // order.
    for (int n : k.counts) rows.push_back({"u", n});
    EXPECT_EQ(CharVoteShowProgressMgr::Ranks(rows), k.ranks);
  }
}

}  // namespace brisora
