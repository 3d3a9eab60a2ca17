/*
 * Edits the name of the selected avatar in a small window. OpenNickSetting stores the caller's
 * callback and fills the field; then OnClickedComplete answers it with SUCCESS and the name, or
 * OnClickedClose with FAIL and an empty one. A refused name answers nothing and leaves the window
 * open for another try.
 */
#include "lobby/profile/CharacterNameSetter.h"

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpManager.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/CharacterSlots.h"
#include "lobby/player/LobbySound.h"
#include "lobby/player/PopupScale.h"
#include "lobby/player/PlayerSlots.h"
#include "lobby/profile/NameRules.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "records/online/OnlineEvents.h"

namespace brisora {

namespace {
}  // namespace

void CharacterNameSetter::InitSetting() { gameObject()->SetActive(false); }

void CharacterNameSetter::OpenNickSetting(ResultCallback result) {
  callback_ = std::move(result);
  LobbySound::Click();
  CharacterSlots* slots = PlayerSlots::Get();
  // The empty check comes before CurrentCharacterData, so no current avatar is asked for when
  // there is none. In that case the field keeps its earlier text.
  if (auto* input = nicknameInput.get(); input && slots && !slots->CharacterPartsDataList().empty())
    input->set_text(slots->CurrentCharacterData().name);
  // The object is both panel and window here, so it is shown and scaled as one.
  PopupScale::Open(gameObject(), gameObject(), PopupScale::kPanelSeconds, PopupScale::kPanelEase);
}

void CharacterNameSetter::OnClickedClose() {
  LobbySound::Click();
  // The exchange empties callback_ before the call, so a second click while the window shrinks
  // does not answer twice.
  if (ResultCallback cb = std::exchange(callback_, {})) cb(CallbackResult::FAIL, {});
  PopupScale::CloseAndHide(gameObject(), gameObject(), PopupScale::kPanelSeconds, PopupScale::kPanelEase);
  if (onClosed) onClosed();
}

void CharacterNameSetter::OnClickedComplete() {
  LobbySound::Click();
  const platform::ui::InputField* input = nicknameInput.get();
  if (!input) return;
  const std::string typed = input->text();
  if (const char* refused = NameRules::CheckCharName(typed)) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_prevent_spam_title"),
                            LanguageManager::TranslateLanguage(refused));
    return;
  }
  // An accepted "Star Light" is passed on and stored as "StarLight".
  const std::string name = NameRules::WithoutSpaces(typed);
  if (ResultCallback cb = std::exchange(callback_, {})) cb(CallbackResult::SUCCESS, name);
  PopupScale::CloseAndHide(gameObject(), gameObject(), PopupScale::kPanelSeconds, PopupScale::kPanelEase);
  // The slot is renamed after the callback has run, so the callback has to use the name it is
  // given.
  if (CharacterSlots* slots = PlayerSlots::Get()) slots->SetSelectSlotName(name);
  OnlineEvents::EventLog("change_char_nick");
}

CharacterNameSetter* CharacterNameSetter::Build(platform::GameObject* parent) {
  using K = UiKit;
  platform::GameObject* go = K::Image("charNickSetting", parent, {{860, 480}, {0, 0}}, UiPalette::kWindow)->gameObject();
  auto* setter = go->AddComponent<CharacterNameSetter>();
  K::Text("title", go, {{800, 80}, {0, 170}}, {.size = 44, .color = UiPalette::kInkTitle},
          std::string(LanguageManager::TranslateLanguage("word_change_char_nick")));
  K::Image("inputBack", go, {{720, 110}, {0, 40}}, UiPalette::kInputField);
  setter->nicknameInput = K::Input("nicknameInput", go, {{700, 100}, {0, 40}}, {.size = 40});
  K::Button("btnCompleteCharNick", go, {{400, 120}, {0, -130}}, UiPalette::kButtonConfirm,
            {.text = std::string(LanguageManager::TranslateLanguage("word_yes"))})
      ->onClick.Add(setter, [setter] { setter->OnClickedComplete(); });
  K::Button("btnCloseCharNick", go, {{90, 90}, {370, 180}}, UiPalette::kButtonClose)
      ->onClick.Add(setter, [setter] { setter->OnClickedClose(); });
  go->SetActive(false);
  return setter;
}

}  // namespace brisora
