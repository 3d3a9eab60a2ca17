#pragma once
// The world screen's chat: the log of pooled lines (at most 20 visible, oldest at the top), the
// start button that opens typing, the input row raised above the on-screen keyboard, the send
// gate (block warning, timed ban, word filter, burst counter), the whisper bar, the chat-height
// button and the switch to the emoticon panel. Built by ChatPanelBuilder; ChatManager initialises
// it and hands it every accepted line.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "world/chat/ChatData.h"

namespace brisora {

class ChatLinePanel;
class ChatManager;
class ChatScrollRect;
class EmoticonPanel;

class ChatPanel : public platform::Behaviour<ChatPanel> {
 public:
  static constexpr float kBurstSeconds = 3;
  static constexpr int kBurstLines = 5;

  // Set by the builder.
  platform::Weak<platform::GameObject> whisperInfoPanel;
  platform::Weak<platform::ui::Label> whisperInfoText;
  platform::Weak<platform::ui::InputField> chatInputField;
  platform::Weak<EmoticonPanel> emoticonPanel;
  std::vector<platform::Weak<platform::GameObject>> chatBtnObjs, emoticonBtnObjs;
  std::vector<platform::Weak<ChatLinePanel>> normalChatList, quizChatList;
  platform::Weak<ChatScrollRect> chatScrollRect;
  platform::Weak<platform::ui::RectTransform> chatPanelRectTr, chatHeightSizeCtrIconTr, scrollChatPanelTr;
  platform::Weak<platform::ui::Button> sendBtn;
  platform::Weak<platform::ui::Image> imgSendBtn;
  platform::Weak<platform::ui::RectTransform> realChatPanelTr, chatCanvasTr, chatStartBtnTr, initInputFieldTr;
  platform::Weak<platform::GameObject> chatBottomSafeZonePanel;

  // Seams: the device clock of the ban, whether other players' blocks shut the player out, and
  // joining the activity a quiz line announces (false: it is over). The world scene sets them.
  std::function<platform::data::DateTime()> deviceClock = [] { return platform::data::DateTime::Now(); };
  std::function<bool()> isShutOut;
  std::function<bool(WorldQuizType, const std::string& runnerUserId)> joinQuiz;
  // A pressed name in the log (the chat user popup opens from it).
  std::function<void(const ChatLinePanel& line)> onNickPressed;

  void InitChatPanel(ChatManager* manager);
  void OnClickedStartChat();
  void OnShowKeyboard(bool isShow, int height);
  void HideKeyboard();
  // The send gate, run by the send button.
  void SendChat();
  void UpdateChatLinePanel(const ChatData& _cData);
  ChatLinePanel* GetNormalChat();
  ChatLinePanel* GetQuizChat();
  void CharMove();
  void OnValueChanged(const std::string& _s);
  void OnClickedEmoticonPanel(bool _b);
  float GetKeyboardHeight() const;
  float GetRelativeKeyboardHeight(float pixels) const;

  // For the chat manager.
  void ShowWhisperBar(bool shown);
  void SetWhisperTargetName(const std::string& name);
  void SetLogHeight(float partOfCanvas, bool iconTurned);
  bool IsAtNewest() const;
  void ScrollToNewest();
  ChatManager* chatManager() const { return manager_; }

  const std::deque<ChatLinePanel*>& curUsingChatLinePanelList() const { return visible_; }
  bool isShowingKeyboard() const { return isShowingKeyboard_; }
  bool isClickedStartChat() const { return isClickedStartChat_; }
  float chatHeight() const { return chatHeight_; }
  int chatCount() const { return chatCount_; }

  void OnDestroy() override;

 private:
  bool PassesBan();
  void CountSend();
  platform::Routine ProcessCheckChatCor();
  void SetSendActive(bool on);
  void ShowSwitch(bool emoticons);
  void PlacePanel(float raise);
  void LayOutLog() const;
  static ChatLinePanel* TakeFrom(std::vector<platform::Weak<ChatLinePanel>>& pool);

  ChatManager* manager_ = nullptr;
  std::deque<ChatLinePanel*> visible_;
  bool isShowingKeyboard_ = false;
  bool isClickedStartChat_ = false;
  float chatHeight_ = -100;
  float restY_ = 0;
  float timerHeavyChatter_ = 0;
  int chatCount_ = 0;
  platform::RoutineHandle checkChatCor_;
  platform::Subscription keyboard_, valueChanged_, sendClick_;
};

}  // namespace brisora
