/*
 * Fills the grid from the manager's item list and relays choices back to it. Each cell receives
 * this panel when built, while playing an emoticon stays with the manager.
 */
#include "world/chat/EmoticonPanel.h"

#include "platform/core/GameObject.h"
#include "world/chat/EmoticonItemPanel.h"
#include "world/chat/EmoticonManager.h"

namespace brisora {

void EmoticonPanel::InitEmoticonPanel() {
  ActivePanel(false);
  EmoticonManager* manager = emoticonManager.get();
  platform::GameObject* grid = gridTr.get();
  // A filled list means the cells were built before, so a repeated call just hides the panel and
  // adds no duplicates.
  if (!manager || !grid || !_itemPanelList.empty()) return;
  const int hearts = manager->SelectedAvatarHearts();
  for (const EmoticonItemData& item : manager->emoticonItemDataList) {
    EmoticonItemPanel* cell = EmoticonItemPanel::Build(grid, "Emoticon_" + item.AnimTrigger);
    cell->InitEmoticonItemPanel(this);
    cell->UpdateEmoticonItem(item, hearts);
    _itemPanelList.emplace_back(cell);
  }
}

void EmoticonPanel::PlayEmoticon(const EmoticonItemData& item) {
  if (EmoticonManager* m = emoticonManager.get()) m->PlayEmoticon(&item);
}

void EmoticonPanel::OnClickedCloseEmoticonPanel() {
  if (EmoticonManager* m = emoticonManager.get()) m->CloseEmotionPanel();
  ActivePanel(false);
}

}  // namespace brisora
