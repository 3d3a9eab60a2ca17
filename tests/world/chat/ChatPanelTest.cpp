/*
 * Drives the chat panel of one client through a simulated screen: a finger taps and drags, keys
 * and text are injected, and the results are read back from the panel's rects, flags and line
 * pools. SetUp makes the client `a` that the fixture's tests share, and lines are mostly added
 * straight to its own chat manager, so they show without crossing the network. EmoticonTest builds
 * on the same fixture and swaps the emoticon manager's rows and hooks for small known ones before
 * the grid is built. Input and layout take effect over steps, so tests step the harness between
 * acting and checking where that matters.
 */
#include <gtest/gtest.h>

#include "platform/render/AtlasLibrary.h"
#include "platform/render/Screen.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/world/chat/ChatWorld.h"
#include "world/chat/ChatLineQuiz.h"
#include "world/chat/ChatScrollRect.h"
#include "world/chat/EmoticonItemPanel.h"
#include "world/chat/EmoticonPanel.h"

namespace chat_test {
namespace {

using platform::ui::RectTransform;

// Keeps pointers into a client rather than copies of its values, so the helpers below read the
// live layout each time they are called. A value needed as a baseline must be saved before the
// action that changes it.
class ChatPanelTest : public ChatWorld {
 protected:
  void SetUp() override { a = &AddClient("ua"); }
  float PanelY() const { return a->panel->chatPanelRectTr->anchoredPosition().y; }
  float LogHeight() const { return a->panel->scrollChatPanelTr->sizeDelta().y; }
  float CanvasHeight() const { return a->panel->chatCanvasTr->rect().height; }
  // Builds a quiz line as if `runner` had announced it, but sends nothing. The nick stays empty,
  // because these tests look at the runner's id and the quiz kind.
  ChatData Quiz(const std::string& runner, WorldQuizType type) const {
    ChatData d;
    d.senderUserId = runner;
    d.chat = "quiz by " + runner;
    d.chatType = ChatType::QUIZ;
    d.worldQuizType = type;
    return d;
  }
  // The back of the list is the newest line. The cast gives null when that line is not a quiz, and
  // callers use the result unchecked, so call this only right after adding a quiz.
  ChatLineQuiz* LastQuizLine() const {
    return dynamic_cast<ChatLineQuiz*>(a->panel->curUsingChatLinePanelList().back());
  }
  // Taken in SetUp and still used after later AddClient calls, so adding a client must not move
  // the ones already there.
  Client* a = nullptr;
};

TEST_F(ChatPanelTest, KeyboardRaisesThePanelByItsHeightMeasuredOnce) {
  auto& input = platform::input::Input::Of(*a->app);
  input.set_screenKeyboardHeight(600);
  // Read before the first tap, since the raised position is judged against it and the panel must
  // come back to it exactly.
  const float rest = PanelY();
  ASSERT_TRUE(a->finger->Tap("chatStartBtnTr"));
  EXPECT_TRUE(a->panel->isShowingKeyboard());
  // The keyboard height is in screen pixels and the panel position in canvas units. The ratio is
  // pixels per unit: at a ratio of 2, a 600 pixel keyboard would lift the panel by 300 units.
  const float ratio = static_cast<float>(platform::render::Screen::height()) / CanvasHeight();
  EXPECT_FLOAT_EQ(PanelY(), rest + 600 / ratio);
  EXPECT_FLOAT_EQ(LogHeight(), CanvasHeight() * 0.15f) << "the smallest log while typing";
  EXPECT_FALSE(a->panel->chatStartBtnTr->gameObject()->activeSelf());

  // Escape closes the keyboard. The log then returns to 0.225 of the canvas, the height it had
  // before typing, which shows that the 0.15 used while typing does not overwrite the chosen
  // height.
  platform::input::Input::Of(*a->app).InjectKey(platform::input::Key::Escape);
  h.Step(2);
  EXPECT_FALSE(a->panel->isShowingKeyboard());
  EXPECT_FLOAT_EQ(PanelY(), rest);
  EXPECT_FLOAT_EQ(LogHeight(), CanvasHeight() * 0.225f) << "the stored phase again";

  // A different height on the second opening tells a kept measure from a fresh one: the lift must
  // still come from 600, not 300.
  input.set_screenKeyboardHeight(300);
  ASSERT_TRUE(a->finger->Tap("chatStartBtnTr"));
  EXPECT_FLOAT_EQ(PanelY(), rest + 600 / ratio) << "the first measure is kept";
}

TEST_F(ChatPanelTest, HeightButtonCyclesThroughTheThreeHeights) {
  // The panel starts at 0.225, so the first tap gives 0.4, then 0.15, then 0.225. The fourth tap
  // gives 0.4 again and proves the cycle wraps. The icon is turned by 180 degrees only at the
  // tallest height, where the next tap shrinks the log.
  const std::vector<std::pair<float, float>> steps = {{0.4f, 180}, {0.15f, 0}, {0.225f, 0}, {0.4f, 180}};
  for (const auto& [part, angle] : steps) {
    ASSERT_TRUE(a->finger->Tap("btnChatHeight"));
    EXPECT_FLOAT_EQ(LogHeight(), CanvasHeight() * part);
    EXPECT_FLOAT_EQ(a->panel->chatHeightSizeCtrIconTr->transform().localEulerAngles().z, angle);
  }
  // The loop ends at 0.4, so a call that is ignored must leave exactly that height.
  a->chat->SetChatHeight(3);
  EXPECT_FLOAT_EQ(LogHeight(), CanvasHeight() * 0.4f) << "an unknown phase does nothing";
}

TEST_F(ChatPanelTest, DraggingTheLogStopsFollowingUntilLetGoNearTheNewestEnd) {
  // With the welcome line already there, 19 more make 20, the most the log holds, so there is
  // enough text to scroll.
  for (int i = 0; i < 19; ++i) {
    ChatData d;
    d.chat = "line " + std::to_string(i);
    d.chatType = ChatType::SYSTEM;
    a->chat->AddChat(nullptr, d);
  }
  h.Step(3);
  // A normalized position of 0 is the newest end, and larger values are further back in the older
  // lines.
  ChatScrollRect* scroll = a->panel->chatScrollRect.get();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01) << "follows the newest line";
  const platform::Vector2 mid = *platform::ui::ScriptRunner::ScreenCentre(*a->panel->scrollChatPanelTr->gameObject());
  auto& input = platform::input::Input::Of(*a->app);
  // The drag plays out over the following steps. After 4 it is still under way, which is when
  // isScrolling must be set and following switched off; after 12 more it has ended.
  input.InjectDrag(mid, mid - platform::Vector2{0, 300}, 10);
  h.Step(4);
  EXPECT_TRUE(a->chat->isScrolling);
  EXPECT_FALSE(a->chat->verNormalizedPosition);
  h.Step(12);
  EXPECT_FALSE(a->chat->isScrolling);
  EXPECT_FALSE(a->chat->verNormalizedPosition) << "let go far from the newest end";
  const float away = scroll->verticalNormalizedPosition();
  EXPECT_GT(away, 0.1f);
  // This line arrives while the reader is away from the newest end. The view may shift a little as
  // lines change, so the test asks only that it stays beyond 0.1 instead of snapping to 0.
  ChatData d;
  d.chat = "new";
  a->chat->AddChat(nullptr, d);
  h.Step(3);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.1f) << "no jump while reading back";
  // Pulls the other way by 900, three times the first drag, so the release lands at the newest end
  // and following is switched on again.
  input.InjectDrag(mid, mid + platform::Vector2{0, 900}, 10);
  h.Step(16);
  EXPECT_TRUE(a->chat->verNormalizedPosition);
}

