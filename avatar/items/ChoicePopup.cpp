/*
 * Shows a question with two answers and runs the action stored for the tapped side. Awake connects
 * the buttons to the click handlers, Open fills in the texts and actions, and a tap plays the
 * click sound before its action runs. Close hides the popup and drops both actions, so whatever
 * they captured is not held by a closed popup.
 */
#include "avatar/items/ChoicePopup.h"

#include "app/labels/TextFontTable.h"
#include "app/sound/SoundManager.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {

void SetLabel(const platform::Weak<platform::ui::Label>& target, const std::string& text) {
  platform::ui::Label* label = target.get();
  if (!label) return;
  // Font and material are fetched on each call, so an opening uses what the table gives at that
  // moment.
  label->set_font(TextFontTable::GetFontAsset(FontType::SYSTEM_LANGUAGE));
  label->set_fontSharedMaterial(TextFontTable::GetMaterial(FontType::SYSTEM_LANGUAGE, TextMaterialType::Normal));
  label->set_text(text);
}

void PlayEffect(SoundName name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name, SoundType::EFFECT);
}

}  // namespace

// Copies the widget references but neither the actions nor the tap subscriptions, which stay with
// the source; the copy subscribes in its own Awake. Until RemapReferences runs, the copied
// references still point at the source's widgets.
ChoicePopup::ChoicePopup(const ChoicePopup& o)
    : Behaviour(o),
      titleText(o.titleText),
      scriptText(o.scriptText),
      leftButtonText(o.leftButtonText),
      rightButtonText(o.rightButtonText),
      leftButton(o.leftButton),
      rightButton(o.rightButton) {}

void ChoicePopup::RemapReferences(const platform::CloneMap& map) {
  for (auto* label : {&titleText, &scriptText, &leftButtonText, &rightButtonText}) *label = map.Map(label->get());
  leftButton = map.Map(leftButton.get());
  rightButton = map.Map(rightButton.get());
}

void ChoicePopup::Awake() {
  // The subscriptions are kept in taps_, so they last as long as the popup holds that set.
  if (auto* b = leftButton.get()) taps_ += b->onClick.Subscribe(this, [this] { OnClickLeft(); });
  if (auto* b = rightButton.get()) taps_ += b->onClick.Subscribe(this, [this] { OnClickRight(); });
}

bool ChoicePopup::isOpen() const { return gameObject()->activeSelf(); }

void ChoicePopup::Open(const std::string& title, const std::string& script, const std::string& left,
                       const std::string& right, Action leftCallback, Action rightCallback) {
  gameObject()->SetActive(true);
  SetLabel(titleText, title);
  SetLabel(scriptText, script);
  SetLabel(leftButtonText, left);
  SetLabel(rightButtonText, right);
  OnLeftButtonCallback = std::move(leftCallback);
  OnRightButtonCallback = std::move(rightCallback);
  PlayEffect(SoundName::PopUp);
}

void ChoicePopup::Close() {
  PlayClick();
  gameObject()->SetActive(false);
  OnLeftButtonCallback = nullptr;
  OnRightButtonCallback = nullptr;
}

void ChoicePopup::PlayClick() { PlayEffect(SoundName::Click); }

void ChoicePopup::Click(const Action& action) {
  PlayClick();
  // A side without an action still makes the click sound, but the popup stays open.
  if (!action) return;
  const Action run = action;  // the action may close or reopen the popup and replace it
  run();
}

}  // namespace brisora
