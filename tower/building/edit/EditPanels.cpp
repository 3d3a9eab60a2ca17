/*
 * Builds the object trees of the room edit, wall edit and model room panels in code and wires
 * their buttons, lists and filters to the panel components. The small helpers at the top make the
 * shared pieces: sliding parts, strips, drop-downs and furniture rows. Each panel builder creates
 * a root with its component, hangs the parts below it and stores references to them in the
 * component's fields. EditPanels::Build runs the three builders and then makes and registers the
 * dialogs. Positions are measured from the centre of a screen 1080 wide and 1920 high.
 */
#include "tower/building/edit/EditPanels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollRect.h"
#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/edit/UI_ElementController_Wall.h"
#include "tower/building/edit/UI_ModelRoomPanel.h"
#include "tower/building/edit/UI_PopUp_CreateModelRoom.h"
#include "tower/building/edit/UI_PopUp_CreateRoom.h"
#include "tower/building/edit/UI_PopUp_TowerClear.h"
#include "tower/building/edit/UI_RoomEditPanel.h"
#include "tower/building/edit/UI_WallEditPanel.h"
#include "tower/building/hud/UI_MoveUI.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

constexpr platform::Color kStrip{0.93f, 0.95f, 0.98f, 1};
constexpr platform::Color kCell{0.97f, 0.95f, 0.9f, 1};
constexpr platform::Color kDrop{0.98f, 0.97f, 0.94f, 1};
constexpr platform::Color kTick{0.35f, 0.7f, 0.4f, 1};
// The strip covers y from -810 - 150 = -960, the bottom of the screen, up to -660. The buttons at
// kBarY stand just above it.
constexpr float kTopY = 700, kBarY = -620, kStripY = -810, kStripHeight = 300;
// How far the sliding parts stand out of the screen: icons beside it, lists below it.
constexpr float kOffSide = 800, kOffBelow = -560;
// The wall panel stacks two lists: the owned furniture is centred at -960 + 110 = -850 and ends at
// -740, and the wall choices are centred at -850 + 260 = -590, from -740 to -440. The choices' top
// edge sets the least slide distance: moved down by 560 it stands at -1000, just below the screen.
constexpr float kOwnedHeight = 220, kOwnedY = -960 + kOwnedHeight / 2, kChoicesY = kOwnedY + (kOwnedHeight + kStripHeight) / 2;

std::string T(const char* key) { return LanguageManager::TranslateLanguage(key); }

template <class P, class F>
ui::Button* Action(const char* name, GameObject* parent, Vector2 pos, const char* textKey, P* target, F click,
                   Vector2 size = {240, 110}) {
  return Kit::Bind(Kit::ActionButton(name, parent, {size, pos}, textKey), target, click);
}

// A full-screen root that takes no taps; its parts slide in when it opens.
template <class P>
P* PanelRoot(const char* name, GameObject* panels, GameObject** root) {
  *root = K::Rect(name, panels, K::Box::Fill());
  // The root itself gets no image or button, only the component, which is what leaves the 3D view
  // reachable between the parts.
  return (*root)->AddComponent<P>();
}

// A part of a panel that slides out sideways (`side` -1 left, 1 right) or, with 0, below the
// screen; it stands in `box` when in and is hidden until then.
UI_MoveUI* SlidePart(const char* name, GameObject* parent, K::Box box, int side) {
  GameObject* go = K::Rect(name, parent, box);
  const Vector2 in = box.pos;
  // A part keeps its other coordinate while sliding. The complete icon at x = 400 goes out to
  // 1200, so even its left edge at 1080 is beyond the screen's edge at 540.
  return UI_MoveUI::Attach(go, in, side ? Vector2{in.x + side * kOffSide, in.y} : Vector2{in.x, in.y + kOffBelow});
}

// A horizontal scrolling strip along the bottom; returns its content, `width` wide.
GameObject* Strip(const char* name, GameObject* parent, float width, float y = kStripY) {
  // The content is anchored and pivoted at the strip's left edge, so cell positions count from
  // there and extra width grows to the right. Clamped movement stops the scrolling at both ends.
  auto* strip = K::Image(name, parent, {{1080, kStripHeight}, {0, y}}, kStrip);
  auto* scroll = strip->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->set_horizontal(true);
  scroll->set_vertical(false);
  scroll->set_movementType(ui::ScrollRect::MovementType::Clamped);
  GameObject* content = K::Rect("stripContent", strip->gameObject(),
                                {.size = {width, 0}, .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}});
  scroll->set_content(content->GetComponent<ui::RectTransform>());
  return content;
}

