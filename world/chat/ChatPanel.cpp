/*
 * Runs the chat's screen area: text entry, keyboard, emoticon switch, spam checks and the visible
 * log rows. InitChatPanel wires the field, send button, keyboard and pooled rows, and must come
 * before the rest. Typed text passes the shut-out and ban checks in SendChat and goes to the
 * manager, whose accepted lines come back through UpdateChatLinePanel. isClickedStartChat_ and
 * isShowingKeyboard_ tell this panel's typing apart from other keyboard use, and visible_ holds
 * the shown rows from oldest to newest.
 */
#include "world/chat/ChatPanel.h"

#include "app/popup/PopUpManager.h"
#include "app/sound/SoundCue.h"
#include "online/stores/BenManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "util/GachaFunction.h"
#include "world/chat/ChatBan.h"
#include "world/chat/ChatLinePanel.h"
#include "world/chat/ChatManager.h"
#include "world/chat/ChatScrollRect.h"
#include "world/chat/ChatTexts.h"
#include "world/chat/EmoticonPanel.h"

namespace brisora {

using platform::GameObject;
using platform::Weak;

namespace {

void SetAll(std::vector<Weak<GameObject>>& objects, bool active) {
  for (Weak<GameObject>& o : objects)
    if (GameObject* g = o.get()) g->SetActive(active);
}

void PlayEffect(SoundName name) {
  SoundCue::Play(name, SoundType::EFFECT);
}

}  // namespace

void ChatPanel::InitChatPanel(ChatManager* manager) {
  manager_ = manager;
  ShowWhisperBar(false);
  if (EmoticonPanel* e = emoticonPanel.get()) e->InitEmoticonPanel();
  if (platform::ui::InputField* input = chatInputField.get()) {
    valueChanged_ = input->onValueChanged.Subscribe(this, [this](const std::string& s) { OnValueChanged(s); });
    if (sendBtn.get()) input->KeepFocusWhenSelecting(sendBtn->gameObject());
  }
  // The resting height has to be read while the panel is still down, since PlacePanel adds each
  // raise to it.
  if (platform::ui::RectTransform* panel = chatPanelRectTr.get()) restY_ = panel->anchoredPosition().y;
  // Hands each pooled row its panel and hides it, which matches the empty visible_ below; TakeFrom
  // looks for hidden rows first.
  for (auto* pool : {&normalChatList, &quizChatList})
    for (Weak<ChatLinePanel>& line : *pool)
      if (ChatLinePanel* l = line.get()) l->InitChatLinePanel(this);
  visible_.clear();
  if (platform::ui::Button* send = sendBtn.get())
    sendClick_ = send->onClick.Subscribe(this, [this] {
      SendChat();
      // Typing goes on after a send.
      if (isClickedStartChat_ && chatInputField.get())
        platform::ui::EventSystem::Of(app()).SetSelectedGameObject(chatInputField->gameObject());
    });
  SetSendActive(false);
  if (GameObject* safe = chatBottomSafeZonePanel.get()) safe->SetActive(false);
  if (platform::ui::InputField* input = chatInputField.get()) input->set_text("");
  ShowSwitch(false);
  if (ChatScrollRect* scroll = chatScrollRect.get()) scroll->chatManager = manager;
  keyboard_ = platform::input::Input::Of(app()).onScreenKeyboard.Subscribe(
      this, [this](bool shown, int height) { OnShowKeyboard(shown, height); });
}

void ChatPanel::OnDestroy() {
  keyboard_ = {};
  valueChanged_ = {};
  sendClick_ = {};
}

void ChatPanel::ShowSwitch(bool emoticons) {
  SetAll(chatBtnObjs, emoticons);
  SetAll(emoticonBtnObjs, !emoticons);
}

void ChatPanel::SetSendActive(bool on) {
  if (platform::ui::Button* b = sendBtn.get()) b->set_interactable(on);
  if (platform::ui::Image* i = imgSendBtn.get()) i->set_enabled(on);
}

// raise counts from restY_, not from the present position, so repeated calls do not add up and 0
// puts the panel back.
void ChatPanel::PlacePanel(float raise) {
  platform::ui::RectTransform* panel = chatPanelRectTr.get();
  if (!panel) return;
  panel->set_anchoredPosition({panel->anchoredPosition().x, restY_ + raise});
}

void ChatPanel::OnClickedStartChat() {
  // Set before the field is activated, because OnShowKeyboard ignores keyboard events while this
  // is false.
  isClickedStartChat_ = true;
  if (GameObject* row = realChatPanelTr.get() ? realChatPanelTr->gameObject() : nullptr) row->SetActive(true);
  if (EmoticonPanel* e = emoticonPanel.get(); e && e->gameObject()->activeSelf()) {
    e->ActivePanel(false);
    ShowSwitch(false);
  }
  if (platform::ui::InputField* input = chatInputField.get()) {
    platform::ui::EventSystem::Of(app()).SetSelectedGameObject(input->gameObject());
    input->ActivateInputField();
  }
}

void ChatPanel::OnShowKeyboard(bool isShow, int) {
  if (!isClickedStartChat_) return;
  if (!isShow) {
    HideKeyboard();
    return;
  }
  isShowingKeyboard_ = true;
  ShowSwitch(false);
  // A value below -10 counts as not measured yet; once a height is stored, later openings reuse it
  // without measuring.
  if (chatHeight_ < -10) chatHeight_ = GetRelativeKeyboardHeight(GetKeyboardHeight());
  PlacePanel(chatHeight_);
  const platform::ui::InputField* input = chatInputField.get();
  SetSendActive(input && !input->text().empty());
  // The start button lies over the field inside the input row, so the row types where it rests.
  if (chatStartBtnTr.get()) chatStartBtnTr->gameObject()->SetActive(false);
}

void ChatPanel::HideKeyboard() {
  // Cleared first, so a keyboard-hidden event that follows the field's deactivation returns early
  // in OnShowKeyboard instead of coming back here.
  isClickedStartChat_ = false;
  if (chatStartBtnTr.get()) chatStartBtnTr->gameObject()->SetActive(true);
  PlacePanel(0);
  if (isShowingKeyboard_) {
    ShowSwitch(false);
    isShowingKeyboard_ = false;
    if (platform::ui::InputField* input = chatInputField.get()) input->DeactivateInputField();
  }
  if (realChatPanelTr.get() && initInputFieldTr.get())
    realChatPanelTr->set_anchoredPosition(initInputFieldTr->anchoredPosition());
}

float ChatPanel::GetKeyboardHeight() const {
  const int screen = platform::render::Screen::height();
  // The part of the screen the keyboard covers: 2400 high with 1500 visible gives 900 pixels.
  return static_cast<float>(screen - platform::input::Input::Of(app()).visibleFrameHeight(screen));
}

float ChatPanel::GetRelativeKeyboardHeight(float pixels) const {
  const platform::ui::RectTransform* canvas = chatCanvasTr.get();
  const float screen = static_cast<float>(platform::render::Screen::height());
  if (!canvas || screen <= 0 || canvas->rect().height <= 0) return pixels;
  // Pixels become canvas units: 900 pixels on a screen 2400 high with a canvas 1920 high is 900 /
  // 1.25 = 720.
  return pixels / (screen / canvas->rect().height);
}

// Reads the stored ban anew on each send, so a ban outlives this panel; SecondsLeft clears one
// that is over, and the send then goes on.
bool ChatPanel::PassesBan() {
  ChatBan ban(platform::data::Settings::Instance());
  const std::optional<int> left = ban.SecondsLeft(deviceClock());
  if (!left) return true;
  PopUpManager::ShowPopUp(PopUpType::WORNING, ChatTexts::Text("popup_prevent_spam_title"),
                          ChatTexts::Format("message_prevent_spam", std::to_string(*left)), PopUpManager::Action{});
  return false;
}

void ChatPanel::SendChat() {
  platform::ui::InputField* input = chatInputField.get();
  if (!input || input->text().empty()) return;
  PlayEffect(SoundName::ChatSend);
  const bool shutOut = isShutOut ? isShutOut() : BenManager::Instance().CheckBen();
  if (shutOut) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, ChatTexts::Text("word_"), ChatTexts::Text("message_block_spam"));
    input->set_text("");
    return;
  }
  // A banned line stays in the field to be sent later, while a shut-out one is erased above.
  if (!PassesBan()) return;
  // The manager gets resultStr, not the typed text. The field is emptied last, as its text is read
  // here.
  if (manager_) manager_->SendChat(GachaFunction::CheckContainsCurse(input->text()).resultStr);
  CountSend();
  SetSendActive(false);
  input->set_text("");
}

