#pragma once
// Data source of the list test: 100 cells of size 100, captioned "testPanel <index>".

#ifdef BRISORA_DEVELOPER

#include "game/devtools/TestPanel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/IListViewDataSource.h"
#include "platform/ui/RecyclingListView.h"

namespace brisora {

class ScrollTest : public platform::Behaviour<ScrollTest>, public platform::ui::IListViewDataSource {
 public:
  platform::Weak<platform::ui::RecyclingListView> _scroller;
  platform::Weak<TestPanel> _testPanel;

  void Start() override;
  int GetNumberOfCells(platform::ui::RecyclingListView& scroller) override { return 100; }
  float GetCellViewSize(platform::ui::RecyclingListView& scroller, int dataIndex) override { return 100; }
  platform::ui::ListCellView* GetCellView(platform::ui::RecyclingListView& scroller, int dataIndex,
                                          int cellIndex) override;
};

// A "ScrollTest" list filling `canvas`, with its hidden "TestPanel" cell template.
platform::GameObject* BuildScrollTest(platform::GameObject* canvas);

}  // namespace brisora

#endif
