/*
 * Keeps the entries of a drop-down list, marks the chosen one and runs its callback; choosing and
 * the arrow both end in ControlActiveSelectionPanel, so isSelectionOpen and the visible list
 * change together.
 */
#include "tower/building/edit/UI_FilterSelection.h"

namespace brisora {

UI_FilterSelection::SelectionElement& UI_FilterSelection::AddElement(std::string caption, platform::GameObject* checkObject) {
  // Each entry has its own heap block, so the returned reference stays valid when later entries
  // make the vector grow.
  auto& e = *selectionElements.emplace_back(std::make_unique<SelectionElement>());
  e.selectionString = std::move(caption);
  e.checkObject = checkObject;
  return e;
}

void UI_FilterSelection::Select(int selectionIndex) {
  if (selectionIndex < 0 || selectionIndex >= static_cast<int>(selectionElements.size())) return;
  nowSelectionIndex = selectionIndex;
  for (int i = 0; i < static_cast<int>(selectionElements.size()); ++i)
    if (platform::GameObject* tick = selectionElements[i]->checkObject.get()) tick->SetActive(i == selectionIndex);
  SelectionElement& chosen = *selectionElements[selectionIndex];
  if (auto* caption = nowSelectionText.get()) caption->set_text(chosen.selectionString);
  // Runs after the index, ticks and caption are set, but while isSelectionOpen still has its old
  // value.
  chosen.callback.Invoke();
  isSelectionOpen = false;
  ControlActiveSelectionPanel(false);
}

void UI_FilterSelection::ClickSelectionArrow() {
  isSelectionOpen = !isSelectionOpen;
  ControlActiveSelectionPanel(isSelectionOpen);
}

void UI_FilterSelection::ControlActiveSelectionPanel(bool isActive) {
  if (platform::GameObject* list = selectionListPanel.get()) list->SetActive(isActive);
}

}  // namespace brisora
