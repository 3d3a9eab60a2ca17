/*
 * Names each language through a switch without a default, so a compiler that warns about unhandled
 * enumerators can point out a new language missing here.
 */
#include "app/base/LanguageType.h"

namespace brisora {

std::string_view LanguageColumnName(LanguageType t) {
  switch (t) {
    case LanguageType::korean: return "korean";
    case LanguageType::english: return "english";
    case LanguageType::portuguese: return "portuguese";
    case LanguageType::chinese_traditional: return "chinese_traditional";
    case LanguageType::chinese_simplified: return "chinese_simplified";
    case LanguageType::japanese: return "japanese";
    case LanguageType::russian: return "russian";
    case LanguageType::vietnamese: return "vietnamese";
    case LanguageType::spanish: return "spanish";
    case LanguageType::indonesian: return "indonesian";
  }
  // Reached by a value cast from outside the enumeration, such as 10.
  return "";
}

}  // namespace brisora
