/*
 * Assembles the friend button and the friend screen in code and wires their parts together. Build
 * is the entry: it makes the button, then BuildScreen makes the canvas, window, tabs and both
 * lists, and each list gets a hidden row template. The builder keeps no state; what it makes is
 * reached afterwards through the fields it fills on the manager, canvas, lists and rows. It adds
 * no click handlers to tabs or rows; that is left to their components.
 */
#include "world/friends/FriendCanvasBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiKit.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "world/friends/FriendCanvas.h"
#include "world/friends/FriendCategoryBtn.h"
#include "world/friends/FriendListBgPanel.h"
#include "world/friends/FriendListPanel.h"
#include "world/friends/FriendRequestListBgPanel.h"
#include "world/friends/FriendRequestPanel.h"
#include "world/friends/RedDot.h"
#include "world/friends/WorldFriendManager.h"

namespace brisora {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;

namespace {

constexpr Vector2 kWindow{960, 1400};
constexpr Vector2 kListArea{900, 1080};
constexpr Vector2 kRow{880, 150};
// Counted from the window's centre, the list area reaches from 440 down to -640 (-100 plus and
// minus 540), just under the tabs, whose lower edge is at 445, and inside the window's edge at
// -700.
constexpr float kListY = -100;
constexpr Color kHeart{0.95f, 0.35f, 0.45f};
constexpr Color kOnline{0.3f, 0.8f, 0.4f};
constexpr Color kTabOn = Color::White();
constexpr Color kTabOff{0.8f, 0.8f, 0.85f};
const K::TextLook kCaption{.size = 34, .color = P::kCaptionDark, .shrinkTo = 20};
const K::TextLook kRowText{.size = 36, .color = P::kInk, .align = platform::ui::TextAnchor::MiddleLeft, .shrinkTo = 22};

std::string Tr(const char* key) { return LanguageManager::TranslateLanguage(key); }

// A red dot on the parent's top-right corner, hidden.
RedDot* Dot(GameObject* parent) {
  platform::ui::Image* badge = K::Badge(parent);
  // Used when the kit returns no badge: a plain 40 by 40 dot, pushed 13 units out past the corner.
  if (!badge) badge = K::Picture("Badge", parent, K::Box::Pinned({1, 1}, {40, 40}, {13, 13}), Color{0.9f, 0.15f, 0.2f});
  auto* dot = badge->gameObject()->AddComponent<RedDot>();
  dot->InitRedDot();
  return dot;
}

platform::ui::Button* Action(const char* name, GameObject* parent, const K::Box& box, const std::string& text,
                             Color color = P::kButton) {
  return K::Button(name, parent, box, color, {.text = text, .look = kCaption});
}

// The rows' parent: a vertical stack growing downwards from the top of `area`.
GameObject* Rows(GameObject* area) {
  // Starts with no height; the size fitter below sets it from the rows.
  GameObject* content = K::Rect("contentsRectTr", area, K::Box::TopStrip(0));
  auto* layout = content->AddComponent<platform::ui::VerticalLayoutGroup>();
  layout->set_spacing(12);
  // Rows keep the size they were built with, so the height follows from their count: three rows of
  // 150 with two gaps of 12 give 474.
  layout->set_childControlHeight(false);
  layout->set_childControlWidth(false);
  layout->set_childForceExpandHeight(false);
  content->AddComponent<platform::ui::ContentSizeFitter>()->set_verticalFit(platform::ui::FitMode::PreferredSize);
  return content;
}

}  // namespace

void FriendCanvasBuilder::Build(WorldFriendManager& manager, GameObject* controls, Vector2 at) {
  auto* button = K::Button("btnFriend", controls, {{220, 100}, at}, P::kButton, {.text = Tr("word_friend"), .look = kCaption});
  // The handler goes through a weak reference, so a tap after the manager is gone does nothing.
  platform::Weak<WorldFriendManager> m(&manager);
  button->onClick.Add(&manager, [m] {
    if (WorldFriendManager* w = m.get()) w->OpenFriendPanel();
  });
  manager.friendBtnRedDot = Dot(button->gameObject());
  manager.friendCanvas = BuildScreen(manager);
}

FriendCanvas* FriendCanvasBuilder::BuildScreen(WorldFriendManager& manager) {
  GameObject* root = K::Canvas("FriendCanvas", nullptr, kCanvasOrder);
  auto* canvas = root->AddComponent<FriendCanvas>();
  // Made before the window, so it is drawn behind it.
  K::Panel("friendDim", root, Color{0, 0, 0, 0.45f});
  GameObject* window = K::Image("bgTr", root, {kWindow, {0, 0}}, P::kWindow)->gameObject();
  canvas->bgTr = window;
  auto* close = Action("btnCloseFriend", window, {{100, 100}, {400, 620}}, "");
  close->onClick.Add(&manager, [&manager] { manager.CloseFriendPanel(); });
  BuildTabs(*canvas, window);
  canvas->listBgPanel = BuildFriendList(window);
  canvas->requestListBgPanel = BuildRequestList(window);
  return canvas;
}

void FriendCanvasBuilder::BuildTabs(FriendCanvas& canvas, GameObject* window) {
  struct Tab {
    const char* name;
    FriendCategory category;
    float x;
  };
  // Tabs are 360 wide, so they span -400 to -40 and -20 to 340, which leaves a gap of 20 between
  // them.
  for (const Tab& t : {Tab{"tabFriendList", FriendCategory::LIST, -220}, Tab{"tabFriendRequest", FriendCategory::REQUEST, 160}}) {
    // The text starts empty because ActiveCategory writes it when the canvas first paints its
    // tabs.
    platform::ui::Button* b = K::Tab(t.name, window, {{360, 110}, {t.x, 500}}, t.category == FriendCategory::LIST,
                                     {.text = "", .look = kCaption, .name = "categoryText"});
    auto* tab = b->gameObject()->AddComponent<FriendCategoryBtn>();
    tab->category = t.category;
    tab->button = b;
    tab->bgImg = b->gameObject()->GetComponent<platform::ui::Image>();
    // Looked up by the name given to the tab's label above; change the two together.
    tab->categoryText = b->transform().Find("categoryText")->gameObject()->GetComponent<platform::ui::Label>();
    tab->colors = {kTabOn, kTabOff};
    // Stored under the tab's category, since ChangeCategory clears the dot of the tab it opens.
    RedDot* dot = Dot(b->gameObject());
    (t.category == FriendCategory::LIST ? canvas.friendListRedDot : canvas.requestRedDot) = dot;
  }
}

FriendListBgPanel* FriendCanvasBuilder::BuildFriendList(GameObject* window) {
  GameObject* area = K::Rect("friendListBgPanel", window, {kListArea, {0, kListY}});
  auto* list = area->AddComponent<FriendListBgPanel>();
  auto* scroll = area->AddComponent<platform::ui::ScrollRect>();
  scroll->set_horizontal(false);
  scroll->set_movementType(platform::ui::ScrollRect::MovementType::Clamped);
  GameObject* viewport = K::Rect("Viewport", area, K::Box::Fill());
  viewport->AddComponent<platform::ui::RectMask2D>();
  // An invisible picture over the whole viewport, so that a drag starting in the gaps between rows
  // still has something to hit.
  K::Image("dragArea", viewport, K::Box::Fill(), {0, 0, 0, 0});
  GameObject* content = Rows(viewport);
  scroll->set_viewport(viewport->GetComponent<platform::ui::RectTransform>());
  scroll->set_content(content->GetComponent<platform::ui::RectTransform>());
  list->scrollRect = scroll;
  list->contentsRectTr = content;
  // The template sits under the window rather than the scroll content, so the layout doesn't
  // reserve a place for it.
  BuildFriendRow(*list, window);
  return list;
}

FriendRequestListBgPanel* FriendCanvasBuilder::BuildRequestList(GameObject* window) {
  GameObject* area = K::Rect("friendRequestListBgPanel", window, {kListArea, {0, kListY}});
  auto* list = area->AddComponent<FriendRequestListBgPanel>();
  list->contentsRectTr = Rows(area);
  BuildRequestRow(*list, window);
  return list;
}

void FriendCanvasBuilder::BuildFriendRow(FriendListBgPanel& list, GameObject* window) {
  GameObject* go = K::Image("friendListPanel", window, {kRow}, P::kPanelMist)->gameObject();
  auto* row = go->AddComponent<FriendListPanel>();
  row->rectTr = go;
  // Stays visible when the row hides imgProfile, so a friend without a picture shows a plain
  // coloured background.
  K::Picture("profileBg", go, {{120, 120}, {-365, 0}}, P::kBrand);
  row->imgProfile = K::Picture("imgProfile", go, {{120, 120}, {-365, 0}}, Color::White());
  row->imgLoginChecker = K::Picture("imgLoginChecker", go, {{32, 32}, {-315, 45}}, kOnline)->gameObject();
  row->txtNick = K::Text("txtNick", go, {{320, 80}, {-125, 0}}, kRowText);
  GameObject* heart = K::Picture("heartPanel", go, {{120, 70}, {105, 0}}, kHeart)->gameObject();
  row->txtHeart = K::Text("txtHeart", heart, K::Box::Fill(), {.size = 32, .color = P::kCaptionLight, .shrinkTo = 20});
  // The two buttons span 185 to 305 and 312 to 432, inside the row's right edge at 440. ShowOnline
  // hides joinBtn per friend, and removeBtn keeps its place.
  row->joinBtn = Action("btnJoinFriend", go, {{120, 90}, {245, 0}}, Tr("word_join"));
  row->removeBtn = Action("btnRemoveFriend", go, {{120, 90}, {372, 0}}, Tr("word_remove"), Color{0.85f, 0.3f, 0.35f});
  list.friendListPanel = row;
  // Inactive because it is just a pattern; UpdateFriendPanel switches on the rows it takes.
  go->SetActive(false);
}

void FriendCanvasBuilder::BuildRequestRow(FriendRequestListBgPanel& list, GameObject* window) {
  GameObject* go = K::Image("friendRequestPanel", window, {kRow}, P::kPanelMist)->gameObject();
  auto* row = go->AddComponent<FriendRequestPanel>();
  // Spans -410 to 150, ending 35 before the accept button.
  row->txt_info = K::Text("txt_info", go, {{560, 130}, {-130, 0}}, kRowText);
  row->agreeBtn = Action("btnAgree", go, {{120, 90}, {245, 0}}, Tr("word_accept"));
  row->rejectBtn = Action("btnReject", go, {{120, 90}, {372, 0}}, Tr("word_reject"), Color{0.85f, 0.3f, 0.35f});
  list.friendRequestPanel = row;
  go->SetActive(false);
}

}  // namespace brisora
