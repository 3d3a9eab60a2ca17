#pragma once
// The title's sign-in buttons: guest and games service (the Game Center button stays hidden), the
// guest caption by language, and the sign-in state the title's start-up routine asks for. The
// buttons are the scene objects named after the fields; their taps call OnClickedLoginAnony and
// Login. The games-service path keeps its panel up until the backend has adopted the user; when
// any step fails it ends the panel, shows the buttons again and warns.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class BackendAuthManager;

class LoginManager : public platform::Behaviour<LoginManager> {
 public:
  static constexpr const char* kCaptionKorean = "익명으로 로그인";
  static constexpr const char* kCaptionOther = "Sign In Anonymously";

  platform::Weak<platform::GameObject> btnGoogle, btnApple, btnAnony, txtAnony;
  std::string txtAnonyText;  // the caption shown on txtAnony
  int googleArtIndex = 0;    // entry of googleForLanguage / appleForLanguage in use
  bool isTryingToLogin = false;
  bool isLogined = false;
  bool ischecker = false;

  void Start() override;
  bool TryToLoginState();
  bool CheckLoginState() const { return isLogined; }
  void Login();
  void GoogleLogin();
  void LoginFailed();
  void OnClickedLoginAnony();

  // Nonce makers for a sign-in with a raw nonce: `length` characters of a 64-letter alphabet drawn
  // from the system's cryptographic random source, and the lower-case hex SHA-256 of a raw nonce.
  static std::string GenerateRandomString(int length);
  static std::string GenerateSHA256NonceFromRawNonce(const std::string& raw);

 private:
  static BackendAuthManager* Auth();
  void ShowButtons(bool google, bool apple, bool anony);
};

}  // namespace brisora
