/*
 * Writes a caption into a list cell's label and remaps that label reference for cloned cells.
 */
#include "game/devtools/TestPanel.h"

#ifdef BRISORA_DEVELOPER

namespace brisora {

void TestPanel::InitTestPanel(const std::string& i) {
  if (auto* label = _text.get()) label->set_text(i);
}

void TestPanel::RemapReferences(const platform::CloneMap& map) { _text = map.Map(_text.get()); }

}  // namespace brisora

#endif
