#pragma once
// The chat user popup: opened by a pressed name in the chat log at the press point, for the line's
// other party. Whisper and heart show for lines from someone else (heart only when none was given
// today); block from a "BenCount" of kChatBenThreshold. Closes after kAutoCloseSeconds, by a press
// on its own area, by a button, or with no avatar found (toast "popup_velmo_world_left"). Its heart
// needs the avatars within kChatHeartDistance; farther the own avatar walks up ("message_get_closer").

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class Label;
}

namespace brisora {

namespace world {
class Character;
}
class ChatLinePanel;

class ChatUserProfilePanel : public platform::Behaviour<ChatUserProfilePanel> {
 public:
  static constexpr float kAutoCloseSeconds = 3, kOpenSeconds = 0.2f;

  platform::Weak<platform::GameObject> chatUserProfilePanelBgTr;
  platform::Weak<platform::GameObject> whisperBtnObj, heartBtnObj, benBtnObj;
  platform::Weak<platform::ui::Label> txtNick;
  platform::Weak<world::Character> curChar;

  void InitChatUserProfilePanel();
  void ActiveChatUserProfilePanel(bool _b, const ChatLinePanel* line, platform::Vector2 _v);
  bool shown() const;
  void OnClickedCheckProfile();
  void OnClickedWhisper();
  void OnClickedHeart();
  void OnClickedBen();
  // A press on the popup's own area.
  void OnPointerDown() { Close(); }
  void LeaverPlayer(const std::string& _uId);

 private:
  void Open(const ChatLinePanel& line, platform::Vector2 at);
  void Close();
  static std::string OtherParty(const ChatLinePanel& line, const std::string& own);
};

}  // namespace brisora
