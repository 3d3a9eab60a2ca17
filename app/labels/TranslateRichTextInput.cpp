/*
 * Finds the input field in Awake unless one was set, then in Start gives the same font to its text
 * and its placeholder.
 */
#include "app/labels/TranslateRichTextInput.h"

#include "app/labels/TextFontTable.h"

namespace brisora {

void TranslateRichTextInput::Awake() {
  if (!inputField) inputField = gameObject()->GetComponentInChildren<platform::ui::InputField>(true);
}

void TranslateRichTextInput::Start() {
  if (!inputField) return;
  auto font = TextFontTable::GetFontAsset(FontType::SYSTEM_LANGUAGE);
  if (auto* text = inputField->textComponent()) text->set_font(font);
  // A placeholder that is not a label is skipped.
  if (auto* placeholder = dynamic_cast<platform::ui::Label*>(inputField->placeholder())) placeholder->set_font(font);
}

}  // namespace brisora
