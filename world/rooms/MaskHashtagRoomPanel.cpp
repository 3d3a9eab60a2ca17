/*
 * Turns the text typed into the form into a WorldData record. The done button reads the field,
 * lets CheckName accept or refuse it, and only then fills the record and passes it to the manager.
 * A refusal leaves both the panel's record and the manager's copy as they were.
 */
#include "world/rooms/MaskHashtagRoomPanel.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "platform/ui/InputField.h"
#include "util/GachaFunction.h"
#include "util/ResultCurse.h"
#include "world/rooms/MakeHashtagRoomManager.h"
#include "world/rooms/RoomSounds.h"
#include "world/rooms/RoomWindow.h"

namespace brisora {

namespace {

std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

// `action` runs only while `owner` lives; without either the button just closes the popup.
void Warn(PopUpType type, const char* title, const char* text, platform::Owner owner = {}, PopUp::Action action = {}) {
  PopUpManager::ShowPopUp(type, std::move(owner), Tr(title), Tr(text), std::move(action));
}

}  // namespace

void MaskHashtagRoomPanel::OnClickedDoneMakeRoom() {
  RoomSounds::Click();
  // A missing input field counts as an empty name, so it is refused with the empty-name popup.
  const std::string name = txt_hashtag ? txt_hashtag->text() : std::string();
  if (!CheckName(name)) return;
  // Starting from a fresh record keeps values of an earlier attempt out of this one.
  worldData = WorldData{};
  worldData.Hashtag = name;
  worldData.Country = std::string(LanguageColumnName(LanguageManager::Language()));
  worldData.Heart = 0;
  if (MakeHashtagRoomManager* manager = makeHashtagRoomMgr.get()) manager->MakeRoom(worldData);
}

bool MaskHashtagRoomPanel::CheckName(const std::string& name) {
  if (name.empty()) {
    Warn(PopUpType::WORLD_WORNING, "popup_create_channel_title", "popup_create_channel_contents");
    return false;
  }
  if (GachaFunction::CheckContainsCurse(name).have) {
    // The field is passed as the popup's owner because the action uses it without a test of its
    // own. This refusal also clears the typed text, whereas the special-character one below leaves
    // it for editing.
    Warn(PopUpType::WORNING, "popup_prevent_spam_title", "message_inappropriate_text", txt_hashtag,
         [field = txt_hashtag] {
           PopUpManager::ClosePopUp(PopUpType::WORNING);
           field->set_text({});
         });
    return false;
  }
  if (GachaFunction::CheckingSpecialText(name)) {
    Warn(PopUpType::WORNING, "popup_prevent_spam_title", "popup_ban_special_character_contents", {},
         [] { PopUpManager::ClosePopUp(PopUpType::WORNING); });
    return false;
  }
  // The comparison is exact and uses the square's name in the current language, so the refused
  // word changes with the language setting.
  if (name == Tr("word_square")) {
    Warn(PopUpType::WORLD_WORNING, "popup_exist_hashtag_title", "popup_exist_hashtag_contents");
    return false;
  }
  return true;
}

void MaskHashtagRoomPanel::OnClickedCloseMakeHashtagRoomPanel() { RoomWindow::Close(panelRectTr.get()); }

}  // namespace brisora
