/*
 * Collects the rows below the panel, marks the current language's row whenever the list opens, and
 * finds a row's label by its language. InitPanel must run first, since both the marking and the
 * lookup walk the list it fills.
 */
#include "app/labels/LanguageOptionPanel.h"

#include "app/base/LanguageManager.h"
#include "app/sound/SoundManager.h"

namespace brisora {

namespace {

void PlayClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
}

}  // namespace

void LanguageOptionPanel::InitPanel() {
  rectTr = GetComponent<platform::ui::RectTransform>();
  gameObject()->SetActive(false);
  // Emptied first so that a second InitPanel does not list rows twice.
  languageOptions.clear();
  for (LanguageOption* row : gameObject()->GetComponentsInChildren<LanguageOption>(true)) {
    languageOptions.emplace_back(row);
    row->InitOption();
  }
}

void LanguageOptionPanel::ActivePanel(bool _b) {
  gameObject()->SetActive(_b);
  // Hiding needs no repaint, because sprites are chosen afresh at each opening.
  if (!_b) return;
  const LanguageType current = LanguageManager::Language();
  for (const auto& row : languageOptions)
    if (row && row->bgImg) row->bgImg->set_sprite(bgSprites[row->type == current ? 0 : 1]);
}

void LanguageOptionPanel::OnClickedClosePanel() {
  PlayClickSound();
  ActivePanel(false);
}

std::string LanguageOptionPanel::GetLanguageText(LanguageType _type) const {
  for (const auto& row : languageOptions)
    if (row && row->type == _type) return row->text ? row->text->text() : std::string();
  return "english";
}

}  // namespace brisora
