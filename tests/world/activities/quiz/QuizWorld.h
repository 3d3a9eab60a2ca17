#pragma once
// Whole game Apps in one world room for the player-run quizzes: the room server's clock follows the
// test's game time, so the 30 s answer window and the 5 s result pass as the test steps. Each
// client records the quest events it raises and can tap and type through real input.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/rooms/NetworkView.h"
#include "platform/ui/InputField.h"
#include "records/lobby/QuestEvents.h"
#include "tests/common/Finger.h"
#include "tests/world/scene/WorldKit.h"
#include "world/activities/core/CharFunctionManager.h"
#include "world/activities/quiz/MultipleChoiceFunction.h"
#include "world/activities/quiz/QuizBoard.h"
#include "world/activities/quiz/QuizTexts.h"
#include "world/activities/quiz/SubjectiveAnswerFunction.h"
#include "world/chat/ChatLineQuiz.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatPanel.h"

namespace brisora {

class QuizWorld : public WorldKit {
 protected:
  struct Client {
    platform::App* app = nullptr;
    std::unique_ptr<testkit::Finger> finger;
    std::shared_ptr<std::vector<QuestGoalType>> quests = std::make_shared<std::vector<QuestGoalType>>();

    std::string uid() const { return Uid(*app); }
    int Raised(QuestGoalType t) const {
      int n = 0;
      for (QuestGoalType q : *quests) n += q == t ? 1 : 0;
      return n;
    }
  };

  // A new guest signed in, connected to the room server but not in the world yet;
  // `drawn` gives it a 540 x 960 renderer for screenshots.
  platform::App& Guest(bool drawn = false) {
    platform::App& app = Boot(drawn);
    SignIn(app);
    return app;
  }
  // The guest enters the world room; its quest events are recorded from now on.
  Client EnterWorld(platform::App& app) {
    JoinRoom(app);
    Client c;
    c.app = &app;
    c.finger = std::make_unique<testkit::Finger>(h, app);
    platform::App::Scope s(app);
    QuestEvents::Install([q = c.quests](QuestGoalType t, int) { q->push_back(t); });
    return c;
  }
  Client Join() { return EnterWorld(Guest()); }
  double Now() const { return h.seconds(); }
  void StepUntil(double serverTime) {
    while (h.seconds() < serverTime) h.Step();
  }

  using WorldKit::Text;
  std::string Text(const char* key) {
    platform::App::Scope s(h.app(0));
    return LanguageManager::TranslateLanguage(key);
  }
  std::string Format(const char* key, std::initializer_list<std::string_view> args) {
    platform::App::Scope s(h.app(0));
    return QuizTexts::Format(key, args);
  }
  bool Popup(Client& c, const char* kind, const char* title, const std::string& contents) {
    return c.app->trace().Has(std::string("popup ") + kind + " \"" + Text(title) + "\" \"" + contents + "\"");
  }
  void Confirm(Client& c) {
    platform::GameObject* ok = nullptr;
    for (const char* name : {"WorningPopUp", "WorldWorningPopUp", "TopWorningPopUp"})
      if (platform::GameObject* p = c.app->Find(name); p && p->activeInHierarchy() && !ok)
        ok = p->FindChild("Window/btnConfirm");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(c.finger->Tap(ok));
  }

  // Taps the field, erases what it holds with the keyboard and types `text`.
  void Type(Client& c, const char* field, const std::string& text) { ASSERT_TRUE(Retype(*c.app, field, text)); }

  template <class F>
  static F* QuizOf(platform::App& viewer, const std::string& askerId) {
    world::Character* c = AvatarOf(viewer, askerId);
    CharFunctionManager* m = c ? CharFunctionManager::Of(*c) : nullptr;
    return m ? m->gameObject()->GetComponent<F>() : nullptr;
  }
  static bool BoardOpen(platform::App& viewer, const std::string& askerId, const char* board) {
    world::Character* c = AvatarOf(viewer, askerId);
    platform::Transform* t = c ? c->transform().Find(std::string(board) + "Canvas") : nullptr;
    return t && t->gameObject()->activeSelf() && t->gameObject()->GetComponentInChildren<QuizBoard>(true)->isOpen();
  }
  static platform::GameObject* BoardButton(platform::App& viewer, const std::string& askerId, const char* board) {
    world::Character* c = AvatarOf(viewer, askerId);
    platform::Transform* t = c ? c->transform().Find(std::string(board) + "Canvas") : nullptr;
    QuizBoard* b = t ? t->gameObject()->GetComponentInChildren<QuizBoard>(true) : nullptr;
    return b && b->button ? b->button->gameObject() : nullptr;
  }
  // Taps the board's button once the board has opened.
  void TapBoard(Client& viewer, const std::string& askerId, const char* board) {
    h.Step(20);
    ASSERT_TRUE(viewer.finger->Tap(BoardButton(*viewer.app, askerId, board)));
    h.Step(20);  // the window's open animation
  }
  static float BoardTimer(platform::App& viewer, const std::string& askerId, const char* board) {
    world::Character* c = AvatarOf(viewer, askerId);
    platform::Transform* t = c ? c->transform().Find(std::string(board) + "Canvas") : nullptr;
    QuizBoard* b = t ? t->gameObject()->GetComponentInChildren<QuizBoard>(true) : nullptr;
    return b && b->timerBar ? b->timerBar->fillAmount() : -1;
  }
  static std::string BoardResult(platform::App& viewer, const std::string& askerId, const char* board) {
    world::Character* c = AvatarOf(viewer, askerId);
    platform::Transform* t = c ? c->transform().Find(std::string(board) + "Canvas") : nullptr;
    QuizBoard* b = t ? t->gameObject()->GetComponentInChildren<QuizBoard>(true) : nullptr;
    return b && b->txtResult && b->txtResult->gameObject()->activeSelf() ? b->txtResult->text() : "";
  }

  // The last QUIZ line in the viewer's chat log.
  static ChatLineQuiz* LastQuizLine(platform::App& viewer) {
    platform::App::Scope s(viewer);
    ChatManager* chat = ChatManager::Instance();
    ChatPanel* panel = chat ? chat->chatPanel.get() : nullptr;
    if (!panel) return nullptr;
    ChatLineQuiz* last = nullptr;
    for (ChatLinePanel* l : panel->curUsingChatLinePanelList())
      if (auto* q = dynamic_cast<ChatLineQuiz*>(l)) last = q;
    return last;
  }
  static bool Congratulated(platform::App& viewer, const std::string& uid) {
    return viewer.trace().Has("effect Congratulate " + uid);
  }

  // A sends a call on an avatar's view as `from`'s client would (a forged or repeated call).
  template <class... A>
  static void SendAs(Client& from, const std::string& askerId, const char* component, const char* method,
                     const A&... args) {
    platform::App::Scope s(*from.app);
    world::Character* c = AvatarOf(*from.app, askerId);
    ASSERT_TRUE(c && c->view());
    c->view()->RPC(component, method, platform::rooms::RpcTarget::All, args...);
  }

  // Opens the chooser and the setting screen of a kind.
  void OpenSetting(Client& c, const char* kindButton) {
    ASSERT_TRUE(c.finger->Tap("btnQuiz"));
    h.Step(20);  // the chooser's open animation
    ASSERT_TRUE(c.finger->Tap(kindButton));
    h.Step(20);  // the open animation
  }
};

}  // namespace brisora
