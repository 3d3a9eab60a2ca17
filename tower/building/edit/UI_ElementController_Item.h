#pragma once
// The furniture list: a horizontal recycling list of the owned pieces placed in no room, one row
// per kind with its count, under the kind and brand filters. Opened on the inventory's unplaced
// counts; while open, a piece placed (CREATE_ITEM_IN_ROOM), given back (REMOVE_ITEM_IN_ROOM) or
// bought (BUY_FURNITURE) changes the working counts and the rows at once. Closing a completed
// edit writes the counts back to the inventory; a discarded edit leaves it as it was. Pieces
// still disappearing when the list closes are counted into the inventory when they have gone
// (a completed edit) or not at all (a discarded one).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "tower/building/edit/FurnitureRowSource.h"
#include "tower/building/edit/FurnitureStock.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

class UI_ElementController_Item : public platform::Behaviour<UI_ElementController_Item> {
 public:
  FurnitureStock stock;
  // The view, the row template, how rows look and what a tap makes.
  FurnitureRowSource rows;
  FurnitureStock::Kinds kinds;

  void Open(const std::map<int, int>& available);
  // `written` receives the working counts of a completed edit (`keep`); `removing` pieces are
  // still on their way out of the room.
  void Close(bool keep, int removing, const std::function<void(const std::map<int, int>&)>& written);
  bool isOpen() const { return open_; }
  void UpdateList(bool isEnableUpdate = true);
  void SetSearchType(SearchType_SetType type);
  void SetBrandSearchType(BrandType brand);
  // Given back after the list closed (the inventory's count grows by one).
  std::function<void(int itemId)> lateReturn;

  void Start() override;
  void OnDestroy() override;
  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);

 private:
  void Refilter();  // rows under new filters, shown from the start
  void BindView();

  std::vector<const C_ItemStaticInfo*> shown_;  // the rows the view was last loaded with
  bool open_ = false, listening_ = false;
  int late_ = 0;
  bool lateKept_ = false;
};

}  // namespace brisora