// The place of cell `i` of `w` along a strip's content.
K::Box StripCell(int i, float w, float h) {
  // Leaves 20 before the first cell and 16 between cells. With w = 200, cell 0 is centred at 120
  // and cell 1 at 336. Callers size the content as 40 + count * (w + 16), so a change to these
  // gaps has to be made there too.
  return {.size = {w, h}, .pos = {20 + i * (w + 16) + w / 2, 0}, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}};
}

// Makes the icon for a fixed currency with an empty label beside it. The label is returned so that
// the caller can keep it and have the amount written later. The line and its label share one name,
// so a search by name can meet the line first.
ui::Label* PriceLine(GameObject* parent, float y, AssetType asset, const char* name) {
  GameObject* line = K::Rect(name, parent, {{200, 50}, {0, y}});
  K::Picture("assetImage", line, {{40, 40}, {-60, 0}}, S_AssetGainShowController::IconColor(asset));
  return K::Text(name, line, {{140, 50}, {25, 0}}, {.size = 34});
}

// A drop-down's button and its list opening upwards; entries are added by the caller.
GameObject* DropDown(const char* name, GameObject* parent, float x, int entries, UI_FilterSelection* filter,
                     const char* arrowName, GameObject** arrowOut = nullptr) {
  // The filter component is passed in, not created here; this function fills its caption and list
  // fields, which BuildBrandFilter then partly replaces.
  GameObject* root = K::Rect(name, parent, {{240, 100}, {x, kBarY}});
  auto* arrow = K::Button(arrowName, root, K::Box::Fill(), kDrop);
  if (arrowOut) *arrowOut = arrow->gameObject();
  arrow->onClick.Add(filter, [filter] { filter->ClickSelectionArrow(); });
  filter->nowSelectionText = K::Text("nowSelectionText", arrow->gameObject(), K::Box::Fill({10, 0}), {.size = 34});
  const float h = 90.0f * entries;
  // Half the button's height plus half the list's puts the list's lower edge on the button's upper
  // edge: 3 entries give h = 270, a centre at 185 and a span from 50 to 320. `entries` must match
  // the number of rows added, or they will not fill the list.
  GameObject* list = K::Image("selectionListPanel", root, {{240, h}, {0, 50 + h / 2}}, kDrop)->gameObject();
  list->SetActive(false);
  filter->selectionListPanel = list;
  return list;
}

// One entry of a drop-down list at row `row` (0 at the bottom), with its tick.
ui::Button* DropEntry(GameObject* list, int row, int rows, const std::string& name, const std::string& caption,
                      GameObject** tick) {
  // Rows are 90 apart and centred in the list: with 3 rows, row 0 stands at -90, row 1 at 0 and
  // row 2 at 90. The button is 84 high, which leaves a gap of 6.
  auto* b = K::Button(name, list, {{230, 84}, {0, -45.0f * rows + 45 + 90.0f * row}}, kCell,
                      {caption, {.size = 32, .shrinkTo = 20}, "Text", {30, 0}});
  *tick = K::Picture("checkObject", b->gameObject(), {{20, 20}, {-95, 0}}, kTick)->gameObject();
  return b;
}

// Each entry is wired in two steps: its button selects the entry in the filter, and the entry's
// callback sets the list's search type. The list therefore follows the filter's selection and not
// the button itself.
void BuildKindFilter(GameObject* parent, UI_FilterSelection* kind, UI_ElementController_Item* list) {
  struct Entry {
    const char* name;
    const char* key;
    SearchType_SetType type;
  };
  static constexpr Entry kEntries[] = {{"btnKindAll", "tower_filter_all", SearchType_SetType::All},
                                       {"btnKindWall", "tower_filter_wall", SearchType_SetType::SetWall},
                                       {"btnKindGround", "tower_filter_ground", SearchType_SetType::SetGround}};
  const int n = static_cast<int>(std::size(kEntries));
  GameObject* drop = DropDown("KindFilter", parent, -400, n, kind, "btnKindFilter");
  for (int i = 0; i < n; ++i) {
    GameObject* tick = nullptr;
    // Row 0 is at the bottom, so n - 1 - i puts the first entry at the top.
    auto* b = DropEntry(drop, n - 1 - i, n, kEntries[i].name, T(kEntries[i].key), &tick);
    auto& e = kind->AddElement(T(kEntries[i].key), tick);
    e.callback.Add(list, [list, type = kEntries[i].type] { list->SetSearchType(type); });
    // Select is given the entry's place in the order of the AddElement calls, so elements have to
    // be added in the same order as i counts.
    b->onClick.Add(kind, [kind, i] { kind->Select(i); });
  }
}

