#pragma once
// A speech balloon: scales in to its normal size 0.1 in 0.3 s, measures its text on one line, caps
// the width at 350 units (the text then wraps), holds for a time that grows with the text's length
// and shrinks away in 0.2 s. A new text restarts it at once. Used by avatars, non-player
// characters and the tutorial's goose; its objects are made by Build.

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/chat/ChatData.h"

namespace brisora {

class ChatBalloonPanel : public platform::Behaviour<ChatBalloonPanel> {
 public:
  static constexpr float kNormalScale = 0.1f;
  static constexpr float kMaxWidth = 350;
  static constexpr float kPadding = 40;

  platform::Weak<platform::ui::Label> chatText;
  platform::Weak<platform::ui::Image> background;
  platform::Weak<platform::GameObject> chatBalloonTails[2];  // [0] whisper, [1] every other line

  // A hidden balloon under `parent` (a world-space canvas or any rect).
  static ChatBalloonPanel* Build(platform::GameObject* parent);

  // Seconds a text of `length` UTF-16 units stays shown: a chat record, or a plain text.
  static float HoldSeconds(int length, bool record) { return record ? 2.0f + 0.1f * length : 0.5f + 0.2f * length; }

  void InitChatBalloonPanel();
  void ShowChat(const ChatData& _cD);
  void ShowChat(const std::string& _str);
  bool showing() const { return gameObject()->activeSelf(); }

  void Update() override;
  void OnDisable() override;

 private:
  // A shown balloon is measured the frame after it shows, holds from the frame after that, then
  // shrinks away; driven by Update (shows come and go all the time: no routine per show).
  enum class Phase { Idle, Measure, Hold, Holding };

  void Show(const std::string& text, bool whisper, bool record);
  void Measure();
  bool NextFrame() const;

  std::string text_;
  Phase phase_ = Phase::Idle;
  bool record_ = false;
  int phaseFrame_ = 0;  // the frame the phase began
  int64_t dueUs_ = 0;   // the end of the hold (game time)
};

}  // namespace brisora
