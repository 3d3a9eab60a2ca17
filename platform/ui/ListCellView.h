#pragma once
// Base of the cells a RecyclingListView shows and reuses. A cell template is an object holding
// a component derived from this; the list copies it when it has no spare cell of that kind.

#include <string>

#include "platform/core/Component.h"

namespace platform::ui {

class ListCellView : public Component {
 public:
  // Cells of the same identifier are reused for each other ("" = the template object's name).
  std::string cellIdentifier;
  int dataIndex = -1;
  int cellIndex = -1;
  bool active = false;
  // Called by RefreshActiveCellViews.
  virtual void RefreshCellView() {}
};

}  // namespace platform::ui