// Offers only the brands that occur in the catalogue, each once, after an entry for all brands. A
// catalogue without brands still gives that one entry.
void BuildBrandFilter(GameObject* parent, UI_FilterBrandSelection* brand, UI_ElementController_Item* list,
                      const FurnitureCatalog& catalog) {
  std::vector<BrandType> brands{BrandType::None};
  for (const auto& [id, e] : catalog.entries())
    if (e.info.brandType != BrandType::None && std::find(brands.begin(), brands.end(), e.info.brandType) == brands.end())
      brands.push_back(e.info.brandType);
  // Sorting starts after the first element, so None stays first, and on top of the list, whatever
  // the enum values are.
  std::sort(brands.begin() + 1, brands.end());
  const int n = static_cast<int>(brands.size());
  GameObject* arrow = nullptr;
  GameObject* drop = DropDown("BrandFilter", parent, -150, n, brand, "btnBrandFilter", &arrow);
  // DropDown has just made this caption. It is taken over as the text for all brands and then
  // unlinked from nowSelectionText, so it has to be read before that field is cleared. A chosen
  // brand has its own swatch and name on the same button.
  ui::Label* allCaption = brand->nowSelectionText.get();
  allCaption->set_text(T("tower_brand_all"));
  brand->allBrandTextObject = allCaption->gameObject();
  brand->nowSelectionText = nullptr;
  auto* swatch = K::Picture("nowSelectedBrandImage", arrow, {{140, 60}, {0, 0}}, platform::Color::White());
  brand->nowSelectedBrandImage = swatch;
  brand->nowSelectedBrandName = K::Text("brandName", swatch->gameObject(), K::Box::Fill(), {.size = 30});
  for (int i = 0; i < n; ++i) {
    const BrandType b = brands[i];
    const bool all = b == BrandType::None;
    // Brands are captioned by number: the translated word, a space and the enum value, such as 3
    // for the brand whose value is 3.
    const std::string caption = all ? T("tower_brand_all") : T("tower_brand") + " " + std::to_string(static_cast<int>(b));
    GameObject* tick = nullptr;
    auto* button = DropEntry(drop, n - 1 - i, n, all ? "btnBrandAll" : "btnBrand_" + std::to_string(static_cast<int>(b)),
                             caption, &tick);
    if (!all) K::Picture("brandSwatch", button->gameObject(), {{30, 30}, {90, 0}}, UI_FilterBrandSelection::BrandColor(b));
    auto& e = brand->AddBrand(b, caption, tick);
    e.callback.Add(list, [list, b] { list->SetBrandSearchType(b); });
    // Unlike the kind filter, this one selects by brand value, so the order of the rows does not
    // matter here.
    button->onClick.Add(brand, [brand, b] { brand->Select(b); });
  }
}

// A row of `height` for the furniture lists, named `rowName` and the kind's id.
UI_Element_Item* BuildRowTemplate(GameObject* parent, float height, const char* rowName) {
  // The inner parts are placed from the row's height, so one function serves both lists: a row 260
  // high gets a thumbnail of 117 and its name at 55 - 130 = -75, while one 200 high gets 90 and
  // -45.
  auto* back = K::Button(std::string(rowName) + "Template", parent, {{200, height}, {0, 0}}, platform::Color::White());
  GameObject* go = back->gameObject();
  auto* row = go->AddComponent<UI_Element_Item>();
  row->rowName = rowName;
  row->button = back;
  row->itemBackImage = go->GetComponent<ui::Image>();
  const float thumb = height * 0.45f;
  row->itemThumbnail = K::Picture("itemThumbnail", go, {{thumb, thumb}, {0, height * 0.12f}}, platform::Color::White());
  row->itemNameText = K::Text("itemNameText", go, {{190, 60}, {0, 55 - height / 2}},
                              {.size = 28, .color = {0.1f, 0.1f, 0.1f, 0}});
  // Slightly less than the label's width of 190, so a fitted name keeps a margin.
  row->maxTextWidth = 180;
  auto* badge = K::Picture("countBack", go, {{70, 56}, {62, height / 2 - 30}}, {0.3f, 0.3f, 0.4f, 1});
  row->itemCountText = K::Text("txtItemCount", badge->gameObject(), K::Box::Fill(), {.size = 32, .color = platform::Color::White()});
  // The template is only a pattern for the list's cells, so it stays hidden itself.
  go->SetActive(false);
  return row;
}

