/*
 * Fills a recycling list with numbered panels to try out scrolling. BuildScrollTest makes the
 * list, a hidden template cell and the data source; Start then connects the source to the list,
 * which asks GetCellView for its cells.
 */
#include "app/devtools/ScrollTest.h"

#ifdef BRISORA_DEVELOPER

#include <string>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

namespace ui = platform::ui;

void ScrollTest::Start() {
  if (!_scroller) return;
  _scroller->set_dataSource(this);
  _scroller->ReloadData(0);
}

ui::ListCellView* ScrollTest::GetCellView(ui::RecyclingListView& scroller, int dataIndex, int cellIndex) {
  // The cast holds only because the prototype passed in is a TestPanel; a template of another type
  // would make it invalid.
  auto* cell = static_cast<TestPanel*>(scroller.GetCellView(_testPanel.get()));
  if (!cell) return nullptr;
  std::string name = "testPanel " + std::to_string(dataIndex);
  cell->InitTestPanel(name);
  // The name is moved away here, so the caption must be set before this line.
  cell->gameObject()->set_name(std::move(name));
  return cell;
}

platform::GameObject* BuildScrollTest(platform::GameObject* canvas) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  auto* root = platform::GameObject::Create("ScrollTest", canvas);
  root->AddComponent<ui::RectTransform>()->Stretch();
  root->AddComponent<ui::Image>()->set_color(platform::Color(0.15f, 0.15f, 0.2f, 1));
  auto* list = root->AddComponent<ui::RecyclingListView>();

  auto* cellGo = platform::GameObject::Create("TestPanel", root);
  auto* cellRt = cellGo->AddComponent<ui::RectTransform>();
  cellRt->set_sizeDelta({1000, 90});
  cellGo->AddComponent<ui::Image>()->set_color(platform::Color(0.9f, 0.9f, 0.95f, 1));
  auto* captionGo = platform::GameObject::Create("_text", cellGo);
  captionGo->AddComponent<ui::RectTransform>()->Stretch();
  auto* caption = captionGo->AddComponent<ui::Label>();
  caption->set_fontSize(44);
  caption->set_alignment(ui::TextAnchor::MiddleCenter);
  caption->set_color(platform::Color(0.1f, 0.1f, 0.1f, 1));
  caption->set_raycastTarget(false);
  auto* cell = cellGo->AddComponent<TestPanel>();
  cell->_text = caption;
  // The template sits under the visible root, so left active it would show as an extra panel.
  cellGo->SetActive(false);

  auto* source = root->AddComponent<ScrollTest>();
  // Start gives up without a _scroller, so these references must be in place before it runs.
  source->_scroller = list;
  source->_testPanel = cell;
  app.EndBuild();
  return root;
}

}  // namespace brisora

#endif
