#pragma once
// Holds a word id beside a plain label; it looks the label up when created and does nothing else.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class Translator : public platform::Behaviour<Translator> {
 public:
  std::string wordId;

  void Awake() override { text_ = GetComponent<platform::ui::Label>(); }

 private:
  platform::Weak<platform::ui::Label> text_;
};

}  // namespace brisora