// Makes `listGo` a horizontal recycling list of `rowTemplate`s answered by `rows`.
void RowList(FurnitureRowSource& rows, GameObject* listGo, UI_Element_Item* rowTemplate, const FurnitureCatalog& catalog) {
  // The padding and spacing repeat the numbers of StripCell, so recycled rows and fixed cells line
  // up alike.
  auto* view = listGo->AddComponent<ui::RecyclingListView>();
  view->set_scrollDirection(ui::RecyclingListView::Orientation::Horizontal);
  view->set_spacing(16);
  view->set_paddingStart(20);
  view->set_paddingEnd(20);
  view->scrollRect()->set_vertical(false);
  view->scrollRect()->set_horizontal(true);
  rows.view = view;
  // Has to equal the template's width, because the list places its cells by this size and not by
  // the row's own.
  rows.cellViewSize = 200;
  rows.rowTemplate = rowTemplate;
  // Holds a reference to the catalogue, not a copy, so the catalogue must outlive the list. An id
  // it does not know gives an empty look.
  rows.looks = [&catalog](int id) {
    const FurnitureEntry* e = catalog.Find(id);
    return e ? FurnitureRowSource::Look{e->name, e->color} : FurnitureRowSource::Look{};
  };
}

// The returned function hands out pointers into the catalogue's entries, or null for an unknown
// id. They are good only while the catalogue and that entry exist.
FurnitureStock::Kinds KindsOf(const FurnitureCatalog& catalog) {
  return [&catalog](int id) -> const C_ItemStaticInfo* {
    const FurnitureEntry* e = catalog.Find(id);
    return e ? &e->info : nullptr;
  };
}

// The furniture list and its filters share one sliding part and so move together. The bar for a
// selected item hangs on the root, so it can be shown while the list is away.
void BuildRoomEdit(GameObject* panels, TowerLobby* lobby) {
  GameObject* root = nullptr;
  auto* panel = PanelRoot<UI_RoomEditPanel>("RoomEditPanel", panels, &root);
  panel->lobby = lobby;
  const FurnitureCatalog& catalog = lobby->catalog();

  UI_MoveUI* listPanel = SlidePart("ItemListPanel", root, K::Box::Fill(), 0);
  panel->itemListPanel = listPanel;
  GameObject* listGo = K::Image("FurnitureList", listPanel->gameObject(), {{1080, kStripHeight}, {0, kStripY}}, kStrip)->gameObject();
  auto* list = listGo->AddComponent<UI_ElementController_Item>();
  RowList(list->rows, listGo, BuildRowTemplate(root, kStripHeight - 40, "FurnitureRow_"), catalog);
  list->kinds = KindsOf(catalog);
  // The weak reference lets a tap that comes after the lobby is gone end as false, the same answer
  // as a failed creation.
  list->rows.itemCreate = [w = platform::Weak<TowerLobby>(lobby)](int id) {
    TowerLobby* l = w.get();
    return l && l->ItemCreate(id);
  };
  list->lateReturn = [](int id) {
    // Puts one piece of this kind back into the available count; without a user there is no
    // inventory to correct.
    if (C_DBUser* user = RoomPurchase::User()) user->inventory.UpdateAvailableItemCount(id, 1);
  };
  panel->furnitureList = list;

  GameObject* filters = K::Rect("Filters", listPanel->gameObject(), K::Box::Fill());
  auto* kind = filters->AddComponent<UI_FilterSelection>();
  auto* brand = filters->AddComponent<UI_FilterBrandSelection>();
  BuildKindFilter(filters, kind, list);
  BuildBrandFilter(filters, brand, list, catalog);
  panel->setTypeSelection = kind;
  panel->setBrandTypeSelection = brand;

  GameObject* bar = K::Rect("SelectedBar", root, K::Box::Fill());
  constexpr Vector2 kBarButton{160, 100};
  // The three buttons are 160 wide and 175 apart, from x = 25 to 535. The filters at the same
  // height end at x = -30, so the two groups do not overlap.
  panel->itemSetButton = Action("btnItemSet", bar, {105, kBarY}, "tower_edit_set", panel, &UI_RoomEditPanel::ClickItemSetButton, kBarButton);
  Action("btnTurn", bar, {280, kBarY}, "tower_edit_turn", panel, &UI_RoomEditPanel::ClickItemRotateButton, kBarButton);
  Action("btnRemove", bar, {455, kBarY}, "tower_edit_remove", panel, &UI_RoomEditPanel::ClickItemRemoveButton, kBarButton);
  bar->SetActive(false);
  panel->selectedUi = bar;

  // This part is wider than a corner icon because it carries two buttons, 240 wide at -130 and
  // 130, which leaves 20 between them.
  UI_MoveUI* cancel = SlidePart("CancelRoomIcon", root, {{520, 110}, {-270, kTopY}}, -1);
  Action("btnCancelRoom", cancel->gameObject(), {-130, 0}, "tower_edit_cancel", panel, &UI_RoomEditPanel::ClickCancelEditRoom);
  Action("btnClear", cancel->gameObject(), {130, 0}, "tower_edit_clear", panel, &UI_RoomEditPanel::ClickClearRoom);
  panel->editCanelRoomIcon = cancel;
  UI_MoveUI* complete = SlidePart("CompleteRoomIcon", root, {{240, 110}, {400, kTopY}}, 1);
  panel->editRoomCompleteButton = Action("btnDone", complete->gameObject(), {0, 0}, "tower_done", panel, &UI_RoomEditPanel::ClickEditRoomComplete);
  panel->editRoomCompleteIcon = complete;
}

