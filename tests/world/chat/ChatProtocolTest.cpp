/*
 * Runs several clients in one room and checks what a chat line does on its way between them: who
 * receives it, who drops it, how it is cut, and what the log, panel, balloon and trace show. Lines
 * go out either by typing, which takes the sender's normal path, or by a direct RPC that skips the
 * input field and so tests the receiving side alone. Settle must run after a send before another
 * client is read. The last test needs no clients and pins down the JSON form in which a line
 * travels.
 */
#include <gtest/gtest.h>

#include "platform/data/Utf16.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/world/chat/ChatWorld.h"
#include "world/chat/ChatLineNormal.h"

namespace chat_test {
namespace {

using platform::rooms::RemoteCall;
using platform::rooms::RpcTarget;

// Adds a delivery counter and a whisper shortcut to the shared world. The tests add their own
// clients, so the first one sees a fresh log with just the welcome line.
class ChatProtocolTest : public ChatWorld {
 protected:
  // Counts the chat calls that reach `c` at all, beside its chat manager's own handler.
  int& CountDeliveries(Client& c) {
    // Each counter has its own heap cell, because the handler and the returned reference keep its
    // address while the vector may grow and move its elements.
    auto counter = std::make_unique<int>(0);
    int* n = counter.get();
    counters.push_back(std::move(counter));
    // A second handler on the same component and method, so it counts calls that arrive even if
    // the chat manager then ignores them. That tells a line that was never delivered from one that
    // was merely hidden.
    c.view->On<std::string>(nullptr, ChatManager::kComponent, ChatManager::kRpc,
                            [n](const RemoteCall&, const std::string&) { ++*n; });
    return *n;
  }
  // Sets the whisper state first, then the target, then types. It leaves `from` in whisper mode,
  // so later typed lines would be whispers too.
  void Whisper(Client& from, Client& to, const std::string& text) {
    platform::App::Scope scope(*from.app);
    from.chat->SetChatState(ChatType::WHISPER);
    from.chat->SetWhisperTargetChar(to.id());
    Type(from, text);
    Settle();
  }
  // Owns the numbers the handlers write to, so it must not be cleared while messages can still
  // arrive.
  std::vector<std::unique_ptr<int>> counters;
};

TEST_F(ChatProtocolTest, FreshWorldOpensWithTheNamelessWelcomeLine) {
  Client& a = AddClient("ua");
  ASSERT_EQ(a.chat->chatDataList().size(), 1u);
  const ChatData& first = a.chat->chatDataList().front();
  EXPECT_EQ(first.chat, Text("message_world_information"));
  EXPECT_EQ(first.chatType, ChatType::SYSTEM);
  EXPECT_TRUE(first.senderNick.empty());
  ASSERT_EQ(a.panel->curUsingChatLinePanelList().size(), 1u);
  auto* line = dynamic_cast<ChatLineNormal*>(a.panel->curUsingChatLinePanelList().front());
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->chatNickBtn->gameObject()->activeSelf()) << "no name label";
  // The dash stands where the sender's id would be, since the welcome line has no sender.
  EXPECT_EQ(a.Trace("chat"), std::vector<std::string>{"chat - SYSTEM \"" + Text("message_world_information") + "\""});
}

TEST_F(ChatProtocolTest, TypedLineReachesEveryoneWithBalloonAndTrace) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  Type(a, "hello there");
  Settle();
  // The sender is checked in the same way as the receiver: its own line must show once in its
  // trace, not once for typing and again for the send.
  for (Client* c : {&a, &b}) {
    ASSERT_TRUE(c->Shows("hello there")) << c->id();
    const ChatData& d = c->chat->chatDataList().back();
    EXPECT_EQ(d.senderUserId, "ua");
    EXPECT_EQ(d.senderNick, "Nick_ua");
    EXPECT_TRUE(d.isBalloon);
    EXPECT_EQ(c->Trace("chat ua"), std::vector<std::string>{"chat ua NORMAL \"hello there\""});
    GameObject* avatar = c->avatars->Object("ua");
    // The balloon component is looked for on the sender's avatar as this client sees it, so both
    // clients need one for `ua`.
    ASSERT_TRUE(avatar && avatar->GetComponent<CharChatManager>()) << "balloon over the sender on " << c->id();
    EXPECT_TRUE(avatar->GetComponent<CharChatManager>()->chatBallonPanel->showing());
  }
}

