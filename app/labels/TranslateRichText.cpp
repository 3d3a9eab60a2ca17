/*
 * Applies font, material and text to one label. Start subscribes to language changes if asked and
 * then runs UpdateText, which is also what the change callback runs.
 */
#include "app/labels/TranslateRichText.h"

#include "app/base/LanguageManager.h"
#include "app/base/TextDataContainer.h"
#include "app/labels/TextFontTable.h"

namespace brisora {

// The subscription is left out, so a clone begins without one and makes its own in Start.
TranslateRichText::TranslateRichText(const TranslateRichText& o)
    : Behaviour(o),
      fontType(o.fontType),
      isUpdateChangeLanguage(o.isUpdateChangeLanguage),
      diffrentMaterial(o.diffrentMaterial),
      isChangeMaterial(o.isChangeMaterial),
      mateiralType(o.mateiralType),
      mateiralTypeKr(o.mateiralTypeKr),
      textLabel(o.textLabel),
      key(o.key) {}

// The copy constructor leaves textLabel on the source's label, so a clone has to map it.
void TranslateRichText::RemapReferences(const platform::CloneMap& map) { textLabel = map.Map(textLabel.get()); }

void TranslateRichText::Awake() {
  if (!textLabel) textLabel = gameObject()->GetComponentInChildren<platform::ui::Label>(true);
}

void TranslateRichText::Start() {
  if (isUpdateChangeLanguage) {
    platform::Weak<TranslateRichText> self(this);
    // The weak handle makes a late callback do nothing once the component is gone.
    subscription_ = LanguageManager::changedLanguageCallback().Subscribe(self, [self] {
      if (self) self->ChangeLanguegeCallback();
    });
  }
  UpdateText();
}

void TranslateRichText::UpdateText() {
  platform::ui::Label* label = textLabel.get();
  if (!label) return;
  label->set_font(TextFontTable::GetFontAsset(fontType));
  if (isChangeMaterial) {
    const bool korean = LanguageManager::Language() == LanguageType::korean;
    // With diffrentMaterial on, Korean takes mateiralTypeKr and other languages take mateiralType;
    // only this first branch sets the spacing.
    if (diffrentMaterial && !korean) {
      label->set_fontSharedMaterial(TextFontTable::GetMaterial(fontType, mateiralType));
      label->set_characterSpacing(0);
    } else if (diffrentMaterial) {
      label->set_fontSharedMaterial(TextFontTable::GetMaterial(fontType, mateiralTypeKr));
    } else {
      label->set_fontSharedMaterial(TextFontTable::GetMaterial(fontType, mateiralType));
    }
  }
  Translate();
}

void TranslateRichText::Translate() {
  if (key.empty() || !textLabel) return;
  // A key without a text blanks the label.
  textLabel->set_text(TextDataContainer::GetText(key).value_or(""));
}

}  // namespace brisora
