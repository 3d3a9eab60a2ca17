#pragma once
// A normal chat line: a pressable name and the text beside it, both in the colour of the line's
// kind (system, whisper, normal). A whisper the local player sent is named ">" and its receiver.
// A line without a name shows no name label; long texts wrap beside the name.

#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "world/chat/ChatLinePanel.h"

namespace brisora {

class ChatLineNormal : public platform::Behaviour<ChatLineNormal, ChatLinePanel> {
 public:
  static constexpr float kMargin = 24, kSpacing = 14;

  platform::Weak<platform::ui::Button> chatNickBtn;
  platform::Weak<platform::ui::Label> nickText, chatText;
  platform::Color normalColor, systemColor, whisperColor;

  // A hidden line under `parent` (the log's content), `width` canvas units wide.
  static ChatLineNormal* Build(platform::GameObject* parent, int index, float width);

  void UpdateChatLinePanel(const ChatData& _cD) override;
  void OnClickedChatNickBtn();

 private:
  void Layout();
  float width_ = 0;
};

}  // namespace brisora
