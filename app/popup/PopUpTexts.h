#pragma once
// Sets the title and contents labels of a titled popup (a missing label is skipped).

#include <string_view>

#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class PopUpTexts {
 public:
  static void Set(const platform::Weak<platform::ui::Label>& title, const platform::Weak<platform::ui::Label>& contents,
                  std::string_view titleText, std::string_view contentsText);
};

}  // namespace brisora