TEST_F(ChatPanelTest, QuizLinesOfferJoinByKindAndRunner) {
  Client& b = AddClient("ub");
  struct Case {
    const char* runner;
    WorldQuizType type;
    bool join;
  };
  // For the two answer kinds the runner gets no join button, since `ua` is the local player and
  // runs the quiz. A character vote offers it to the runner as well.
  const Case cases[] = {{"ua", WorldQuizType::MultipleChoice, false}, {"ub", WorldQuizType::MultipleChoice, true},
                        {"ua", WorldQuizType::SubjectiveAnswer, false}, {"ub", WorldQuizType::SubjectiveAnswer, true},
                        {"ua", WorldQuizType::CharacterVote, true}, {"ub", WorldQuizType::CharacterVote, true}};
  for (const Case& c : cases) {
    a->chat->AddChat(nullptr, Quiz(c.runner, c.type));
    EXPECT_EQ(LastQuizLine()->joinQuizBtn->gameObject()->activeSelf(), c.join)
        << c.runner << " " << static_cast<int>(c.type);
  }
  // The one line that `b` has is its own welcome line.
  EXPECT_EQ(b.chat->chatDataList().size(), 1u) << "local lines stay local";
}

TEST_F(ChatPanelTest, JoiningAnEndedQuizToastsAndARunnerWhoLeftDoesNothing) {
  AddClient("ub");
  std::vector<std::string> asked;
  bool running = false;
  // Stands in for the quiz system and notes who was asked for. It reads `running` by reference, so
  // the test can change the answer between taps: false means the quiz is over and leads to the
  // toast.
  a->panel->joinQuiz = [&](WorldQuizType, const std::string& runner) {
    asked.push_back(runner);
    return running;
  };
  a->chat->AddChat(nullptr, Quiz("ub", WorldQuizType::MultipleChoice));
  h.Step();
  ASSERT_TRUE(a->finger->Tap(LastQuizLine()->joinQuizBtn->gameObject()));
  EXPECT_TRUE(a->app->trace().Has("toast \"" + Text("message_quiz_end") + "\""));
  running = true;
  // Drops the toast of the first tap, which would otherwise make the later checks for no toast
  // fail.
  a->app->trace().Clear();
  ASSERT_TRUE(a->finger->Tap(LastQuizLine()->joinQuizBtn->gameObject()));
  EXPECT_FALSE(a->app->trace().Has("toast"));
  // Once the runner's avatar is gone the third tap does not reach joinQuiz, so `asked` stays at
  // two entries, and no toast appears either.
  a->avatars->gone.insert("ub");
  ASSERT_TRUE(a->finger->Tap(LastQuizLine()->joinQuizBtn->gameObject()));
  EXPECT_EQ(asked, (std::vector<std::string>{"ub", "ub"}));
  EXPECT_FALSE(a->app->trace().Has("toast"));
}

