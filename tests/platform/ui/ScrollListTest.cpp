/*
 * Covers scrolling in two forms: a ScrollRect moving one tall content rect, and a recycling list
 * that keeps cells just for the visible part of its data. The list asks its data source for the
 * number of cells, their sizes and a filled cell per index, and the source takes that cell back
 * from the list, which may reuse an old one. The tests set positions directly and compare the
 * results with hand-worked offsets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UiTestKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollRect.h"

namespace platform::ui {
namespace {

TEST(ScrollRectTest, NormalizedPositionMovesTheContent) {
  UiTestKit kit;
  GameObject* view = kit.Make("view", {500, 400}, {0, 0});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->set_horizontal(false);
  auto* content = kit.Make("content", {500, 1400}, {0, 0}, view)->GetComponent<RectTransform>();
  // Anchors and pivot on the top edge make y 0 the top of the list, and scrolling down raises y.
  // The size's x of 0 means as wide as the view.
  content->set_anchorMin({0, 1});
  content->set_anchorMax({1, 1});
  content->set_pivot({0.5f, 1});
  content->set_sizeDelta({0, 1400});
  content->set_anchoredPosition({0, 0});
  scroll->set_content(content);
  std::vector<float> reported;
  scroll->onValueChanged.Add([&](Vector2 p) { reported.push_back(p.y); });

  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
  scroll->set_verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);
  // The content can travel 1400 - 400 = 1000 units, and 1 is the top, so 0.25 gives (1 - 0.25) *
  // 1000 = 750.
  scroll->set_verticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 750);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  // Two changes, two reports: setting the content and reading the position must not add any.
  EXPECT_EQ(reported, (std::vector<float>{0, 0.25f}));

  // A drag past the end springs back inside once released (clamped mode stops at the edge).
  scroll->set_movementType(ScrollRect::MovementType::Clamped);
  // The drag of 1500 starts from 750 and would end far beyond the limit of 1000.
  kit.input().InjectDrag(UiTestKit::Screen({0, 0}), UiTestKit::Screen({0, 1500}), 5);
  kit.harness().Step(40);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);
}

// 100 cells of 100 units, captioned with their index, as the list test screen has them.
class Cells : public Behaviour<Cells>, public IListViewDataSource {
 public:
  ListCellView* prefab = nullptr;
  // Counts every cell handed out, recycled ones included, and so not the number of copies made.
  int made = 0;
  int GetNumberOfCells(RecyclingListView&) override { return 100; }
  float GetCellViewSize(RecyclingListView&, int) override { return 100; }
  // A cell from the list may have shown another index before, so the name and caption are set
  // afresh every time.
  ListCellView* GetCellView(RecyclingListView& list, int dataIndex, int) override {
    ListCellView* cell = list.GetCellView(prefab);
    cell->gameObject()->set_name("cell " + std::to_string(dataIndex));
    cell->gameObject()->GetComponentInChildren<Label>()->set_text(std::to_string(dataIndex));
    ++made;
    return cell;
  }
};

class Cell : public Behaviour<Cell, ListCellView> {};

TEST(RecyclingListViewTest, ShowsOnlyVisibleCellsAndReusesThem) {
  UiTestKit kit;
  GameObject* go = kit.Make("list", {600, 450}, {0, 0});
  go->AddComponent<Image>();
  auto* list = go->AddComponent<RecyclingListView>();
  GameObject* templ = kit.Make("TestPanel", {600, 100}, {0, 0});
  auto* prefab = templ->AddComponent<Cell>();
  kit.Make("caption", {600, 100}, {0, 0}, templ)->AddComponent<Label>();
  // The template stays out of sight, yet the cells in use must be active, as the count of copies
  // below checks.
  templ->SetActive(false);
  auto* source = go->AddComponent<Cells>();
  source->prefab = prefab;
  list->set_dataSource(source);
  list->ReloadData(0);

  auto visible = [&] {
    std::set<int> s;
    for (ListCellView* c : list->activeCellViews()) s.insert(c->dataIndex);
    return s;
  };
  EXPECT_EQ(visible(), (std::set<int>{0, 1, 2, 3, 4}));  // 450 units show five cells
  // The whole length less the visible part: 10000 - 450 = 9550.
  EXPECT_FLOAT_EQ(list->scrollSize(), 100 * 100 - 450);
  const Rect first = list->activeCellViews()[0]->GetComponent<RectTransform>()->worldRect();
  EXPECT_FLOAT_EQ(first.y + first.height, 960 + 225);  // cell 0 at the top of the view

  list->set_scrollPosition(1000);
  EXPECT_EQ(visible(), (std::set<int>{10, 11, 12, 13, 14}));
  // The view now covers 1080 to 1530, cutting through cells 10 and 15, so six cells are needed and
  // not five.
  list->set_scrollPosition(1080);
  EXPECT_EQ(visible(), (std::set<int>{10, 11, 12, 13, 14, 15}));
  for (ListCellView* c : list->activeCellViews())
    EXPECT_EQ(c->gameObject()->GetComponentInChildren<Label>()->text(), std::to_string(c->dataIndex));
  // Asking once for each index that comes into view makes 5 + 5 + 1 = 11 requests, and 11 - 6 = 5
  // is within the limit.
  EXPECT_LE(source->made - 6, 6);  // new cells only while the first screen filled; the rest reused
  int copies = 0;
  for (const auto& c : list->container()->gameObject()->children()) copies += c->activeSelf();
  EXPECT_EQ(copies, 6);
  EXPECT_LE(list->container()->gameObject()->childCount() + go->FindChild("Recycled Cells")->childCount(), 7);

  // Here 0 is the start and 1 the end, the reverse of the ScrollRect's vertical position above.
  list->ReloadData(1);  // the end
  EXPECT_EQ(*visible().rbegin(), 99);
}

}  // namespace
}  // namespace platform::ui
