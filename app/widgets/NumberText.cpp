/*
 * Copies the decimal digits one by one, with the sign counted apart so it never shifts the
 * grouping.
 */
#include "app/widgets/NumberText.h"

namespace brisora {

std::string NumberText::Format(int64_t number) {
  const std::string s = std::to_string(number);
  const size_t sign = number < 0 ? 1 : 0;
  const size_t n = s.size() - sign;
  std::string out(s, 0, sign);
  out.reserve(s.size() + n / 3);
  for (size_t i = 0; i < n; ++i) {
    // For 1234567, n % 3 is 1, so commas precede i = 1 and i = 4.
    if (i != 0 && i == (n % 3) + 3 * (i / 3)) out += ',';
    out += s[sign + i];
  }
  return out;
}

void NumberText::SetText(int64_t number) {
  if (platform::ui::Label* label = text.get()) label->set_text(Format(number));
}

}  // namespace brisora
