/*
 * Looks up translated texts and fills in their "{0}" marks.
 */
#include "world/chat/ChatTexts.h"

#include "app/base/LanguageManager.h"

namespace brisora {

std::string ChatTexts::Text(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

std::string ChatTexts::Format(std::string_view key, std::string_view arg) {
  std::string text = Text(key);
  constexpr std::string_view mark = "{0}";
  // Resumes after the inserted text, so an argument containing "{0}" is not expanded again.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
    text.replace(at, mark.size(), arg);
  return text;
}

}  // namespace brisora