TEST_F(ChatPanelTest, QuizAndNormalLinesComeFromTheirPoolsAndReuseWhenFull) {
  // Six lines are meant to outrun the quiz pool; reuse can be seen only while kQuizLines is below
  // six.
  for (int i = 0; i < 6; ++i) a->chat->AddChat(nullptr, Quiz("ua", WorldQuizType::CharacterVote));
  int shownQuiz = 0;
  for (auto& w : a->panel->quizChatList) shownQuiz += w->visible();
  EXPECT_EQ(shownQuiz, ChatPanelBuilder::kQuizLines) << "a full pool hands out its first line again";
  // The 1 is the welcome line. A quiz line that is handed out again must first leave the list, or
  // it would be counted twice here.
  EXPECT_EQ(a->panel->curUsingChatLinePanelList().size(), 1u + ChatPanelBuilder::kQuizLines);
}

// One button takes the place of the other: btnChat can be found while the grid is open and
// btnEmoticon while it is closed. Tapping btnChat also puts the focus back in the input field,
// whereas walking just closes the grid.
TEST_F(ChatPanelTest, EmoticonSwitchOpensTheGridAndTypingClosesIt) {
  ASSERT_TRUE(a->finger->Tap("btnEmoticon"));
  EXPECT_TRUE(a->panel->emoticonPanel->gameObject()->activeSelf());
  EXPECT_TRUE(a->app->Find("btnChat"));
  EXPECT_FALSE(a->app->Find("btnEmoticon"));
  ASSERT_TRUE(a->finger->Tap("btnChat"));
  EXPECT_FALSE(a->panel->emoticonPanel->gameObject()->activeSelf());
  EXPECT_TRUE(a->panel->chatInputField->isFocused()) << "back to typing";
  ASSERT_TRUE(a->finger->Tap("btnEmoticon"));
  a->panel->CharMove();
  EXPECT_FALSE(a->panel->emoticonPanel->gameObject()->activeSelf()) << "a walk closes the grid";
  EXPECT_TRUE(a->app->Find("btnEmoticon"));
}

// Adds a rebuilt two-row grid and a record of what was played on the local avatar, so a test can
// tell a tap that played from one that was refused.
class EmoticonTest : public ChatPanelTest {
 protected:
  // Makes the grid again for a given heart count. CharMove comes first to close a grid left open
  // by an earlier pass, or btnEmoticon would not be there to tap. The hooks and rows must be in
  // place before InitEmoticonPanel builds from them. An ASSERT in here leaves only this helper,
  // not the calling test.
  void Rebuild(int hearts) {
    a->panel->CharMove();
    EmoticonPanel* panel = a->panel->emoticonPanel.get();
    // The new cells carry the same names as the old ones, so the old are destroyed and a step is
    // run before the build; a search by name should then meet the new cell.
    for (auto& cell : panel->_itemPanelList) platform::Destroy(cell->gameObject());
    panel->_itemPanelList.clear();
    h.Step();
    a->emoticons->selectedAvatarHearts = [hearts] { return hearts; };
    a->emoticons->hasLocalAvatar = [] { return true; };
    a->emoticons->playOnLocalAvatar = [this](const WorldAnimData& row) { played.push_back(row.name); };
    // The third value is the animation trigger, which also names the cell, as in Emoticon_F_Hello.
    // The last is the number of hearts needed: 0 for F_Hello and 30 for S_Heart.
    a->emoticons->emoticonItemDataList = {{1, "basic", "F_Hello", "", 0}, {2, "love", "S_Heart", "", 30}};
    panel->InitEmoticonPanel();
    ASSERT_TRUE(a->finger->Tap("btnEmoticon"));
  }
  std::vector<std::string> played;
};

