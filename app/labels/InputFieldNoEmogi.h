#pragma once
// Filters an input field's text on every change: optionally drops spaces, drops everything outside
// the Basic Multilingual Plane (most emoji) and the characters U+1F30 to U+1F5F, and trims white
// space at both ends. A space typed at the end therefore vanishes at once.

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"

namespace brisora {

class InputFieldNoEmogi : public platform::Behaviour<InputFieldNoEmogi> {
 public:
  InputFieldNoEmogi() = default;
  // A copy binds to its own object's field when it wakes.
  InputFieldNoEmogi(const InputFieldNoEmogi& o) : Behaviour(o), isRemoveSpace(o.isRemoveSpace) {}

  platform::Weak<platform::ui::InputField> inputField;
  bool isRemoveSpace = false;

  // The filtered form of `text`.
  static std::string Filter(std::string_view text, bool removeSpace);
  void OnValueChanged(const std::string& _str);

  void Awake() override;
  void OnDestroy() override;

 private:
  uint64_t handler_ = 0;
};

}  // namespace brisora
