/*
 * Binds a row to its button, finds its image, label and owning panel, and passes a tap on through
 * the panel's callback.
 */
#include "app/labels/LanguageOption.h"

#include "app/labels/LanguageOptionPanel.h"
#include "platform/ui/Button.h"

namespace brisora {

void LanguageOption::InitOption() {
  // A repeated InitOption must not add a second handler, or one tap would be reported twice; the
  // lookups below still run again.
  if (!bound_) {
    if (auto* button = GetComponent<platform::ui::Button>()) {
      platform::Weak<LanguageOption> self(this);
      button->onClick.Add(self, [self] {
        if (self) self->OnClickedLanguage();
      });
    }
    bound_ = true;
  }
  bgImg = GetComponent<platform::ui::Image>();
  text = gameObject()->GetComponentInChildren<platform::ui::Label>(true);
  panel_ = gameObject()->GetComponentInParent<LanguageOptionPanel>();
}

void LanguageOption::OnClickedLanguage() {
  LanguageOptionPanel* panel = panel_.get();
  if (!panel || !panel->onSetLanguage) return;
  panel->onSetLanguage(type, text ? text->text() : std::string());
}

}  // namespace brisora
