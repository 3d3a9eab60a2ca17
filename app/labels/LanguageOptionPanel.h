#pragma once
// The list of the ten languages on the settings screen. The settings screen connects
// `onSetLanguage` to its own language setter, which closes the list, changes the language and
// shows the row's text in the current-language label.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/LanguageType.h"
#include "app/labels/LanguageOption.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class LanguageOptionPanel : public platform::Behaviour<LanguageOptionPanel> {
 public:
  platform::Weak<platform::ui::RectTransform> rectTr;
  std::vector<platform::Weak<LanguageOption>> languageOptions;
  // 0: the current language's row, 1: every other row (set on the screen).
  std::array<std::shared_ptr<platform::render::Sprite>, 2> bgSprites;
  // What a chosen row calls: the settings screen's language setter.
  std::function<void(LanguageType, const std::string&)> onSetLanguage;

  void InitPanel();
  void OpenOptionPanel() { ActivePanel(true); }
  void ActivePanel(bool _b);
  void OnClickedClosePanel();
  // The label of the first row of `_type`; "english" when there is none.
  std::string GetLanguageText(LanguageType _type) const;
};

}  // namespace brisora
