/*
 * Builds a list with a cell template and fills it with numbered cells. Start registers this object
 * as the data source and then reloads, after which the list can ask GetCellView for its cells.
 */
#include "game/devtools/ScrollTest.h"

#ifdef BRISORA_DEVELOPER

#include <string>

#include "app/widgets/UiKit.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace ui = platform::ui;

void ScrollTest::Start() {
  if (!_scroller) return;
  _scroller->set_dataSource(this);
  _scroller->ReloadData(0);
}

ui::ListCellView* ScrollTest::GetCellView(ui::RecyclingListView& scroller, int dataIndex, int cellIndex) {
  auto* cell = static_cast<TestPanel*>(scroller.GetCellView(_testPanel.get()));
  if (!cell) return nullptr;
  // Caption and name are set on every call, since a recycled cell may still carry another index.
  // The name is moved away last, after the caption has used it.
  std::string name = "testPanel " + std::to_string(dataIndex);
  cell->InitTestPanel(name);
  cell->gameObject()->set_name(std::move(name));
  return cell;
}

platform::GameObject* BuildScrollTest(platform::GameObject* canvas) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  auto* root = UiKit::Panel("ScrollTest", canvas, UiPalette::kBackgroundTool)->gameObject();
  auto* list = root->AddComponent<ui::RecyclingListView>();

  auto* cellGo = UiKit::Image("TestPanel", root, {{1000, 90}}, UiPalette::kCellTool)->gameObject();
  auto* caption = UiKit::Text("_text", cellGo, UiKit::Box::Fill(), {.size = 44, .color = UiPalette::kInkTool});
  auto* cell = cellGo->AddComponent<TestPanel>();
  cell->_text = caption;
  // The template itself stays hidden; it only serves GetCellView as the pattern for cells.
  cellGo->SetActive(false);

  auto* source = root->AddComponent<ScrollTest>();
  source->_scroller = list;
  source->_testPanel = cell;
  app.EndBuild();
  return root;
}

}  // namespace brisora

#endif
