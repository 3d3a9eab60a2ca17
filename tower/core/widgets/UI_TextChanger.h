#pragma once
// A two-state text of one label; the inactive one when its object is deactivated.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class UI_TextChanger : public platform::Behaviour<UI_TextChanger> {
 public:
  platform::Weak<platform::ui::Label> targetText;
  std::string activeString, inactiveString;

  void ChangeText(bool isActive) {
    if (platform::ui::Label* t = targetText.get()) t->set_text(isActive ? activeString : inactiveString);
  }
  void OnDisable() override { ChangeText(false); }
};

}  // namespace brisora
