/*
 * Turns text keys into translated strings and passes them to the popups, so callers hand over keys
 * and not finished text. Format builds on Text, and the short Warn on the long one with an empty
 * owner and no follow-up.
 */
#include "world/activities/quiz/QuizTexts.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"

namespace brisora {

std::string QuizTexts::Text(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

std::string QuizTexts::Format(std::string_view key, std::initializer_list<std::string_view> args) {
  std::string text = Text(key);
  int i = 0;
  for (std::string_view arg : args) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    // The search resumes behind the inserted text, so an argument holding its own mark cannot loop
    // forever. "{0}: {1}" with "Ann" and "7" becomes "Ann: {1}", then "Ann: 7".
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
      text.replace(at, mark.size(), arg);
  }
  return text;
}

void QuizTexts::Warn(PopUpType type, std::string_view titleKey, std::string_view contentKey) {
  Warn(type, platform::Owner(), titleKey, contentKey, {});
}

void QuizTexts::Warn(PopUpType type, platform::Owner owner, std::string_view titleKey, std::string_view contentKey,
                     std::function<void()> then) {
  PopUpManager::ShowPopUp(type, std::move(owner), Text(titleKey), Text(contentKey),
                          PopUpManager::Action{[type, then = std::move(then)] {
                            // Closing comes first, so a popup of the same type opened by `then`
                            // stays up.
                            PopUpManager::ClosePopUp(type);
                            if (then) then();
                          }});
}

void QuizTexts::Toast(std::string_view key) { PopUpManager::ShowPopUp(PopUpType::TOAST, Text(key)); }

void QuizTexts::Click() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
}

}  // namespace brisora