// The cancel and complete icons of a panel, at the top corners.
template <class P, class C, class D>
void CornerIcons(GameObject* root, P* panel, const char* cancelName, C cancel, const char* buildName, D build,
                 platform::Weak<UI_MoveUI>& cancelIcon, platform::Weak<UI_MoveUI>& completeIcon, const char* prefix) {
  // The panels name their icon fields differently, so the fields come in as references and are
  // filled here. `prefix` keeps the object names distinct: "Wall" gives "CancelWallIcon" and
  // "CompleteWallIcon".
  UI_MoveUI* left = SlidePart((std::string("Cancel") + prefix + "Icon").c_str(), root, {{240, 110}, {-400, kTopY}}, -1);
  Action(cancelName, left->gameObject(), {0, 0}, "tower_edit_cancel", panel, cancel);
  UI_MoveUI* right = SlidePart((std::string("Complete") + prefix + "Icon").c_str(), root, {{240, 110}, {400, kTopY}}, 1);
  Action(buildName, right->gameObject(), {0, 0}, "tower_edit_build", panel, build);
  cancelIcon = left;
  completeIcon = right;
}

void BuildWallEdit(GameObject* panels, TowerLobby* lobby) {
  GameObject* root = nullptr;
  auto* panel = PanelRoot<UI_WallEditPanel>("WallEditPanel", panels, &root);
  panel->lobby = lobby;
  UI_MoveUI* listPanel = SlidePart("WallListPanel", root, K::Box::Fill(), 0);
  panel->wallListPanel = listPanel;
  constexpr int kTypes = 9;
  constexpr float w = 200;
  // Nine cells of 200 need 40 + 9 * 216 = 1984. The last cell ends at 1948, so 36 remain free
  // after it.
  GameObject* strip = Strip("WallChoices", listPanel->gameObject(), 40 + kTypes * (w + 16), kChoicesY);
  for (int i = 0; i < kTypes; ++i) {
    // Wall types count from 1 while cells count from 0. The same number forms the button's name,
    // the text key and the enum value, so cell 0 stands for type 1 throughout.
    const int type = i + 1;
    auto* b = K::Button("btnWall_" + std::to_string(type), strip, StripCell(i, w, 250), kCell,
                        {T(("tower_wall_" + std::to_string(type)).c_str()), {.size = 30, .shrinkTo = 20}, "Text", {10, 80}});
    GameObject* go = b->gameObject();
    auto* choice = go->AddComponent<UI_ChangeWallTypeElement>();
    choice->wallType = static_cast<WallType>(type);
    choice->lobby = lobby;
    GameObject* line = K::Rect("price", go, {{200, 50}, {0, -85}});
    // Unlike in PriceLine, the icon gets no currency colour here and is kept on the choice
    // together with the label, so both can be set later.
    choice->assetImage = K::Picture("assetImage", line, {{40, 40}, {-60, 0}}, platform::Color::White());
    choice->priceText = K::Text("txtPrice", line, {{140, 50}, {25, 0}}, {.size = 34});
    Kit::Bind(b, choice, &UI_ChangeWallTypeElement::CreateWall);
    panel->changeWallTypeElements.emplace_back(choice);
  }

  const FurnitureCatalog& catalog = lobby->catalog();
  GameObject* ownedGo =
      K::Image("OwnedFurnitureList", listPanel->gameObject(), {{1080, kOwnedHeight}, {0, kOwnedY}}, kDrop)->gameObject();
  auto* owned = ownedGo->AddComponent<UI_ElementController_Wall>();
  RowList(owned->rows, ownedGo, BuildRowTemplate(root, kOwnedHeight - 20, "OwnedRow_"), catalog);
  owned->kinds = KindsOf(catalog);
  // The user is looked up at each call, so the list follows the current inventory. The pointer
  // refers to the user's own map and is null when there is no user.
  owned->owned = []() -> const std::map<int, int>* {
    C_DBUser* user = RoomPurchase::User();
    return user ? &user->inventory.haveItemCount : nullptr;
  };
  panel->ownedFurnitureList = owned;

  CornerIcons(root, panel, "btnCancelWall", &UI_WallEditPanel::ClickCancelEditWall, "btnBuildRoom",
              &UI_WallEditPanel::ClickEditWallComplete, panel->cancelEditWallIcon, panel->editWallCompleteIcon, "Wall");
}