// Each send restarts the burst timer, so lines keep counting as one burst while the gaps between
// them are shorter than kBurstSeconds. The first send after the routine has ended starts a new
// count at 1.
void ChatPanel::CountSend() {
  timerHeavyChatter_ = kBurstSeconds;
  if (checkChatCor_.running()) {
    ++chatCount_;
    return;
  }
  chatCount_ = 1;
  checkChatCor_ = StartCoroutine(ProcessCheckChatCor());
}

platform::Routine ChatPanel::ProcessCheckChatCor() {
  co_await platform::NextFrame{};
  while (true) {
    timerHeavyChatter_ -= platform::Time::deltaTime();
    // Exactly kBurstLines lines still raise no warning; one more does. The count is checked before
    // the timer, so a burst that has just gone over is caught even as its time runs out.
    if (chatCount_ > kBurstLines) {
      PopUpManager::ShowPopUp(PopUpType::WORNING, this, ChatTexts::Text("popup_prevent_spam_title"),
                              ChatTexts::Text("popup_prevent_spam_contents"), [this] {
                                // The ban's 30 s are timed from when the popup runs this action,
                                // not from when the warning appears.
                                ChatBan(platform::data::Settings::Instance()).Begin(deviceClock());
                                PopUpManager::ClosePopUp(PopUpType::WORNING);
                              });
      co_return;
    }
    if (timerHeavyChatter_ <= 0) co_return;
    co_await platform::NextFrame{};
  }
}

