/*
 * Returns the address of the row's own member, so a caller can tell an absent text (an empty
 * optional) from an unknown language (null). The pointer is valid only while the row lives.
 */
#include "app/base/TextData.h"

namespace brisora {

const std::optional<std::string>* TextData::Field(LanguageType language) const {
  switch (language) {
    case LanguageType::korean: return &korean;
    case LanguageType::english: return &english;
    case LanguageType::portuguese: return &portuguese;
    case LanguageType::chinese_traditional: return &chinese_traditional;
    case LanguageType::chinese_simplified: return &chinese_simplified;
    case LanguageType::japanese: return &japanese;
    case LanguageType::russian: return &russian;
    case LanguageType::vietnamese: return &vietnamese;
    case LanguageType::spanish: return &spanish;
    case LanguageType::indonesian: return &indonesian;
  }
  return nullptr;
}

}  // namespace brisora
