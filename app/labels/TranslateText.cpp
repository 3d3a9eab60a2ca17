/*
 * Start subscribes to language changes if asked, then fills the label once; each later change runs
 * the same Translate.
 */
#include "app/labels/TranslateText.h"

#include "app/base/LanguageManager.h"
#include "app/base/TextDataContainer.h"

namespace brisora {

// Leaves the subscription out, so each clone subscribes for itself in Start.
TranslateText::TranslateText(const TranslateText& o)
    : Behaviour(o), isUpdateChangeLanguage(o.isUpdateChangeLanguage), text(o.text), key(o.key) {}

void TranslateText::RemapReferences(const platform::CloneMap& map) { text = map.Map(text.get()); }

void TranslateText::Start() {
  if (isUpdateChangeLanguage) {
    platform::Weak<TranslateText> self(this);
    subscription_ = LanguageManager::changedLanguageCallback().Subscribe(self, [self] {
      if (self) self->ChangeLanguegeCallback();
    });
  }
  Translate();
}

void TranslateText::Translate() {
  // A missing text blanks the label.
  if (text) text->set_text(TextDataContainer::GetText(key).value_or(""));
}

}  // namespace brisora
