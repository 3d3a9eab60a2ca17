/*
 * Builds one pooled row of the log and refills it for each line shown. Build creates the name
 * button, both labels and the press handler once; UpdateChatLinePanel then copies the ids, picks
 * name and colour, and ends in Layout, which sizes the row from the measured texts. A press on the
 * name hands the row itself to the chat panel's onNickPressed, so the handler can read the ids
 * copied last.
 */
#include "world/chat/ChatLineNormal.h"

#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "world/chat/ChatAvatars.h"
#include "world/chat/ChatLook.h"
#include "world/chat/ChatPanel.h"

namespace brisora {

using platform::GameObject;
using platform::ui::RectTransform;

namespace {

UiKit::TextLook LineLook() {
  UiKit::TextLook look;
  look.size = ChatLook::kLineText;
  look.color = ChatLook::kNormal;
  look.align = platform::ui::TextAnchor::UpperLeft;
  return look;
}

}  // namespace

ChatLineNormal* ChatLineNormal::Build(GameObject* parent, int index, float width) {
  GameObject* row = UiKit::Rect("ChatLineNormal" + std::to_string(index), parent, {{width, 48}, {}});
  row->AddComponent<platform::ui::LayoutElement>()->set_preferredHeight(48);
  auto* line = row->AddComponent<ChatLineNormal>();
  line->width_ = width;
  line->normalColor = ChatLook::kNormal;
  line->systemColor = ChatLook::kSystem;
  line->whisperColor = ChatLook::kWhisper;
  const UiKit::Box left = UiKit::Box::Pinned({0, 1}, {200, 48}, {kMargin, 0});
  auto* nick = UiKit::Button("chatNickBtn", row, {left.size, left.pos, left.anchorMin, left.anchorMax, {0, 1}},
                             platform::Color{0, 0, 0, 0});
  line->chatNickBtn = nick;
  UiKit::TextLook nickLook = LineLook();
  nickLook.style = platform::ui::FontStyle::Bold;
  // The name stays on one line, so the preferred width Layout reads is that of the whole name.
  nickLook.wrap = false;
  line->nickText = UiKit::Text("nickText", nick->gameObject(), UiKit::Box::Fill(), nickLook);
  line->chatText = UiKit::Text("chatText", row, {{width, 48}, {0, 0}, {0, 1}, {0, 1}, {0, 1}}, LineLook());
  nick->onClick.Add(line, [line] { line->OnClickedChatNickBtn(); });
  return line;
}

void ChatLineNormal::UpdateChatLinePanel(const ChatData& _cD) {
  CopyIds(_cD);
  platform::ui::Label* nick = nickText.get();
  platform::ui::Label* text = chatText.get();
  if (!nick || !text) return;
  std::string name = _cD.senderNick;
  platform::Color color = normalColor;
  if (_cD.chatType == ChatType::SYSTEM || _cD.chatType == ChatType::ALLSYSTEM) {
    color = systemColor;
  } else if (_cD.chatType == ChatType::WHISPER) {
    color = whisperColor;
    if (_cD.senderUserId == ChatAvatars::Of(app()).LocalUserId()) name = ">" + _cD.receiverNick;
  }
  nick->set_text(name);
  nick->set_color(color);
  text->set_text(_cD.chat);
  text->set_color(color);
  // Set before Layout, which reads this active state to decide whether the text starts beside a
  // name or at the margin.
  chatNickBtn->gameObject()->SetActive(!name.empty());
  Layout();
}

void ChatLineNormal::Layout() {
  platform::ui::Label* nick = nickText.get();
  platform::ui::Label* text = chatText.get();
  const bool named = chatNickBtn->gameObject()->activeSelf();
  const float nickWidth = named ? nick->preferredWidth() : 0;
  auto* nickRect = chatNickBtn->gameObject()->GetComponent<RectTransform>();
  nickRect->set_sizeDelta({nickWidth, nickRect->sizeDelta().y});
  // With width_ 1000 and a name 120 wide, the text starts at 24 + 120 + 14 = 158 and gets 1000 -
  // 158 - 24 = 818; without a name it starts at 24 and gets 952.
  const float start = kMargin + (named ? nickWidth + kSpacing : 0);
  const float textWidth = std::max(1.0f, width_ - start - kMargin);
  auto* textRect = text->gameObject()->GetComponent<RectTransform>();
  // The width must be in place before preferredHeight is read, since wrapping depends on it; the
  // height of 1 is replaced below.
  textRect->set_sizeDelta({textWidth, 1});
  const float height = std::max(48.0f, text->preferredHeight());
  textRect->set_anchoredPosition({start, 0});
  textRect->set_sizeDelta({textWidth, height});
  gameObject()->GetComponent<platform::ui::LayoutElement>()->set_preferredHeight(height);
  gameObject()->GetComponent<RectTransform>()->set_sizeDelta({width_, height});
}

void ChatLineNormal::OnClickedChatNickBtn() {
  if (chatPanel && chatPanel->onNickPressed) chatPanel->onNickPressed(*this);
}

}  // namespace brisora