// Prefers the first hidden row, then falls back to the first live one; returns null when the pool
// holds no live row.
ChatLinePanel* ChatPanel::TakeFrom(std::vector<Weak<ChatLinePanel>>& pool) {
  ChatLinePanel* first = nullptr;
  for (Weak<ChatLinePanel>& w : pool) {
    ChatLinePanel* l = w.get();
    if (!l) continue;
    if (!first) first = l;
    if (!l->visible()) return l;
  }
  return first;
}

ChatLinePanel* ChatPanel::GetNormalChat() { return TakeFrom(normalChatList); }
ChatLinePanel* ChatPanel::GetQuizChat() { return TakeFrom(quizChatList); }

void ChatPanel::UpdateChatLinePanel(const ChatData& _cData) {
  // Hiding the oldest row first frees it for reuse: with 20 shown, 19 remain, and a hidden row
  // brings them back to 20.
  if (visible_.size() >= ChatManager::kLogSize) {
    visible_.front()->ActivePanel(false);
    visible_.pop_front();
  }
  ChatLinePanel* line = _cData.chatType == ChatType::QUIZ ? GetQuizChat() : GetNormalChat();
  if (!line) return;
  // A pool whose lines are all visible hands out its first one again.
  if (auto at = std::find(visible_.begin(), visible_.end(), line); at != visible_.end()) visible_.erase(at);
  line->ActivePanel(true);
  line->UpdateChatLinePanel(_cData);
  visible_.push_back(line);
  // Sibling order follows visible_, so a reused row moves from its old place to the newest end.
  for (size_t i = 0; i < visible_.size(); ++i) visible_[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
}

void ChatPanel::CharMove() {
  EmoticonPanel* e = emoticonPanel.get();
  if (!e || !e->gameObject()->activeSelf()) return;
  e->ActivePanel(false);
  ShowSwitch(false);
}

void ChatPanel::OnValueChanged(const std::string& _s) { SetSendActive(!_s.empty()); }

void ChatPanel::OnClickedEmoticonPanel(bool _b) {
  EmoticonPanel* e = emoticonPanel.get();
  if (_b) {
    // HideKeyboard may switch the buttons back to typing, so ShowSwitch(true) has to come after
    // it.
    if (isShowingKeyboard_ || isClickedStartChat_) HideKeyboard();
    ShowSwitch(true);
    if (e) e->ActivePanel(true);
    return;
  }
  OnClickedStartChat();
  ShowSwitch(false);
  if (e) e->ActivePanel(false);
}

void ChatPanel::ShowWhisperBar(bool shown) {
  if (GameObject* bar = whisperInfoPanel.get()) bar->SetActive(shown);
}

void ChatPanel::SetWhisperTargetName(const std::string& name) {
  if (platform::ui::Label* l = whisperInfoText.get()) l->set_text(ChatTexts::Format("message_whispering", name));
}

void ChatPanel::SetLogHeight(float partOfCanvas, bool iconTurned) {
  platform::ui::RectTransform* log = scrollChatPanelTr.get();
  const platform::ui::RectTransform* canvas = chatCanvasTr.get();
  if (!log || !canvas) return;
  // A canvas 1920 high with a part of 0.225 gives a log 432 high; the width is kept.
  log->set_sizeDelta({log->sizeDelta().x, canvas->rect().height * partOfCanvas});
  if (platform::ui::RectTransform* icon = chatHeightSizeCtrIconTr.get())
    icon->transform().set_localEulerAngles({0, 0, iconTurned ? 180.0f : 0.0f});
}

void ChatPanel::LayOutLog() const {
  // Lines added this frame count only once laid out.
  if (const ChatScrollRect* scroll = chatScrollRect.get())
    if (platform::ui::RectTransform* content = scroll->content())
      platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

bool ChatPanel::IsAtNewest() const {
  const ChatScrollRect* scroll = chatScrollRect.get();
  // Without a scroll view the log counts as at the newest, so the manager does not ask for a
  // scroll.
  if (!scroll) return true;
  LayOutLog();
  // Position 0 is the newest end; the tolerance accepts a tiny remainder.
  return scroll->verticalNormalizedPosition() <= 0.001f;
}

void ChatPanel::ScrollToNewest() {
  if (ChatScrollRect* scroll = chatScrollRect.get()) {
    LayOutLog();
    // Movement left from a drag would carry the log away from 0 again.
    scroll->StopMovement();
    scroll->set_verticalNormalizedPosition(0);
  }
}

}  // namespace brisora
