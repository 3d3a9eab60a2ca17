#pragma once
// The title's panel for choosing the first nickname by hand: length, word-filter and special-
// character rules, in that order.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/InputField.h"

namespace brisora {

class NickPanel : public platform::Behaviour<NickPanel> {
 public:
  platform::Weak<platform::ui::InputField> inputNick;  // set in the scene

  void ActivePanel(bool b) { gameObject()->SetActive(b); }
  void OnClickedCompleteNick();

  // The refusal content key for `name`, or "" when it passes the three rules.
  static std::string RefusalContents(const std::string& name);
  // The registry key rules: no . # $ [ ] / or control characters, not empty.
  static bool IsSafeKey(const std::string& name);

 private:
  void Refuse(const std::string& titleKey, const std::string& contentsKey);
  void Accept(const std::string& name);
};

}  // namespace brisora