TEST_F(EmoticonTest, HeartLockedRowIsUsableFromItsHeartCount) {
  // The two sides of the limit: 29 hearts refuse S_Heart and 30 allow it.
  for (int hearts : {29, 30}) {
    played.clear();
    Rebuild(hearts);
    ASSERT_TRUE(a->finger->Tap("Emoticon_S_Heart"));
    ASSERT_TRUE(a->finger->Tap("Emoticon_F_Hello"));
    // The heart panel marks a row that needs hearts, not one that is locked, so it stays on at 30
    // hearts too.
    EXPECT_TRUE(a->app->Find("Emoticon_S_Heart")->FindChild("hearPanel")->activeSelf()) << hearts;
    EXPECT_FALSE(a->app->Find("Emoticon_F_Hello")->FindChild("hearPanel")->activeSelf());
    const std::vector<std::string> want =
        hearts >= 30 ? std::vector<std::string>{"S_Heart", "F_Hello"} : std::vector<std::string>{"F_Hello"};
    EXPECT_EQ(played, want) << hearts << " hearts";
  }
}

// Turns on one obstacle at a time and resets it before the next, so each result has a single
// cause. F_Hello needs no hearts, which rules out the heart lock as the reason for a refusal.
TEST_F(EmoticonTest, SeatedShutOutAndMainDancerTakeTheEmoticonElsewhere) {
  Rebuild(0);
  a->emoticons->localSeated = [] { return true; };
  ASSERT_TRUE(a->finger->Tap("Emoticon_F_Hello"));
  EXPECT_TRUE(a->app->trace().Has("toast \"" + Text("message_cannot_act") + "\""));
  a->emoticons->localSeated = [] { return false; };
  a->emoticons->isShutOut = [] { return true; };
  ASSERT_TRUE(a->finger->Tap("Emoticon_F_Hello"));
  EXPECT_TRUE(a->app->trace().Has("popup WORNING \"" + Text("word_") + "\" \"" + Text("popup_world_function_block") + "\""));
  a->emoticons->isShutOut = [] { return false; };
  std::vector<std::string> danced;
  // Returning true means the main dancer has taken the emoticon, and it must then not play on the
  // local avatar as well.
  a->emoticons->mainDancerDance = [&](const std::string& t) {
    danced.push_back(t);
    return true;
  };
  // The popup from the shut-out tap is still open and has to be confirmed before the grid can be
  // tapped again.
  h.Step(2);
  ASSERT_TRUE(a->finger->Tap("btnConfirm"));
  ASSERT_TRUE(a->finger->Tap("Emoticon_F_Hello"));
  EXPECT_EQ(danced, std::vector<std::string>{"F_Hello"});
  EXPECT_TRUE(played.empty());
}

TEST(EmoticonListTest, OnlyVisibleRowsAreOfferedButEveryRowCanBeLookedUp) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  // GameObject::Create is given no app, so the scope supplies the one it works in.
  platform::App::Scope scope(app);
  auto* m = GameObject::Create("EmoticonManager")->AddComponent<EmoticonManager>();
  ASSERT_FALSE(m->emoticonItemDataList.empty());
  for (const EmoticonItemData& item : m->emoticonItemDataList) {
    EXPECT_TRUE(platform::render::AtlasLibrary::Of(app).GetSprite("Emoticon", "thumbnail_" + item.AnimTrigger))
        << item.AnimTrigger << " has its thumbnail";
    const WorldAnimData* row = EmoticonManager::GetWorldAnimData(item.AnimTrigger);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible);
    EXPECT_EQ(item.activeHeart, row->activeHeartCount);
  }
  // S_Walk is in the table but not visible: the lookup finds it although the offered list leaves
  // such rows out. An unknown name gives null, so callers must check.
  const WorldAnimData* walk = EmoticonManager::GetWorldAnimData("S_Walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_FALSE(walk->isVisible);
  EXPECT_EQ(EmoticonManager::GetWorldAnimData("NoSuchRow"), nullptr);
}

}  // namespace
}  // namespace chat_test
