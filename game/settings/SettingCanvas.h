#pragma once
// Builders of the settings screen. Objects are named after the fields that refer to them
// ("settingPanel", "txtUserId", "joinPlayServerBtn", "languageOptionPanel", "creditPanel", ...);
// the panel's buttons are "btnUserId", "btnBGM", "btnEffect", "btnLanguage", "btnCredit",
// "btnClose", and the credits' close button "btnCloseCredit".

namespace platform {
class GameObject;
}

namespace brisora {

class SettingManager;

// "SettingCanvas" (a canvas above the scene's own) holding the manager, the hidden settings panel,
// the language list and the hidden credits panel.
SettingManager* BuildSettingPanel(platform::GameObject* parent);
// "settingButton": the button that opens the panel.
platform::GameObject* BuildSettingButton(platform::GameObject* parent);

}  // namespace brisora
