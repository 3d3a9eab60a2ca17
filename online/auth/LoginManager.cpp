/*
 * Runs the login buttons and the two sign-in paths behind them, and makes random strings and their
 * SHA-256 digests. The Google path has two stages, first the provider and then BackendAuthManager,
 * and isLogined is set only when both succeed. A failure in either ends in LoginFailed, which puts
 * the screen back for another try. The blocking panel stays up across both stages.
 */
#include "online/auth/LoginManager.h"

#include <openssl/sha.h>
#include <sys/random.h>

#include "app/base/LanguageManager.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"
#include "online/auth/BackendAuthManager.h"
#include "online/auth/LoginProvider.h"
#include "records/online/OnlineSounds.h"
#include "platform/core/Owner.h"
#include "platform/ui/Label.h"

namespace brisora {

BackendAuthManager* LoginManager::Auth() { return BackendAuthManager::Current(); }

void LoginManager::ShowButtons(bool google, bool apple, bool anony) {
  if (btnGoogle) btnGoogle->SetActive(google);
  if (btnApple) btnApple->SetActive(apple);
  if (btnAnony) btnAnony->SetActive(anony);
}

void LoginManager::Start() {
  ShowButtons(true, false, true);
  const bool korean = LanguageManager::Language() == LanguageType::korean;
  googleArtIndex = korean ? 1 : 0;
  txtAnonyText = korean ? kCaptionKorean : kCaptionOther;
  platform::GameObject* caption = txtAnony.get();
  // The caption object and its label may each be absent; txtAnonyText holds the text either way.
  if (auto* label = caption ? caption->GetComponent<platform::ui::Label>() : nullptr) label->set_text(txtAnonyText);
}

bool LoginManager::TryToLoginState() {
  LoginProvider::InitLoginProvider();
  BackendAuthManager* auth = Auth();
  // A missing auth manager is treated like a missing session: the buttons come back and the caller
  // gets false.
  if (!auth || !auth->CheckLoginState()) {
    ShowButtons(true, false, true);
    return false;
  }
  ShowButtons(false, false, false);
  auth->LoginedLogin();
  return true;
}

void LoginManager::OnClickedLoginAnony() {
  if (isTryingToLogin) return;
  ShowButtons(false, false, false);
  OnlineSounds::Click();
  // Shared with Login, so once the guest path has begun a press on the Google button is ignored
  // too.
  isTryingToLogin = true;
  if (BackendAuthManager* auth = Auth()) auth->LoginedAnonymous();
  isLogined = true;
}

void LoginManager::Login() {
  if (isTryingToLogin) return;
  DataProcessingPanelManager::CallDataProcessing(DataProcessingPanelType::BLOCK,
                                                 LanguageManager::TranslateLanguage("message_try_to_log_in"));
  ShowButtons(false, false, false);
  isTryingToLogin = true;
  GoogleLogin();
}

void LoginManager::GoogleLogin() {
  LoginProvider::LoginGoogle(platform::Owned(this, [this](CallbackResult r) {
    // Fetched when the provider answers, not when the button is pressed, as the manager may have
    // gone in between; that counts as a failure.
    BackendAuthManager* auth = Auth();
    if (r != CallbackResult::SUCCESS || !auth) return LoginFailed();
    auth->GoogleLogined(platform::Owned(this, [this](CallbackResult signedIn) {
      if (signedIn != CallbackResult::SUCCESS) return LoginFailed();
      DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
      isLogined = true;
    }));
  }));
}

// Undoes what Login set up: the panel, the hidden buttons and the flag. Without clearing the flag,
// the buttons would show again but ignore every press.
void LoginManager::LoginFailed() {
  DataProcessingPanelManager::DoneProcessingData(DataProcessingPanelType::BLOCK);
  ShowButtons(true, false, true);
  isTryingToLogin = false;
  PopUpManager::ShowPopUp(PopUpType::WORNING, LanguageManager::TranslateLanguage("popup_sign_in_failed_title"),
                          LanguageManager::TranslateLanguage("popup_sign_in_failed_contents"));
}

// Draws 16 random bytes at a time and keeps those below 64, each picking one of the 64 characters:
// 10 gives 'A', while 200 is dropped. About a quarter pass, so a length of 32 takes around eight
// draws. A length of zero or less gives an empty string.
std::string LoginManager::GenerateRandomString(int length) {
  static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  std::string out;
  while (static_cast<int>(out.size()) < length) {
    unsigned char bytes[16];
    size_t got = 0;
    while (got < sizeof bytes) {
      // getrandom may fill only part of the buffer, or return -1 when interrupted; only positive
      // counts move `got` on, so no byte is used unfilled.
      const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
      if (n > 0) got += static_cast<size_t>(n);
    }
    // The length is tested for each byte too, because one draw can hold more usable bytes than are
    // still needed.
    for (unsigned char b : bytes)
      if (b < 64 && static_cast<int>(out.size()) < length) out += kAlphabet[b];
  }
  return out;
}

// Gives the digest as 64 lowercase hex digits, whatever the length of `raw`.
std::string LoginManager::GenerateSHA256NonceFromRawNonce(const std::string& raw) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(raw.data()), raw.size(), digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * SHA256_DIGEST_LENGTH);
  for (unsigned char b : digest) {
    // High half first: the byte 167 is 10 and 7, written "a7". Small bytes keep their leading
    // zero.
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

}  // namespace brisora