TEST_F(ChatProtocolTest, WhisperGoesToItsReceiverOnlyAndShowsTheReceiverOnTheSendersLine) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  Client& c = AddClient("uc");
  // The counters must be in place before the whisper is sent. Shows alone could not tell whether
  // `uc` was sent the text and hid it.
  int& toB = CountDeliveries(b);
  int& toC = CountDeliveries(c);
  Whisper(a, b, "psst");
  EXPECT_TRUE(a.Shows("psst"));
  EXPECT_TRUE(b.Shows("psst"));
  EXPECT_FALSE(c.Shows("psst"));
  EXPECT_EQ(toB, 1);
  EXPECT_EQ(toC, 0) << "the room service must not carry a whisper to a third player";
  EXPECT_TRUE(c.Trace("chat ua").empty());

  auto* mine = dynamic_cast<ChatLineNormal*>(a.panel->curUsingChatLinePanelList().back());
  ASSERT_NE(mine, nullptr);
  // The same whisper reads differently at each end: the sender sees the receiver's nick behind a >
  // sign, while the receiver sees the sender's plain nick.
  EXPECT_EQ(mine->nickText->text(), ">Nick_ub");
  auto* theirs = dynamic_cast<ChatLineNormal*>(b.panel->curUsingChatLinePanelList().back());
  EXPECT_EQ(theirs->nickText->text(), "Nick_ua");
  EXPECT_EQ(theirs->chatText->color(), theirs->whisperColor);
}

TEST_F(ChatProtocolTest, LineClaimingAnotherSenderIsDropped) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  Client& c = AddClient("uc");
  // Filled in by hand with the id of `ua` but sent by `uc`, so the claimed sender and the real one
  // differ.
  ChatData forged;
  forged.senderUserId = "ua";
  forged.senderNick = "Nick_ua";
  forged.chat = "I am A";
  forged.isBalloon = true;
  {
    platform::App::Scope scope(*c.app);
    // RpcTarget::All includes the caller, so `uc` must drop its own copy as well.
    c.view->RPC(ChatManager::kComponent, ChatManager::kRpc, RpcTarget::All, forged.ToJson());
  }
  Settle();
  for (Client* x : {&a, &b, &c}) EXPECT_FALSE(x->Shows("I am A")) << x->id();
  // The same kind of call with the matching id goes through, which shows that the drop above came
  // from the id and not from sending by RPC directly.
  forged.senderUserId = "uc";
  forged.chat = "I am C";
  {
    platform::App::Scope scope(*c.app);
    c.view->RPC(ChatManager::kComponent, ChatManager::kRpc, RpcTarget::All, forged.ToJson());
  }
  Settle();
  for (Client* x : {&a, &b, &c}) EXPECT_TRUE(x->Shows("I am C")) << x->id();
}

