#pragma once
// A label showing a whole number with a comma between each group of three digits (1000 -> "1,000");
// a minus sign stays in front of the grouped digits (-1000 -> "-1,000").

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class NumberText : public platform::Behaviour<NumberText> {
 public:
  platform::Weak<platform::ui::Label> text;

  platform::ui::Label* Text() const { return text.get(); }
  void SetText(int64_t number);
  // The grouped text of `number`.
  static std::string Format(int64_t number);
};

}  // namespace brisora
