/*
 * Lets the player place a piece of the tutorial kind, guided by two inventory counts: the label
 * shows the pieces owned, while the unplaced count decides whether the picture works. Init sets up
 * the view on each showing. ClickThumbnail reads the unplaced count afresh and asks the lobby for
 * the piece; only if that succeeds do the bus and onCreated hear of it.
 */
#include "tower/building/tutorial/UI_TutorialCreateItemPanel.h"

#include <string>

#include "platform/core/App.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/store/UI_StoreItemElement.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

namespace {

constexpr platform::Color kNone{0.7f, 0.7f, 0.7f, 0.5f};

}  // namespace

int UI_TutorialCreateItemPanel::Unplaced() {
  const M_DataManager* data = M_DataManager::Instance();
  if (!data) return 0;
  // A kind with no entry in the map counts as zero unplaced pieces.
  const auto& unplaced = data->dbUser.inventory.availableItemCount;
  const auto it = unplaced.find(VarList::tutorialBuyItemId);
  return it == unplaced.end() ? 0 : it->second;
}

void UI_TutorialCreateItemPanel::Init() {
  const M_DataManager* data = M_DataManager::Instance();
  const int owned = data ? data->dbUser.inventory.Owned(VarList::tutorialBuyItemId) : 0;
  // With two pieces owned and both placed, the label reads 2, the picture is greyed and the next
  // button shows.
  const bool placeable = Unplaced() > 0;
  if (platform::ui::Image* thumb = itemThumbnail.get())
    thumb->set_color(placeable ? UI_StoreItemElement::ThumbnailColor(VarList::tutorialBuyItemId) : kNone);
  if (platform::ui::Label* count = itemCountText.get()) count->set_text(std::to_string(owned));
  if (platform::GameObject* next = nextButton.get()) next->SetActive(!placeable);
}

void UI_TutorialCreateItemPanel::ClickThumbnail() {
  if (Unplaced() < 1) return;
  auto* lobby = platform::App::Current().FindObjectOfType<TowerLobby>();
  if (!lobby || !lobby->ItemCreate(VarList::tutorialBuyItemId)) return;
  if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(EVENT_TYPE::CREATE_ITEM_IN_ROOM, this, VarList::tutorialBuyItemId);
  if (onCreated) onCreated();
}

}  // namespace brisora
