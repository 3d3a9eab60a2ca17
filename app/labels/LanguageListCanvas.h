#pragma once
// Builders for the settings screen's language list and current-language label.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/base/LanguageType.h"
#include "platform/render/Sprite.h"

namespace platform {
class GameObject;
}

namespace brisora {

class LanguageOptionPanel;
class LanguagePanel;

using LanguageRow = std::pair<LanguageType, std::string>;
// The ten languages, each under its own name.
std::vector<LanguageRow> DefaultLanguageRows();

// "languageOptionPanel": a column of rows named after each language's column ("korean", ...),
// each with a button, a background and a label "Text". Call InitPanel() when the settings screen
// is created (it hides the list).
LanguageOptionPanel* BuildLanguageOptionPanel(platform::GameObject* parent,
                                              std::array<std::shared_ptr<platform::render::Sprite>, 2> bgSprites,
                                              const std::vector<LanguageRow>& rows = DefaultLanguageRows());
// "languagePanel" with its label "languageText".
LanguagePanel* BuildLanguagePanel(platform::GameObject* parent);

}  // namespace brisora
