#pragma once
// The settings screen's label of the current language.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class LanguagePanel : public platform::Behaviour<LanguagePanel> {
 public:
  // The settings panel that owns this label.
  platform::Weak<platform::GameObject> settingPanel;
  platform::Weak<platform::ui::Label> languageText;

  void InitLanguagePanel(platform::GameObject* _sPanel) { settingPanel = _sPanel; }
  void SetLanguage(const std::string& _l) {
    if (languageText) languageText->set_text(_l);
  }
};

}  // namespace brisora
