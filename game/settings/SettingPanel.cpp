/*
 * Runs the settings panel: each opening refreshes the user id, the sound pictures and the link
 * button. Mute taps go to SettingManager, after which the pictures are redrawn from its flags.
 * Linking a guest account is a coroutine started from a yes/no popup: games-service sign-in,
 * backend sign-in, then the move of the user's records. tryToLoginPlayService admits one attempt
 * at a time, and EndLink releases it when a step fails.
 */
#include "game/settings/SettingPanel.h"

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"
#include "game/settings/SettingClick.h"
#include "game/settings/SettingManager.h"
#include "online/auth/BackendAuthManager.h"
#include "online/backend/BackendManager.h"
#include "online/auth/LoginProvider.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"

namespace brisora {

namespace {

// Exactly one picture of a complete pair is active; a missing one is skipped.
void ShowPair(const std::array<platform::Weak<platform::GameObject>, 2>& images, bool muted) {
  if (images[0]) images[0]->SetActive(!muted);
  if (images[1]) images[1]->SetActive(muted);
}

BackendAuthManager* AuthManager() {
  BackendManager* backend = BackendManager::Instance();
  return backend ? backend->authMgr.get() : nullptr;
}

}  // namespace

void SettingPanel::InitSettingPanel() {
  rectTr = gameObject()->GetOrAddComponent<platform::ui::RectTransform>();
  ActivePanel(false);
}

// The object is activated before the refresh because SetUserId starts its layout routine only when
// the panel is active in the hierarchy. With no user the id is shown empty.
void SettingPanel::ActivePanel(bool show) {
  gameObject()->SetActive(show);
  if (!show) return;
  User* user = User::Instance();
  SetUserId(user ? user->userData.userId : std::string());
  ShowSoundImages();
  ShowLinkButton();
}

void SettingPanel::ShowSoundImages() {
  SettingManager* m = SettingManager::Instance();
  // Without a manager both sounds are shown as playing.
  ShowPair(bgmImages, m && m->isMuteBGM);
  ShowPair(effectImages, m && m->isMuteEffect);
}

void SettingPanel::ShowLinkButton() {
  if (!joinPlayServerBtn) return;
  BackendAuthManager* auth = AuthManager();
  // With no auth manager the user does not count as a guest, and the button is hidden.
  const bool guest = auth && auth->CheckIsAnonymous();
  if (guest && !googleSprites.empty())
    if (auto* img = joinPlayServerBtn->gameObject()->GetComponent<platform::ui::Image>())
      img->set_sprite(googleSprites[0]);
  joinPlayServerBtn->gameObject()->SetActive(guest);
}

void SettingPanel::SetUserId(const std::string& uId) {
  if (txtUserId) txtUserId->set_text(uId);
  // The id can also arrive through SettingManager while the panel is hidden. Then only the text
  // changes, and the next opening runs the layout routine.
  if (gameObject()->activeInHierarchy()) StartCoroutine(ProcessUpdatePanel());
}

// Makes the id row lay itself out again after a text change: the right padding goes to 1 for a
// frame and back to 0, then the panel is rebuilt. The padding ends at 0 whatever it was before.
// Both branches take three frames in all.
platform::Routine SettingPanel::ProcessUpdatePanel() {
  co_await platform::NextFrame{};
  if (userIdLayoutGroup) {
    auto padding = userIdLayoutGroup->padding();
    padding.right = 1;
    userIdLayoutGroup->set_padding(padding);
    co_await platform::NextFrame{};
    padding.right = 0;
    // Checked again because the group may have been destroyed during the frame's wait.
    if (userIdLayoutGroup) userIdLayoutGroup->set_padding(padding);
  } else {
    co_await platform::NextFrame{};
  }
  co_await platform::NextFrame{};
  if (rectTr) platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTr.get());
}

void SettingPanel::OnClickedUserId() {
  platform::device::Device::Instance().SetClipboard(txtUserId ? txtUserId->text() : std::string());
  PopUpManager::ShowPopUp(PopUpType::TOAST, LanguageManager::TranslateLanguage("popup_copied"));
}

void SettingPanel::OnClickedMuteBGM() {
  // The manager flips its flag first; ShowSoundImages then reads the new value.
  if (SettingManager* m = SettingManager::Instance()) m->ClickedMuteBGM();
  ShowSoundImages();
}

