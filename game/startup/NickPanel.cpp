/*
 * Takes a typed nickname through local checks and then the name registry, and writes it to the
 * user only once the registry has accepted it. OnClickedCompleteNick refuses a bad name at once,
 * or raises the blocking overlay and calls Accept. From there each path has to take the overlay
 * down again. RefusalContents returns the text key of the first failed check, or an empty string
 * for a name that passes.
 */
#include "game/startup/NickPanel.h"

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "game/startup/NickManager.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/NickDB.h"
#include "online/stores/UserDB.h"
#include "online/player/User.h"
#include "platform/data/Utf16.h"
#include "util/GachaFunction.h"

namespace brisora {

std::string NickPanel::RefusalContents(const std::string& name) {
  // Counts UTF-16 units, not bytes: one Hangul syllable takes three bytes in UTF-8 but has length
  // 1, so it is refused as too short.
  if (platform::data::Utf16::Length(name) < 2) return "popup_name_length_contents";
  if (GachaFunction::CheckContainsCurse(name).have) return "message_inappropriate_text";
  if (GachaFunction::CheckingSpecialText(name)) return "popup_ban_special_character_contents";
  return "";
}

bool NickPanel::IsSafeKey(const std::string& name) {
  if (name.empty()) return false;
  // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and count as control
  // characters below 0x20.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/') return false;
  return true;
}

void NickPanel::OnClickedCompleteNick() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::Click, SoundType::EFFECT);
  const std::string name = inputNick ? inputNick->text() : std::string();
  const std::string refusal = RefusalContents(name);
  // Only the length refusal has a title of its own; the other two share one.
  if (refusal == "popup_name_length_contents") return Refuse("popup_name_length_title", refusal);
  if (!refusal.empty()) return Refuse("popup_prevent_spam_title", refusal);
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK,
                                                 LanguageManager::TranslateLanguage("message_searching"));
  Accept(name);
}

void NickPanel::Refuse(const std::string& titleKey, const std::string& contentsKey) {
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage(titleKey),
                          LanguageManager::TranslateLanguage(contentsKey),
                          PopUpManager::Action([] { PopUpManager::ClosePopUp(PopUpType::WORNING); }));
}

void NickPanel::Accept(const std::string& name) {
  // A name becomes a registry key: refuse key characters before any read or write.
  if (!IsSafeKey(name)) {
    // The click handler has already raised the overlay, so it must go before the warning asks for
    // a tap.
    DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
    return Refuse("popup_prevent_spam_title", "popup_ban_special_character_contents");
  }
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  NickDB* nick = db ? db->nickDB.get() : nullptr;
  if (!nick) {
    DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
    return;
  }
  // The registry takes the name atomically; the overlay ends on every answer.
  platform::Weak<NickPanel> self(this);
  platform::Weak<UserDB> userDB = db->userDB;
  nick->SaveNick(name, [self, name, userDB](CallbackResult result) {
    // Comes before the panel check, since the overlay must end even if the panel is gone by now.
    DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
    NickPanel* panel = self.get();
    if (!panel) return;
    if (result != CallbackResult::SUCCESS) {
      // Only a taken name gets its own message; every other failure shows the restart text.
      const char* contents = result == CallbackResult::EXIST ? "popup_exist_nick_name_contents" : "popup_restart_app";
      return panel->Refuse("popup_prevent_spam_title", contents);
    }
    // The name goes to the user in memory and to the stored record, each skipped when absent; the
    // panel closes either way.
    if (User* u = User::Instance()) u->userData.name = name;
    if (UserDB* records = userDB.get()) records->SaveChildrenData("name", name);
    panel->ActivePanel(false);
    if (NickManager* m = NickManager::Instance()) m->CompleteNick();
  });
}

}  // namespace brisora
