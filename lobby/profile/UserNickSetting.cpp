/*
 * Drives the rename dialog from opening to payment. Opening stores the caller's callback and shows
 * one of two confirm buttons, by ticket count; confirming tests the price and starts a coroutine
 * that checks the name, searches the registry, reserves the new name and releases the old one.
 * Finish then writes the name, takes the payment and reports SUCCESS, while closing reports FAIL.
 * The callback is emptied as it is taken, so one opening is answered at most once, and checking_
 * keeps a second check from starting.
 */
#include "lobby/profile/UserNickSetting.h"

#include <memory>

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/player/LobbySound.h"
#include "lobby/player/PopupScale.h"
#include "lobby/profile/NameRules.h"
#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/player/User.h"
#include "online/stores/NickDB.h"
#include "online/stores/UserDB.h"
#include "online/stores/UserItemManager.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
constexpr const char* kChecking = "checking nick name";

// Null when the backend, its database manager or the nickname store is absent, so the result has
// to be tested before use.
NickDB* Registry() {
  BackendManager* backend = BackendManager::Instance();
  BackendDatabaseManager* db = backend ? backend->databaseMgr.get() : nullptr;
  return db ? db->nickDB.get() : nullptr;
}
// One registry answer, awaited by the check routine.
struct Answer {
  // The wait polls this flag, so the callback sets it after result; a finished answer then has its
  // result in place.
  bool done = false;
  CallbackResult result = CallbackResult::NONE;
};
}  // namespace

int UserNickSetting::Tickets() { return UserItemManager::Instance().GetValueUserItem(kTicketKey, UserItemType::inapp); }

void UserNickSetting::InitSetting() { gameObject()->SetActive(false); }

void UserNickSetting::OpenNickSetting(ResultCallback result) {
  callback_ = std::move(result);
  LobbySound::Click();
  User* user = User::Instance();
  if (auto* input = userNickInput.get(); input && user) input->set_text(user->userData.name);
  PopupScale::Open(gameObject(), gameObject(), PopupScale::kPanelSeconds, PopupScale::kPanelEase);
  // The two buttons exclude each other. The choice is made here at opening and is not renewed
  // while the dialog stays open.
  const bool hasTicket = Tickets() > 0;
  if (platform::GameObject* free = freeBtnObj.get()) free->SetActive(hasTicket);
  if (platform::GameObject* dia = diaBtnObj.get()) dia->SetActive(!hasTicket);
}

void UserNickSetting::OnClickedClose() {
  LobbySound::Click();
  // The member is emptied before the call, so a callback that opens the editor again can store a
  // new one without losing it.
  if (ResultCallback cb = std::exchange(callback_, {})) cb(CallbackResult::FAIL, {});
  PopupScale::CloseAndHide(gameObject(), gameObject(), PopupScale::kPanelSeconds, PopupScale::kPanelEase);
}

void UserNickSetting::OnClickedComplete() {
  LobbySound::Click();
  if (checking_) return;
  User* user = User::Instance();
  if (!user) return;
  // One ticket is enough whatever the crystal balance. Without a ticket, 99 crystals stop here and
  // 100 go on. Nothing is taken yet; Finish does that.
  if (Tickets() <= 0 && user->userData.crystal < kCrystalPrice) {
    PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("shop_currency_scarcity_title"),
                            LanguageManager::TranslateLanguage("shop_crystal_scarcity_contents"));
    return;
  }
  StartCoroutine(ProcessCheckNick());
}

void UserNickSetting::Warn(const char* contents) {
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_prevent_spam_title"),
                          LanguageManager::TranslateLanguage(contents));
}