void BuildModelRooms(GameObject* panels, TowerLobby* lobby) {
  GameObject* root = nullptr;
  auto* panel = PanelRoot<UI_ModelRoomPanel>("ModelRoomPanel", panels, &root);
  panel->lobby = lobby;
  UI_MoveUI* listPanel = SlidePart("ModelRoomListPanel", root, K::Box::Fill(), 0);
  panel->modelRoomListPanel = listPanel;
  const auto& rooms = lobby->catalog().modelRooms();
  constexpr float w = 300;
  // Three rooms need 40 + 3 * 316 = 988 and fit the strip's 1080; a fourth makes it 1304 and the
  // strip scrolls. Without rooms the strip stays empty.
  GameObject* strip = Strip("ModelRooms", listPanel->gameObject(), 40 + rooms.size() * (w + 16));
  for (int i = 0; i < static_cast<int>(rooms.size()); ++i) {
    auto* b = K::Button("btnModelRoom_" + std::to_string(i), strip, StripCell(i, w, 250), kCell);
    GameObject* go = b->gameObject();
    K::Text("Text", go, {{w - 20, 70}, {0, 75}}, {.size = 34, .shrinkTo = 22}, rooms[i].name);
    auto* entry = go->AddComponent<UI_ModelRoomElement>();
    // The index is the room's place in the catalogue's list, so that list must keep its order
    // while the panel exists.
    entry->index = i;
    entry->lobby = lobby;
    entry->coinPriceText = PriceLine(go, -5, AssetType::Coin, "txtCoinPrice");
    entry->gemPriceText = PriceLine(go, -70, AssetType::Gem, "txtGemPrice");
    Kit::Bind(b, entry, &UI_ModelRoomElement::CreateModelRoom);
    panel->modelRoomElementList.emplace_back(entry);
  }
  CornerIcons(root, panel, "btnCancelModelRoom", &UI_ModelRoomPanel::ClickCancelModelRoom, "btnBuildModelRoom",
              &UI_ModelRoomPanel::ClickModelRoomComplete, panel->cancelModelRoomIcon, panel->modelRoomCompleteIcon,
              "ModelRoom");
}

}  // namespace

void EditPanels::Build(GameObject* panels, TowerLobby* lobby) {
  // Both pointers are needed: the builders hang everything under `panels` and read the catalogue
  // from the lobby.
  if (!panels || !lobby) return;
  BuildRoomEdit(panels, lobby);
  BuildWallEdit(panels, lobby);
  BuildModelRooms(panels, lobby);
  GameObject* popUps = GameObject::Find(kPopUps);
  // A scene without the popup root keeps its panels but gets no edit dialogs.
  if (!popUps) return;
  S_PopUpController* controller = S_PopUpController::Instance();
  UI_PopUp* made[] = {UI_PopUp_CreateRoom::Build(popUps, lobby), UI_PopUp_CreateModelRoom::Build(popUps, lobby),
                      UI_PopUp_TowerClear::Build(popUps, lobby)};
  // The dialogs are made either way; without a controller they are just not registered.
  if (controller)
    for (UI_PopUp* p : made) controller->AddPopUp(p);
}

}  // namespace brisora