// A sender's own field stops a typed line at 60 units; a line sent around it is cut to that on
// arrival (log, panel and balloon), and a built line of another kind to its own longest.
TEST_F(ChatProtocolTest, ReceivedLinesAreCutToTheSendersLongest) {
  Client& a = AddClient("ua");
  Client& c = AddClient("uc");
  const std::string longText(5000, 'w');
  struct Case {
    ChatType type;
    int kept;
  };
  // Two kinds with different limits: a normal line is held to the typed length, a quiz line to the
  // longer one for built lines.
  for (const Case& k : {Case{ChatType::NORMAL, ChatData::kMaxTypedLength}, Case{ChatType::QUIZ, ChatData::kMaxBuiltLength}}) {
    ChatData line;
    line.senderUserId = "uc";
    line.chat = longText;
    line.isBalloon = true;
    line.chatType = k.type;
    {
      platform::App::Scope scope(*c.app);
      c.view->RPC(ChatManager::kComponent, ChatManager::kRpc, RpcTarget::All, line.ToJson());
    }
    Settle();
    for (Client* x : {&a, &c}) {
      // The text is one-byte letters, so a count of bytes in substr equals the count of UTF-16
      // units that the limit uses.
      EXPECT_TRUE(x->Shows(longText.substr(0, k.kept))) << x->id() << " " << ChatTypeName(k.type);
      EXPECT_FALSE(x->Shows(longText)) << x->id();
    }
  }
  ChatData line;
  line.senderUserId = "uc";
  // The 59 letters take 59 units and the emoji two more, units 60 and 61, so a limit of 60 falls
  // between its halves.
  line.chat = std::string(59, 'x') + "\U0001F600" + "tail";  // the cut falls inside the emoji
  line.isBalloon = true;
  {
    platform::App::Scope scope(*c.app);
    c.view->RPC(ChatManager::kComponent, ChatManager::kRpc, RpcTarget::All, line.ToJson());
  }
  Settle();
  const std::string shown = a.chat->chatDataList().back().chat;
  // Half an emoji would not be valid UTF-8, yet the length must still be 60: the 59 letters stay
  // and something one unit long fills the last place.
  EXPECT_EQ(platform::data::Utf16::Length(shown), ChatData::kMaxTypedLength);
  EXPECT_TRUE(platform::data::Utf16::IsValidUtf8(shown));
  EXPECT_EQ(shown.find("tail"), std::string::npos);
  CharChatManager* balloon = a.avatars->Object("uc")->GetComponent<CharChatManager>();
  ASSERT_TRUE(balloon);
  // The balloon may show the text later than the log does, so the test waits for it instead of
  // reading once.
  EXPECT_TRUE(h.RunUntil([&] { return balloon->chatBallonPanel->chatText.get()->text() == shown; }, 10));
}

TEST_F(ChatProtocolTest, BlockedOrAbsentSendersAreNeverShownNorBallooned) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  Client& c = AddClient("uc");
  // Both marks are set on `b` alone, so `a` and `c` act as the control and must still see the
  // lines.
  b.avatars->blocked.insert("ua");
  b.avatars->gone.insert("uc");
  Type(a, "from a");
  Settle();
  Type(c, "from c");
  Settle();
  EXPECT_FALSE(b.Shows("from a"));
  EXPECT_FALSE(b.Shows("from c"));
  // The component is added with a sender's first balloon, so its absence proves that none was ever
  // made for the blocked sender.
  EXPECT_EQ(b.avatars->Object("ua")->GetComponent<CharChatManager>(), nullptr) << "no balloon either";
  EXPECT_TRUE(a.Shows("from c")) << "others still see both";
  EXPECT_TRUE(c.Shows("from a"));
  // The front line is the welcome line, which has no sender; the block check must not count that
  // as blocked.
  EXPECT_FALSE(b.chat->CheckBlockListChat(b.chat->chatDataList().front()));
}

TEST_F(ChatProtocolTest, TheTwentyFirstLineEvictsTheOldestInLogAndPanel) {
  Client& a = AddClient("ua");
  platform::App::Scope scope(*a.app);
  // The welcome line is already there, so the twentieth line added is the twenty-first in all and
  // pushes out exactly one.
  for (int i = 1; i <= 20; ++i) {
    ChatData d;
    d.chat = "line " + std::to_string(i);
    d.chatType = ChatType::SYSTEM;
    a.chat->AddChat(nullptr, d);
  }
  ASSERT_EQ(a.chat->chatDataList().size(), 20u);
  EXPECT_EQ(a.chat->chatDataList().front().chat, "line 1") << "the welcome line went first";
  EXPECT_EQ(a.chat->chatDataList().back().chat, "line 20");
  const auto& shown = a.panel->curUsingChatLinePanelList();
  ASSERT_EQ(shown.size(), 20u);
  int visible = 0;
  // Counts the pool itself, not the list of lines in use, so an evicted line left on screen would
  // show up as a twenty-first.
  for (auto& w : a.panel->normalChatList) visible += w->visible();
  EXPECT_EQ(visible, 20);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i]->gameObject()->siblingIndex(), static_cast<int>(i)) << "oldest at the top";
    EXPECT_EQ(dynamic_cast<ChatLineNormal*>(shown[i])->chatText->text(), "line " + std::to_string(i + 1));
  }
}

