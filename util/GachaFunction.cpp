#include "util/GachaFunction.h"

#include <utility>

#include "platform/data/Utf16.h"

namespace brisora {

// ---- Word filter ---------------------------------------------------------------------------

ResultCurse GachaFunction::resultCurse;

ResultCurse& GachaFunction::CheckContainsCurse(const std::string& text) {
  ResultCurse& result = resultCurse;
  result.Init();
  std::string& running = result.resultStr;
  running = text;
  std::string masked;
  for (std::string_view entry : filterNickName) {
    size_t at = running.find(entry);
    if (at == std::string::npos) continue;  // the common case: no allocation
    result.have = true;
    masked.clear();
    masked.reserve(running.size());
    size_t from = 0;
    do {
      masked.append(running, from, at - from);
      masked.append("**");
      from = at + entry.size();
      at = running.find(entry, from);
    } while (at != std::string::npos);
    masked.append(running, from, std::string::npos);
    running.swap(masked);
  }
  return result;
}

bool GachaFunction::CheckingSpecialText(std::string_view text) {
  return text.find_first_of(kRefusedSpecialCharacters) != std::string_view::npos;
}

bool GachaFunction::isContainHangul(std::string_view text) {
  for (char16_t unit : platform::data::Utf16::ToUtf16(text)) {
    if (platform::data::Utf16::IsLetterOther(unit)) return true;
  }
  return false;
}

}  // namespace brisora