platform::Routine UserNickSetting::ProcessCheckNick() {
  User* user = User::Instance();
  NickDB* registry = Registry();
  const platform::ui::InputField* input = userNickInput.get();
  // Leaves before checking_ is set. Each exit after this point has to clear the flag, or
  // OnClickedComplete would ignore later clicks.
  if (!user || !registry || !input) co_return;
  checking_ = true;
  // This form, not the raw text, is compared, searched, reserved and saved.
  const std::string candidate = NameRules::WithoutSpaces(input->text());
  // Shared with the callback and the wait conditions, so an answer that arrives after the routine
  // has gone still writes to live memory.
  auto answer = std::make_shared<Answer>();
  auto keep = [answer](CallbackResult r) {
    answer->result = r;
    answer->done = true;
  };
  if (candidate != user->userData.name) {
    // CheckNick gives null for an accepted name, otherwise the text key that Warn translates. A
    // refused name never reaches the registry.
    if (const char* refused = NameRules::CheckNick(candidate)) {
      Warn(refused);
      checking_ = false;
      co_return;
    }
    DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK, kChecking);
    registry->TrySearchNick(candidate, keep);
    co_await platform::WaitUntil{[answer] { return answer->done; }};
    DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
    if (answer->result == CallbackResult::EXIST) Warn("popup_exist_nick_name_contents");
    // NON_EXIST alone leads on to the write. EXIST has had its popup above; other results end the
    // check without one, and the name stays as it was.
    if (answer->result != CallbackResult::NON_EXIST) {
      checking_ = false;
      co_return;
    }
    *answer = {};
    // The answer was cleared just above. With done still true from the search, the next wait would
    // end at once, before the write had reported.
    DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK, kChecking);
    registry->SaveNick(candidate, keep);
    co_await platform::WaitUntil{[answer] { return answer->done; }};
    DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
    // Another player reserved it between the search and the write.
    if (answer->result == CallbackResult::EXIST) Warn("popup_exist_nick_name_contents");
    if (answer->result != CallbackResult::SUCCESS) {
      checking_ = false;
      co_return;
    }
    // The old name is released after the new one is reserved, so a failed write leaves the
    // player's old reservation in place.
    registry->RemoveNick(user->userData.name);
  }
  Finish(candidate);
  checking_ = false;
}

// Saves the name and pays for it.
void UserNickSetting::Finish(const std::string& candidate) {
  User* user = User::Instance();
  user->userData.name = candidate;
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("name", candidate);
  // A ticket is spent before crystals, in line with the price test: with 2 tickets, 1 is left and
  // the crystals are untouched.
  if (Tickets() > 0) UserItemManager::Instance().SetUserItem(kTicketKey, UserItemType::inapp, Tickets() - 1);
  else user->AddCrystal(-kCrystalPrice);
  // Called after the name and the payment are in the user data, so a listener that refreshes from
  // there sees both.
  if (ResultCallback cb = std::exchange(callback_, {})) cb(CallbackResult::SUCCESS, candidate);
  PopupScale::CloseAndHide(gameObject(), gameObject(), PopupScale::kPanelSeconds, PopupScale::kPanelEase);
}

UserNickSetting* UserNickSetting::Build(platform::GameObject* parent) {
  using K = UiKit;
  platform::ui::Image* window = K::Image("userNickSetting", parent, {{860, 520}, {0, 0}}, UiPalette::kWindow);
  platform::GameObject* go = window->gameObject();
  auto* setting = go->AddComponent<UserNickSetting>();
  K::Text("title", go, {{800, 80}, {0, 190}}, {.size = 44, .color = UiPalette::kInkTitle},
          std::string(LanguageManager::TranslateLanguage("word_change_nick")));
  K::Image("inputBack", go, {{720, 110}, {0, 50}}, UiPalette::kInputField);
  setting->userNickInput = K::Input("userNickInput", go, {{700, 100}, {0, 50}}, {.size = 40});
  // Makes both confirm buttons at the same spot with the same handler. They differ in caption
  // alone, and OpenNickSetting decides which one is visible.
  auto complete = [setting](const char* name, const std::string& caption) {
    platform::ui::Button* b = K::Button(name, setting->gameObject(), {{400, 120}, {0, -140}}, UiPalette::kButtonConfirm,
                                        {.text = caption});
    b->onClick.Add(setting, [setting] { setting->OnClickedComplete(); });
    return b->gameObject();
  };
  setting->freeBtnObj = complete("freeBtnObj", std::string(LanguageManager::TranslateLanguage("word_free")));
  setting->diaBtnObj = complete("diaBtnObj", std::to_string(kCrystalPrice));
  K::Button("btnCloseUserNick", go, {{90, 90}, {370, 200}}, UiPalette::kButtonClose)
      ->onClick.Add(setting, [setting] { setting->OnClickedClose(); });
  go->SetActive(false);
  return setting;
}

}  // namespace brisora