TEST_F(ChatProtocolTest, WhisperTargetLeavingEndsTheWhisperWithAToast) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  platform::App::Scope scope(*a.app);
  a.chat->SetChatState(ChatType::WHISPER);
  a.chat->SetWhisperTargetChar(b.id());
  EXPECT_TRUE(a.panel->whisperInfoPanel->activeSelf());
  EXPECT_EQ(a.panel->whisperInfoText->text(), ChatTexts::Format("message_whispering", "Nick_ub"));
  // LeavePlayer is called by hand with the id of someone who is not the target, to show that the
  // id is compared before the whisper ends.
  a.chat->LeavePlayer("uc");
  EXPECT_EQ(a.chat->curChatState(), ChatType::WHISPER) << "another player's leave changes nothing";
  a.chat->LeavePlayer("ub");
  h.Step(2);
  EXPECT_EQ(a.chat->curChatState(), ChatType::NORMAL);
  EXPECT_FALSE(a.panel->whisperInfoPanel->activeSelf());
  EXPECT_TRUE(a.app->trace().Has("toast \"" + Text("message_do_not_exist") + "\""));
}

TEST_F(ChatProtocolTest, WhisperBarCancelGoesBackToNormalLines) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  {
    platform::App::Scope scope(*a.app);
    a.chat->SetChatState(ChatType::WHISPER);
    a.chat->SetWhisperTargetChar(b.id());
    ASSERT_TRUE(a.finger->Tap("btnCancelWhisper"));
  }
  EXPECT_EQ(a.chat->curChatState(), ChatType::NORMAL);
  // Typed after the cancel to show that sending has changed too, not just the state: `b` must get
  // the line as a normal one.
  Type(a, "to all");
  Settle();
  EXPECT_TRUE(b.Shows("to all"));
  EXPECT_EQ(b.chat->chatDataList().back().chatType, ChatType::NORMAL);
}

TEST_F(ChatProtocolTest, ScriptTypesIntoTheChatAndTapsSend) {
  Client& a = AddClient("ua");
  Client& b = AddClient("ub");
  auto& script = platform::ui::ScriptRunner::Of(*a.app);
  // Goes through the same objects as a finger would: open the input, enter the text, pause, then
  // tap send. The mix of Korean and Japanese must reach the other client's trace unchanged.
  ASSERT_TRUE(script.LoadText("tap chatStartBtnTr\ntext \"스크립트 スクリプト\"\nwait 0.1\ntap sendBtn\n").ok());
  ASSERT_TRUE(h.RunUntil([&] { return script.done(); }, 600));
  Settle();
  EXPECT_TRUE(b.app->trace().Has("chat ua NORMAL \"스크립트 スクリプト\""));
}

TEST(ChatDataTest, TravelsAsEightFieldsInOrderWithIntegersAndEmptyTexts) {
  ChatData d;
  d.senderUserId = "u1";
  d.chat = "안녕 こんにちは";
  d.isBalloon = true;
  d.chatType = ChatType::QUIZ;
  d.worldQuizType = WorldQuizType::CharacterVote;
  // Compares the whole string, so a changed order, a dropped empty field or an enum written as a
  // name fails the test. QUIZ travels as 6 and CharacterVote as 3; renumbering those enums would
  // change what clients exchange.
  EXPECT_EQ(d.ToJson(),
            R"({"senderUserId":"u1","senderNick":"","receiverUserId":"","receiverNick":"","chat":"안녕 こんにちは",)"
            R"("isBalloon":true,"chatType":6,"worldQuizType":3})");
  auto back = ChatData::Read(d.ToJson());
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back->chat, d.chat);
  EXPECT_EQ(back->chatType, ChatType::QUIZ);
  EXPECT_EQ(back->worldQuizType, WorldQuizType::CharacterVote);
  d.Clear();
  EXPECT_EQ(d.ToJson(), ChatData{}.ToJson());
  // Bad input comes back as a failed result that the caller has to check.
  EXPECT_FALSE(ChatData::Read("{not json").ok());
}

}  // namespace
}  // namespace chat_test
