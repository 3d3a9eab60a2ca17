/*
 * Spreads keyboard input over the boxes one character at a time. The hidden field is emptied after
 * each single character, digit or not, so the next change again brings just one, and curIdx moves
 * on with each digit until the boxes are full.
 */
#include "world/rooms/CodeInputFieldPanel.h"

#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace brisora {

void CodeInputFieldPanel::ResetBoxes() {
  // A caret left running would write over the zeros at its next blink.
  StopCaret();
  for (size_t i = 0; i < codeInputText.size(); ++i) SetBox(i, "0");
}

void CodeInputFieldPanel::OnClickedStartCodeInput() {
  curIdx = 0;
  ResetBoxes();
  if (platform::ui::InputField* field = codeInputField.get()) field->ActivateInputField();
  StartCaret();
}

void CodeInputFieldPanel::OnChangeValue(const std::string& text) {
  if (text.empty() || text.size() > 1 || curIdx >= static_cast<int>(codeInputText.size())) return;
  platform::ui::InputField* field = codeInputField.get();
  if (text[0] < '0' || text[0] > '9') {  // a room code is digits only
    if (field) field->SetTextWithoutNotify({});
    return;
  }
  // Stopped before the digit is written, or the caret would blink over it.
  StopCaret();
  SetBox(static_cast<size_t>(curIdx), text.c_str());
  if (field) field->SetTextWithoutNotify({});
  ++curIdx;
  // After the last box curIdx equals the box count, so no caret starts and further input is
  // ignored until the next start tap.
  if (curIdx < static_cast<int>(codeInputText.size())) StartCaret();
}

std::string CodeInputFieldPanel::CodeText() const {
  std::string out;
  for (const auto& box : codeInputText)
    if (box) out += box->text();
  return out;
}

void CodeInputFieldPanel::StartCaret() {
  StopCaret();
  caret_ = StartCoroutine(Caret(static_cast<size_t>(curIdx)));
}

void CodeInputFieldPanel::StopCaret() { caret_.Stop(); }

void CodeInputFieldPanel::SetBox(size_t at, const char* text) {
  if (at < codeInputText.size())
    if (platform::ui::Label* box = codeInputText[at].get()) box->set_text(text);
}

platform::Routine CodeInputFieldPanel::Caret(size_t at) {
  const platform::WaitForSeconds wait(kCaretSeconds);
  for (bool shown = true;; shown = !shown) {
    SetBox(at, shown ? kCaret : "");
    co_await wait;
  }
}

}  // namespace brisora
