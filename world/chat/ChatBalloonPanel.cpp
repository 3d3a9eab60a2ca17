/*
 * Builds a balloon and runs it through its phases from Update. A show resets the look and starts
 * Measure; the size is set one frame later, the hold time is fixed on the frame after that, and
 * when it runs out a tween shrinks the balloon and deactivates it. Both kinds of text go through
 * Show and differ only in tail, colour and hold time.
 */
#include "world/chat/ChatBalloonPanel.h"

#include <cmath>

#include "app/widgets/UiKit.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/data/Utf16.h"
#include "platform/ui/RectTransform.h"
#include "world/chat/ChatLook.h"

namespace brisora {

using platform::GameObject;
using platform::Vector2;
using platform::anim::Ease;

ChatBalloonPanel* ChatBalloonPanel::Build(GameObject* parent) {
  GameObject* root = UiKit::Rect("ChatBalloonPanel", parent, {{kMaxWidth + kPadding, 120}, {0, 0}, {0.5f, 0.5f},
                                                              {0.5f, 0.5f}, {0.5f, 0}});
  auto* panel = root->AddComponent<ChatBalloonPanel>();
  panel->background = UiKit::Picture("bg", root, UiKit::Box::Fill(), ChatLook::kBalloon);
  for (int i = 0; i < 2; ++i) {
    const platform::Color c = i == 0 ? ChatLook::kBalloonWhisper : ChatLook::kBalloon;
    GameObject* tail = UiKit::Picture(i == 0 ? "tailWhisper" : "tailNormal", root,
                                      UiKit::Box::Pinned({0.5f, 0}, {36, 36}, {0, -18}), c)
                           ->gameObject();
    tail->transform().set_localEulerAngles({0, 0, 45});
    panel->chatBalloonTails[i] = tail;
  }
  UiKit::TextLook look;
  look.size = ChatLook::kBalloonText;
  look.color = ChatLook::kBalloonInk;
  panel->chatText = UiKit::Text("chatText", root, UiKit::Box::Fill({kPadding / 2, kPadding / 2}), look);
  panel->InitChatBalloonPanel();
  return panel;
}

void ChatBalloonPanel::InitChatBalloonPanel() {
  for (auto& tail : chatBalloonTails)
    if (GameObject* t = tail.get()) t->SetActive(false);
  gameObject()->SetActive(false);
}

void ChatBalloonPanel::ShowChat(const ChatData& _cD) { Show(_cD.chat, _cD.chatType == ChatType::WHISPER, true); }

void ChatBalloonPanel::ShowChat(const std::string& _str) { Show(_str, false, false); }

void ChatBalloonPanel::Show(const std::string& text, bool whisper, bool record) {
  GameObject* go = gameObject();
  go->SetActive(true);
  platform::Transform& tr = go->transform();
  // A shrink still running from the previous text would otherwise finish and deactivate the
  // balloon that was just shown again.
  platform::anim::TweenManager::Of(app()).Kill(&tr);
  tr.set_localScale({0, 0, 0});
  platform::anim::TweenScale(tr, kNormalScale, 0.3f).SetEase(Ease::InOutCubic);
  text_ = text;
  if (GameObject* t = chatBalloonTails[0].get()) t->SetActive(whisper);
  if (GameObject* t = chatBalloonTails[1].get()) t->SetActive(!whisper);
  if (background.get()) background->set_color(whisper ? ChatLook::kBalloonWhisper : ChatLook::kBalloon);
  record_ = record;
  // Also restarts a balloon in the middle of its hold, so the new text gets its full time and the
  // old due time is never looked at.
  phase_ = Phase::Measure;
  phaseFrame_ = app().clock().frameCount();
}

// Strictly later than the frame stored with the phase, so a show and its measuring never share a
// frame, whichever runs first.
bool ChatBalloonPanel::NextFrame() const { return app().clock().frameCount() > phaseFrame_; }

void ChatBalloonPanel::Update() {
  switch (phase_) {
    case Phase::Idle: return;
    case Phase::Measure:
      if (!NextFrame()) return;
      Measure();
      phase_ = Phase::Hold;
      phaseFrame_ = app().clock().frameCount();
      return;
    case Phase::Hold: {
      if (!NextFrame()) return;
      const float hold = HoldSeconds(platform::data::Utf16::Length(text_), record_);
      // The due time is computed once, in microseconds of game time: a chat record of 10 units
      // holds 2 + 0.1 * 10 = 3 s, a plain text of the same length 2.5 s.
      dueUs_ = app().clock().timeUs() + std::llround(static_cast<double>(hold) * 1e6);
      phase_ = Phase::Holding;
      [[fallthrough]];
    }
    case Phase::Holding: {
      if (app().clock().timeUs() < dueUs_) return;
      // Set before the tween starts, so later updates don't start another shrink. The object stays
      // active, and showing() true, until the tween completes.
      phase_ = Phase::Idle;
      GameObject* go = gameObject();
      platform::anim::TweenScale(go->transform(), 0.0f, 0.2f).SetEase(Ease::InOutCubic).OnComplete([go] {
        go->SetActive(false);
      });
      return;
    }
  }
}

// Hiding the balloon drops the running phase, so it doesn't resume an old hold when activated
// again; the next show starts from Measure.
void ChatBalloonPanel::OnDisable() { phase_ = Phase::Idle; }

void ChatBalloonPanel::Measure() {
  platform::ui::Label* label = chatText.get();
  if (!label) return;
  // Wrapping goes off first so that the preferred width is that of the whole text on one line.
  label->set_enableWordWrapping(false);
  label->set_text(text_);
  const float one = label->preferredWidth();
  const float width = one >= kMaxWidth ? kMaxWidth : one;
  // A line of 500 units is capped at 350 and wraps in a 390 wide balloon; one of 120 stays on one
  // line in a 160 wide one.
  label->set_enableWordWrapping(one >= kMaxWidth);
  auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>();
  // The width must be in place before the height is asked for, since a wrapped text's height
  // depends on it; the height of 1 is only temporary.
  rect->set_sizeDelta({width + kPadding, 1});
  const float height = label->preferredHeight();
  rect->set_sizeDelta({width + kPadding, height + kPadding});
}

}  // namespace brisora
