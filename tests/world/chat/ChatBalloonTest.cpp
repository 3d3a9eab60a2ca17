/*
 * Shows chat lines in balloons and checks their place, width, text and time on screen by stepping
 * the harness. A shown line is measured for two frames, scaled in, held for a time that grows with
 * its length, then shrunk and hidden. The tests call ShowChat directly on a balloon over a plain
 * object, except the last, where a second client types and the balloon appears over its avatar on
 * the first.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/world/chat/ChatWorld.h"

namespace chat_test {
namespace {

class ChatBalloonTest : public ChatWorld {
 protected:
  void SetUp() override {
    a = &AddClient("ua");
    avatar = GameObject::Create("Goose");
    balloon = CharChatManager::On(*avatar, 3).chatBallonPanel.get();
  }
  float Scale() const { return balloon->gameObject()->transform().localScale().x; }
  // Seconds from the show until the balloon starts to shrink.
  double HeldFor() {
    // Has to be called right after the show, since the count starts from zero here; the limit of
    // 20 s below ends the loop if the balloon does not shrink.
    h.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(Scale(), ChatBalloonPanel::kNormalScale) << "scaled in within 0.3 s";
    double held = 0.35;
    while (Scale() >= ChatBalloonPanel::kNormalScale && held < 20) {
      h.Step();
      held += h.dt();
    }
    return held;
  }
  Client* a = nullptr;
  GameObject* avatar = nullptr;
  ChatBalloonPanel* balloon = nullptr;
};

// A speaker near a side of the view (an NPC on its walk) has its balloon slid inward so the whole
// balloon shows; one in the middle keeps it over its head.
TEST_F(ChatBalloonTest, ABalloonNearTheScreensSideStaysWholeOnScreen) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->set_tag("MainCamera");
  auto* cam = camObject->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(18.5f);
  camObject->transform().set_position({0, 0, -10});
  // orthographicSize is half the view's height, so this is half its width; with the camera at x =
  // 0 the view runs from -viewHalf to viewHalf.
  const float viewHalf = cam->orthographicSize() * cam->aspect();
  ChatData line;
  line.chat = "a line long enough to wrap inside the balloon";
  auto* rect = balloon->gameObject()->GetComponent<platform::ui::RectTransform>();
  for (float x : {0.0f, viewHalf - 0.2f, -viewHalf + 0.2f}) {
    avatar->transform().set_position({x, 0, 0});
    balloon->ShowChat(line);
    h.StepSeconds(0.4);
    const float scale = balloon->transform().parent()->lossyScale().x;
    // anchoredPosition and sizeDelta are in canvas units, and the parent's scale turns them into
    // world units for the comparison with the view.
    const float centre = balloon->transform().parent()->position().x + rect->anchoredPosition().x * scale;
    const float half = rect->sizeDelta().x * ChatBalloonPanel::kNormalScale * scale * 0.5f;
    EXPECT_GE(centre - half, -viewHalf) << "speaker at " << x;
    EXPECT_LE(centre + half, viewHalf) << "speaker at " << x;
    if (x == 0) {
      EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
    }
  }
}

TEST_F(ChatBalloonTest, HoldGrowsWithLengthForLinesAndPlainTexts) {
  ChatData line;
  line.chat = "0123456789";
  balloon->ShowChat(line);
  // Two frames of measuring, then 2 s + 0.1 s a character.
  EXPECT_NEAR(HeldFor(), 3.0 + 2 * h.dt(), 1.5 * h.dt());
  h.StepSeconds(0.3);
  EXPECT_FALSE(balloon->showing()) << "hidden once shrunk";
  balloon->ShowChat(std::string("0123456789"));
  // A plain text has a shorter hold than a chat line: 2.5 s against 3 s for the same ten
  // characters.
  EXPECT_NEAR(HeldFor(), 2.5 + 2 * h.dt(), 1.5 * h.dt());
}

TEST_F(ChatBalloonTest, ASecondLineReplacesTheFirstAndRestartsTheHold) {
  ChatData line;
  line.chat = "first line of many words";
  balloon->ShowChat(line);
  h.StepSeconds(2);
  line.chat = "hi";
  line.chatType = ChatType::WHISPER;
  balloon->ShowChat(line);
  EXPECT_EQ(balloon->chatText->text(), "first line of many words") << "text set by the show routine";
  h.Step(1);
  EXPECT_EQ(balloon->chatText->text(), "hi");
  EXPECT_TRUE(balloon->chatBalloonTails[0]->activeSelf()) << "whisper tail";
  EXPECT_FALSE(balloon->chatBalloonTails[1]->activeSelf());
  // Two characters give 2 + 0.2 = 2.2 s. The step above has used up one frame, which the tolerance
  // of 1.5 frames allows for.
  EXPECT_NEAR(HeldFor(), 2.2 + 2 * h.dt(), 1.5 * h.dt());
}

TEST_F(ChatBalloonTest, WidthIsCappedAtThreeHundredFiftyAndLongTextWraps) {
  auto width = [&](const std::string& text) {
    balloon->ShowChat(text);
    // Two frames of measuring and one more, after which the width is settled.
    h.Step(3);
    return balloon->chatText->gameObject()->GetComponent<platform::ui::RectTransform>()->rect().width;
  };
  const float shortWidth = width("hi");
  EXPECT_LT(shortWidth, ChatBalloonPanel::kMaxWidth);
  EXPECT_FALSE(balloon->chatText->enableWordWrapping());
  EXPECT_FLOAT_EQ(width(std::string(80, 'w')), ChatBalloonPanel::kMaxWidth);
  EXPECT_TRUE(balloon->chatText->enableWordWrapping());
}

TEST_F(ChatBalloonTest, BalloonOfAQuizRunnerSitsAboveItsQuizPanel) {
  Client& b = AddClient("ub");
  constexpr float kPanelTop = 11.2f;  // world units over the feet
  a->avatars->quizHeights["ub"] = kPanelTop;
  Type(b, "join my quiz");
  Settle();
  CharChatManager* over = a->avatars->Object("ub")->GetComponent<CharChatManager>();
  ASSERT_NE(over, nullptr);
  // Hides the fixture's member of the same name: this balloon is over ub's avatar on A's client.
  platform::GameObject* balloon = over->chatBallonPanel->gameObject();
  // The canvas's height plus the balloon's offset inside it, turned into world units by
  // kCanvasScale.
  const float foot = balloon->transform().parent()->localPosition().y +
                     balloon->GetComponent<platform::ui::RectTransform>()->anchoredPosition().y * CharChatManager::kCanvasScale;
  EXPECT_GE(foot, kPanelTop) << "the balloon's foot clears the panel";
  EXPECT_LT(foot, kPanelTop + 1.5f) << "and stays close over it";
  CharChatManager* own = a->avatars->Object("ua") ? a->avatars->Object("ua")->GetComponent<CharChatManager>() : nullptr;
  EXPECT_EQ(own, nullptr) << "A said nothing";
}

}  // namespace
}  // namespace chat_test
