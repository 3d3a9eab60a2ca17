/*
 * Builds the three setting rows and keeps their on and off marks in step with the stored state. A
 * row number from 0 to 2 ties everything together: it selects the name, the text key and the pair
 * of marks, and it is what the owner's press handler receives. Row only creates the marks, so
 * ShowMarks has to run before the dialog shows the right ones; afterwards each OnOff method
 * updates its own pair.
 */
#include "tower/core/dialogs/UI_SettingSwitches.h"

#include "app/base/LanguageManager.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;

// Both tables are indexed by row number (0 music, 1 effects, 2 colour-blind), as is the marks
// table in Row. A new or moved switch must change in all three, and in the loop count of Build.
constexpr const char* kNames[] = {"btnBgm", "btnSfx", "btnColorBlind"};
constexpr const char* kKeys[] = {"tower_setting_bgm", "tower_setting_sfx", "tower_setting_color_blind"};
constexpr platform::Color kOn{0.45f, 0.78f, 0.45f}, kOff{0.75f, 0.75f, 0.77f};

// Without a data manager the mode counts as off.
bool ColorBlindOn() {
  M_DataManager* data = M_DataManager::Instance();
  return data && data->IsOnColorBlindMode();
}

// Both marks of a button fill the same area, inset by 6, so they would cover each other if Show
// did not hide one.
platform::GameObject* Mark(platform::GameObject* button, const std::string& name, platform::Color color,
                           const char* textKey) {
  platform::GameObject* mark = K::Picture(name, button, K::Box::Fill({6, 6}), color)->gameObject();
  K::Text(name + "Text", mark, K::Box::Fill(), {.size = 36}, LanguageManager::TranslateLanguage(textKey));
  return mark;
}

}  // namespace

platform::ui::Button* UI_SettingSwitches::Row(platform::GameObject* window, float y, int which) {
  K::Text(std::string(kNames[which]) + "Label", window, {{420, 100}, {-170, y}},
          {.size = 40, .align = platform::ui::TextAnchor::MiddleLeft}, LanguageManager::TranslateLanguage(kKeys[which]));
  platform::ui::Button* button = K::Button(kNames[which], window, {{240, 100}, {230, y}}, Kit::kRowGray);
  platform::GameObject* on = Mark(button->gameObject(), "on", kOn, "tower_on");
  platform::GameObject* off = Mark(button->gameObject(), "off", kOff, "tower_off");
  // The table holds pointers to the members, so the two assignments below store into this struct:
  // which = 1 fills sfxOnObject and sfxOffObject.
  platform::Weak<platform::GameObject>* marks[3][2] = {{&bgmOnObject, &bgmOffObject},
                                                       {&sfxOnObject, &sfxOffObject},
                                                       {&colorBlindModeOnObject, &colorBlindModeOffObject}};
  *marks[which][0] = on;
  *marks[which][1] = off;
  return button;
}

// A mark that was never built or is already destroyed is skipped, so this may be called before
// Row.
void UI_SettingSwitches::Show(const platform::Weak<platform::GameObject>& on,
                              const platform::Weak<platform::GameObject>& off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

void UI_SettingSwitches::ShowMarks() {
  Show(bgmOnObject, bgmOffObject, M_SoundManager::IsOnBGM());
  Show(sfxOnObject, sfxOffObject, M_SoundManager::IsOnSFX());
  Show(colorBlindModeOnObject, colorBlindModeOffObject, ColorBlindOn());
}

void UI_SettingSwitches::OnOffBgm() {
  // Read before the volume changes, since the new volume and the new mark are both the opposite of
  // this state.
  const bool wasOn = M_SoundManager::IsOnBGM();
  // Switching on restores the configured music volume, not the one that was in use before.
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->ChangeBGMVolume(wasOn ? 0 : VarList::bgmVolume);
  Show(bgmOnObject, bgmOffObject, !wasOn);
}

void UI_SettingSwitches::OnOffSfx() {
  const bool wasOn = M_SoundManager::IsOnSFX();
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->ChangeSFXVolume(wasOn ? 0 : 1);
  Show(sfxOnObject, sfxOffObject, !wasOn);
}

bool UI_SettingSwitches::OnOffColorBlindMode() {
  if (M_DataManager* data = M_DataManager::Instance()) data->SetIsOnColorBlindMode(!data->IsOnColorBlindMode());
  // Reads the setting back instead of assuming the flip, so the mark and the returned value agree
  // with what the data manager holds.
  const bool on = ColorBlindOn();
  Show(colorBlindModeOnObject, colorBlindModeOffObject, on);
  return on;
}

}  // namespace brisora
