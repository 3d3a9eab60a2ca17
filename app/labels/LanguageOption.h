#pragma once
// One row of the language list: its language, its label (the language's own name) and its
// background. Tapping it hands the row's language and label text to the list's owner.

#include "app/base/LanguageType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class LanguageOptionPanel;

class LanguageOption : public platform::Behaviour<LanguageOption> {
 public:
  LanguageType type = LanguageType::english;  // set on the screen
  platform::Weak<platform::ui::Label> text;
  platform::Weak<platform::ui::Image> bgImg;

  void InitOption();
  void OnClickedLanguage();

 private:
  platform::Weak<LanguageOptionPanel> panel_;
  bool bound_ = false;
};

}  // namespace brisora
