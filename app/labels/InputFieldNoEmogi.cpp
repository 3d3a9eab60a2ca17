/*
 * Subscribes to the field's change event on waking and passes the text through Filter at each
 * change.
 */
#include "app/labels/InputFieldNoEmogi.h"

#include <algorithm>

#include "platform/data/Utf16.h"

namespace brisora {

using platform::data::Utf16;

std::string InputFieldNoEmogi::Filter(std::string_view text, bool removeSpace) {
  std::u16string units = Utf16::ToUtf16(text);
  // In UTF-16 a character such as U+1F600 is the pair D83D DE00; both halves are surrogates, so
  // the pair goes as a whole.
  std::erase_if(units, [removeSpace](char16_t u) {
    return (removeSpace && u == u' ') || Utf16::IsSurrogate(u) || (u >= 0x1F30 && u <= 0x1F5F);
  });
  return Utf16::Trim(Utf16::FromUtf16(units));
}

void InputFieldNoEmogi::Awake() {
  inputField = GetComponent<platform::ui::InputField>();
  if (!inputField) return;
  platform::Weak<InputFieldNoEmogi> self(this);
  handler_ = inputField->onValueChanged.Add(self, [self](const std::string& s) {
    if (self) self->OnValueChanged(s);
  });
}

void InputFieldNoEmogi::OnDestroy() {
  // A handler of 0 means nothing was subscribed.
  if (inputField && handler_) inputField->onValueChanged.Remove(handler_);
  handler_ = 0;
}

void InputFieldNoEmogi::OnValueChanged(const std::string&) {
  if (!inputField) return;
  // Filtering text that is already filtered leaves it unchanged, so repeated calls settle.
  inputField->set_text(Filter(inputField->text(), isRemoveSpace));
}

}  // namespace brisora
