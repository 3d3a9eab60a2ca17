#pragma once
// A drop-down filter: an arrow button opens and closes the list of entries (at once, so a tap
// lands where the entry is shown); choosing one ticks it, shows its caption on the button, raises
// its callback and closes the list.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class UI_FilterSelection : public platform::Behaviour<UI_FilterSelection> {
 public:
  struct SelectionElement {
    std::string selectionString;
    platform::Weak<platform::GameObject> checkObject;
    platform::Event<> callback;
  };
  UI_FilterSelection() = default;
  // A copy starts without entries (their callbacks belong to the scene).
  UI_FilterSelection(const UI_FilterSelection& o) : platform::Behaviour<UI_FilterSelection>(o) {}
  UI_FilterSelection& operator=(const UI_FilterSelection&) = delete;

  std::vector<std::unique_ptr<SelectionElement>> selectionElements;
  platform::Weak<platform::ui::Label> nowSelectionText;
  platform::Weak<platform::GameObject> selectionListPanel;
  int nowSelectionIndex = 0;
  bool isSelectionOpen = false;

  SelectionElement& AddElement(std::string caption, platform::GameObject* checkObject);
  // An index outside the entries chooses nothing.
  void Select(int selectionIndex);
  void ClickSelectionArrow();
  void ControlActiveSelectionPanel(bool isActive);
};

}  // namespace brisora
