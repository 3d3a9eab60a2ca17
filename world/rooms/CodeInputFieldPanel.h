#pragma once
// The room-code boxes: a tap starts typing at the first box, each character of the hidden field
// fills the next box, a blinking caret ("." then empty, every 0.4 s) marks the box being typed.
// A fifth character, an empty change or a paste of several characters is ignored.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class InputField;
class Label;
}  // namespace platform::ui

namespace brisora {

class CodeInputFieldPanel : public platform::Behaviour<CodeInputFieldPanel> {
 public:
  static constexpr float kCaretSeconds = 0.4f;
  static constexpr const char* kCaret = ".";

  std::vector<platform::Weak<platform::ui::Label>> codeInputText;
  platform::Weak<platform::ui::InputField> codeInputField;
  int curIdx = 0;

  // Stops the caret and shows "0" in every box.
  void ResetBoxes();
  void OnClickedStartCodeInput();
  void OnChangeValue(const std::string& text);
  // The boxes' texts joined in order.
  std::string CodeText() const;

 private:
  void StartCaret();
  void StopCaret();
  void SetBox(size_t at, const char* text);
  platform::Routine Caret(size_t at);

  platform::RoutineHandle caret_;
};

}  // namespace brisora
