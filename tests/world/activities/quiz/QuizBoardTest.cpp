/*
 * Checks where a speaker's chat balloon stands while a quiz board hangs over the same avatar, and
 * where it returns once the quiz has ended. The test asks a short-answer quiz, says a line, and
 * compares the balloon's foot with the board's top on both the asker's and the other client. A
 * screenshot of the asker's view is taken while both are up.
 */
#include "platform/ui/RectTransform.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/activities/quiz/QuizWorld.h"
#include "world/activities/quiz/QuizCharacterParts.h"
#include "world/chat/CharChatManager.h"

namespace brisora {

namespace {
constexpr const char* kBoard = "subjectiveAnswerObj";
}  // namespace

class QuizBoardTest : public QuizWorld {
 protected:
  // The start button is tapped only when the chat input is not open yet, so Say() works from
  // either state. The injected text is not aimed at a field by name, so the chat input must be the
  // one taking input by then.
  void Say(Client& c, const std::string& text) {
    bool typing = false;
    {
      platform::App::Scope s(*c.app);
      typing = ChatManager::Instance()->chatPanel->isClickedStartChat();
    }
    if (!typing) {
      ASSERT_TRUE(c.finger->Tap("chatStartBtnTr"));
    }
    platform::input::Input::Of(*c.app).InjectText(text);
    h.Step(2);
    ASSERT_TRUE(c.finger->Tap("sendBtn"));
    h.Step(20);
  }
  // World units from the speaker's feet to the foot of its balloon, as `viewer` shows it.
  static float BalloonFoot(Client& viewer, const std::string& speaker) {
    // Gives -1 when the avatar, its chat component or its balloon panel is not there.
    world::Character* c = AvatarOf(*viewer.app, speaker);
    CharChatManager* chat = c ? c->gameObject()->GetComponent<CharChatManager>() : nullptr;
    if (!chat || !chat->chatBallonPanel) return -1;
    platform::GameObject* balloon = chat->chatBallonPanel->gameObject();
    // The parent's height is already in world units, while the anchored position is in canvas
    // units and has to be scaled before the two are added.
    return balloon->transform().parent()->localPosition().y +
           balloon->GetComponent<platform::ui::RectTransform>()->anchoredPosition().y * CharChatManager::kCanvasScale;
  }
  static QuizBoard* Board(Client& viewer, const std::string& asker) {
    world::Character* c = AvatarOf(*viewer.app, asker);
    platform::Transform* t = c ? c->transform().Find(std::string(kBoard) + "Canvas") : nullptr;
    return t ? t->gameObject()->GetComponentInChildren<QuizBoard>(true) : nullptr;
  }
};

// A line said over a running board shows its balloon above the board's top; after the quiz the
// balloon is back over the head, under where the board stood.
TEST_F(QuizBoardTest, TheAskersBalloonStandsAboveItsRunningBoard) {
  // Only A is given a renderer, which the screenshot below needs.
  Client a = EnterWorld(Guest(true)), b = Join();
  OpenSetting(a, "btnQuizSubjectiveAnswer");
  Type(a, "inputSubjectiveQuestion", "Colour of the sky?");
  Type(a, "inputSubjectiveAnswer", "blue");
  ASSERT_TRUE(a.finger->Tap("btnCompleteSubjectiveAnswer"));
  h.Step(30);
  Say(a, "Who knows it?");
  for (Client* viewer : {&a, &b}) {
    const QuizBoard* board = Board(*viewer, a.uid());
    ASSERT_TRUE(board && board->isOpen());
    EXPECT_GE(BalloonFoot(*viewer, a.uid()), board->TopHeight()) << "the balloon clears the board";
    // The upper limit keeps the balloon near the board: it may stand at most 1.5 units over the
    // top.
    EXPECT_LT(BalloonFoot(*viewer, a.uid()), board->TopHeight() + 1.5f);
  }
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*platform::render::Renderer::Find(*a.app),
                                           dir.Picture("quiz-balloon.png", "BRISORA_QUIZ_BALLOON_PNG"), shot));

  // Longer than the 30 s window and the 5 s result together, so the board has closed before the
  // next line is said.
  h.StepSeconds(40);  // the quiz times out and ends
  ASSERT_FALSE(BoardOpen(*b.app, a.uid(), kBoard));
  Say(a, "Too late");
  EXPECT_LT(BalloonFoot(b, a.uid()), QuizCharacterParts::kBoardHeight) << "back over the head";
}

}  // namespace brisora
