/*
 * Copies both views into strings for the labels, checking each weak label separately so that one
 * missing label doesn't stop the other.
 */
#include "app/popup/PopUpTexts.h"

#include <string>

namespace brisora {

void PopUpTexts::Set(const platform::Weak<platform::ui::Label>& title,
                     const platform::Weak<platform::ui::Label>& contents, std::string_view titleText,
                     std::string_view contentsText) {
  if (auto* label = title.get()) label->set_text(std::string(titleText));
  if (auto* label = contents.get()) label->set_text(std::string(contentsText));
}

}  // namespace brisora
