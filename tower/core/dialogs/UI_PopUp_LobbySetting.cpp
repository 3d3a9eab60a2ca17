/*
 * Builds the settings window and routes its buttons: the switches go through Press to the switches
 * object, the page links call M_GameManager, and the language buttons share one handler that is
 * not told which of them was pressed. Start writes the player's id, while each opening refreshes
 * the switch marks.
 */
#include "tower/core/dialogs/UI_PopUp_LobbySetting.h"

#include "tower/core/config/VarList.h"
#include "tower/core/dialogs/UI_PopUp_Credit.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;

// Both arrays are read with the same index in Build, so their order must match. The names stand in
// their own languages and are not translated.
constexpr const char* kLanguageButtons[] = {"btnKorean", "btnEnglish", "btnJapanese", "btnChinese"};
constexpr const char* kLanguageNames[] = {"한국어", "English", "日本語", "中文"};

// The manager is looked up at the press, not when the window is built; without one the press does
// nothing.
void Link(platform::GameObject* window, const char* name, const char* key, float x, float y,
          void (M_GameManager::*open)()) {
  Kit::ActionButton(name, window, {{190, 100}, {x, y}}, key, Kit::kHeader)->onClick.Add([open] {
    if (M_GameManager* game = M_GameManager::Instance()) (game->*open)();
  });
}

}  // namespace

UI_PopUp_LobbySetting* UI_PopUp_LobbySetting::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_LobbySetting>(canvas, kId, {900, 1080}, "tower_setting_title", &window);
  self->switches.Build(window, 340, self, &UI_PopUp_LobbySetting::Press);
  // The buttons stand 200 apart from x = -300 to 300, so i = 2 gives 100, in line with the page
  // links below.
  for (int i = 0; i < 4; ++i)
    K::Button(kLanguageButtons[i], window, {{190, 100}, {-300 + i * 200.0f, -50}}, Kit::kRowGray,
              {.text = kLanguageNames[i], .look = {.size = 34}})
        ->onClick.Add([w = platform::Weak(self)] {
          if (auto* p = w.get()) p->ClickChangeLanguage();
        });
  Kit::Bind(Kit::ActionButton("btnCredit", window, {{400, 110}, {0, -180}}, "tower_credit_title"), self,
            &UI_PopUp_LobbySetting::ClickCredit);
  Link(window, "btnYoutube", "tower_link_video", -300, -310, &M_GameManager::ClickYoutube);
  Link(window, "btnFacebook", "tower_link_social", -100, -310, &M_GameManager::ClickFacebook);
  Link(window, "btnInstagram", "tower_link_photo", 100, -310, &M_GameManager::ClickInstagram);
  Link(window, "btnPrivacyPolicy", "tower_link_privacy", 300, -310, &M_GameManager::ClickPrivacyPolicy);
  self->uidText = K::Text("uidText", window, {{820, 70}, {0, -430}}, {.size = 30, .shrinkTo = 18}, "");
  return self;
}

void UI_PopUp_LobbySetting::Start() {
  if (platform::ui::Label* uid = uidText.get()) uid->set_text("UID : " + VarList::GetUid());
  UI_PopUp::Start();
}

// Receives the switch number: 0 is music, 1 effects and 2 the colour-blind display. Another number
// would only make the click sound.
void UI_PopUp_LobbySetting::Press(int which) {
  Kit::Sfx(SFX::ButtonClick);
  if (which == 0) switches.OnOffBgm();
  if (which == 1) switches.OnOffSfx();
  if (which == 2) switches.OnOffColorBlindMode();
}

void UI_PopUp_LobbySetting::OpenPopUp(const SendData& sendData) {
  UI_PopUp::OpenPopUp(sendData);
  switches.ShowMarks();
}

void UI_PopUp_LobbySetting::ClickChangeLanguage() {
  // The flag is not cleared again, so after one press all four language buttons are dead for the
  // life of this dialog.
  if (reloading_) return;
  reloading_ = true;
  if (reloadLobby)
    reloadLobby();
  else if (M_GameManager* game = M_GameManager::Instance())
    game->ChangeScene(M_GameManager::kTowerLobbyScene);
}

void UI_PopUp_LobbySetting::ClickCredit() {
  Kit::Sfx(SFX::ButtonClick);
  Kit::Open(UI_PopUp_Credit::kId);
}

}  // namespace brisora
