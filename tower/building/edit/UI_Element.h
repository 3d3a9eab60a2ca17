#pragma once
// Base of the furniture lists' rows: a cell of the recycling list view that is given a kind (and
// a count), drawn when it comes into view and cleared when it leaves it.

#include "platform/ui/ListCellView.h"
#include "tower/core/records/C_ItemStaticInfo.h"

namespace brisora {

class UI_Element : public platform::ui::ListCellView {
 public:
  virtual void UpdateData(bool isAddictionalData) {}
  virtual void SetData(const C_ItemStaticInfo* data) {}
  virtual void SetData(const C_ItemStaticInfo* data, int additionalData) {}
  virtual void HideInCamera() {}
};

}  // namespace brisora