void SettingPanel::OnClickedMuteEffect() {
  if (SettingManager* m = SettingManager::Instance()) m->ClickedMuteEffect();
  ShowSoundImages();
}

void SettingPanel::OnClickedCloseBtn() {
  PlaySettingClick();
  ActivePanel(false);
}

void SettingPanel::OnClickedLogInPlayService() {
  // Further taps are ignored from the question until a "no" or a failed link.
  if (tryToLoginPlayService) return;
  tryToLoginPlayService = true;
  PlaySettingClick();
  PopUpManager::ShowPopUp(PopUpType::YES_OR_NO, this, LanguageManager::TranslateLanguage("popup_play_service_title"),
                          LanguageManager::TranslateLanguage("popup_play_service_contents"),
                          PopUpManager::ResultAction([this](CallbackResult answer) {
                            // A "yes" keeps the flag set, and from there the routine is
                            // responsible for it.
                            if (answer == CallbackResult::YES) StartCoroutine(ProcessReloginBackend());
                            else tryToLoginPlayService = false;
                            PopUpManager::ClosePopUp(PopUpType::YES_OR_NO);
                          }));
}

// Every failing branch of ProcessReloginBackend calls this before it returns; otherwise the
// blocking panel would stay up and the link button would ignore taps.
void SettingPanel::EndLink(const char* why) {
  platform::Log::Error(std::string("account link failed: ") + why);
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
  tryToLoginPlayService = false;
}

// Each answer lives in a shared cell (the callback may outlive the routine); the waits read it
// through a plain pointer held by the routine.
platform::Routine SettingPanel::ProcessReloginBackend() {
  // The popup's callback starts this routine and then closes the popup; waiting a frame puts the
  // blocking panel after that.
  co_await platform::NextFrame{};
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK,
                                                 LanguageManager::TranslateLanguage("message_sign_out"));
  // NONE means "no answer yet" in all three cells, so a wait ends only when the callback delivers
  // some other value.
  auto signIn = std::make_shared<CallbackResult>(CallbackResult::NONE);
  LoginProvider::LoginGoogle([signIn](CallbackResult r) { *signIn = r; });
  co_await platform::WaitUntil([answer = signIn.get()] { return *answer != CallbackResult::NONE; });
  if (*signIn != CallbackResult::SUCCESS) {
    EndLink("games-service sign-in");
    co_return;
  }
  co_await platform::NextFrame{};

  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK,
                                                 LanguageManager::TranslateLanguage("message_try_to_log_in"));
  // Both are checked before the backend sign-in starts, so a missing record store stops the link
  // at this point.
  BackendAuthManager* auth = AuthManager();
  UserDB* db = UserDB::Current();
  if (!auth || !db) {
    EndLink("no backend");
    co_return;
  }
  auto backend = std::make_shared<CallbackResult>(CallbackResult::NONE);
  auth->GoogleLogined([backend](CallbackResult r) { *backend = r; });
  co_await platform::WaitUntil([answer = backend.get()] { return *answer != CallbackResult::NONE; });
  // Looked up again because frames have passed and the earlier raw pointer may no longer be valid;
  // the record store below is fetched anew for the same reason.
  auth = AuthManager();
  if (*backend != CallbackResult::SUCCESS || !auth || !auth->IsInit()) {
    EndLink("backend sign-in");
    co_return;
  }

  auto moved = std::make_shared<CallbackResult>(CallbackResult::NONE);
  db = UserDB::Current();
  if (!db) {
    EndLink("no record store");
    co_return;
  }
  db->TransmitUserData(auth->UserId(), [moved](CallbackResult r) { *moved = r; });
  co_await platform::WaitUntil([answer = moved.get()] { return *answer != CallbackResult::NONE; });
  // Unlike the two sign-ins, which require SUCCESS, only FAIL stops the link here.
  if (*moved == CallbackResult::FAIL) {
    EndLink("record move");
    co_return;
  }

  // tryToLoginPlayService stays set on success: the notice that follows ends the program through
  // its action.
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
  // The link's own title: the key named for this notice reads "Please enter a search word."
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_link_success_title"),
                          LanguageManager::TranslateLanguage("popup_restart_app"),
                          PopUpManager::Action([] { platform::device::Device::Instance().Quit(); }));
}

}  // namespace brisora
