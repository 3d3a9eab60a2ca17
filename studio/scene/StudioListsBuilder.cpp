/*
 * Builds the widget tree of the lists panel and hands its parts to the components that run it.
 * Build lays out the tab row, then makes each list in two steps: Grid creates the scroll view with
 * its list component, and Fill adds a fixed number of cells to the grid and to the list's pool.
 * The container receives the tabs and lists as they are made. The pools in Parts must be built
 * first, because the spawners and the scaler are copied out of them here.
 */
#include "studio/scene/StudioListsBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/NativeSizeImage.h"
#include "app/widgets/UiKit.h"
#include "app/widgets/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

namespace ui = platform::ui;
using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

// Five cells fit the 1080 wide view: 5 * 190 plus four gaps of 14 plus 20 padding on both sides is
// 1046. A larger cell or more columns must keep that sum within 1080, as the lists do not scroll
// sideways.
constexpr Vector2 kCell{190, 190};
constexpr float kListHeight = StudioListsBuilder::kPanelHeight - StudioListsBuilder::kTabHeight;
constexpr Color kCover{0.4f, 0.4f, 0.45f, 0.55f};

std::string Named(const char* kind, int i) { return kind + std::to_string(i); }

// A list: a scroll view over the panel's lower part whose content is a five-column grid.
template <class List>
List* Grid(const char* name, GameObject* panel, GameObject*& content, platform::Weak<ui::ScrollRect>* scroll) {
  GameObject* view = K::Rect(name, panel, K::Box::Pinned({0.5f, 0}, {1080, kListHeight}));
  view->AddComponent<ui::RectMask2D>();
  K::Paint(view, P::kGridBack);
  auto* rect = view->AddComponent<ui::ScrollRect>();
  rect->set_horizontal(false);
  // The content starts as high as the view, and the fitter added below then sizes it to its rows:
  // 20 cells make four rows, 4 * 190 + 3 * 14 + 2 * 20 = 842, which exceeds the view's 530 and so
  // scrolls.
  content = K::Rect("content", view, K::Box::TopStrip(kListHeight));
  auto* grid = content->AddComponent<ui::GridLayoutGroup>();
  grid->set_cellSize(kCell);
  grid->set_spacing({14, 14});
  grid->set_padding({20, 20, 20, 20});
  grid->set_constraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->set_constraintCount(5);
  content->AddComponent<ui::ContentSizeFitter>()->set_verticalFit(ui::FitMode::PreferredSize);
  rect->set_content(content->GetComponent<ui::RectTransform>());
  rect->set_viewport(view->GetComponent<ui::RectTransform>());
  if (scroll) *scroll = rect;
  return view->AddComponent<List>();
}

ui::Button* Cell(const std::string& name, GameObject* parent) {
  return K::Button(name, parent, {kCell}, P::kCell);
}

// `count` buttons "<prefix><i>" in the grid, each a cell with a component B dressed by `dress`,
// appended to `pool`; hidden until their list shows them unless `shown`.
template <class B, class Pool, class Dress>
void Fill(GameObject* content, const char* prefix, int count, Pool& pool, Dress dress, bool shown = false) {
  // Cells are created and pooled in index order, so the i-th button added here is the one named
  // with i, and the pool order matches the order in the grid.
  for (int i = 0; i < count; ++i) {
    ui::Button* cell = Cell(Named(prefix, i), content);
    auto* b = cell->gameObject()->AddComponent<B>();
    b->button = cell;
    dress(*b, cell->gameObject());
    cell->gameObject()->SetActive(shown);
    pool.emplace_back(b);
  }
}

ui::RawImage* Portrait(GameObject* cell) {
  return K::Rect("buttonImage", cell, {{180, 180}})->AddComponent<ui::RawImage>();
}

StudioObjectButtonList* ObjectList(GameObject* panel, const StudioListsBuilder::Parts& parts) {
  GameObject* content = nullptr;
  platform::Weak<ui::ScrollRect> scroll;
  auto* list = Grid<StudioObjectButtonList>("studioObjectButtonList", panel, content, &scroll);
  list->studiObjectScroll = scroll;
  // Capturing `parts` by reference works because Fill calls the function during this call and does
  // not keep it.
  auto dress = [&parts](StudioObjectButton& b, GameObject* go) {
    ui::Image* image = K::Picture("studioObjectImage", go, {{150, 150}}, Color::White());
    image->set_preserveAspect(true);
    b.studioObjectImage = image;
    auto* fitter = go->AddComponent<NativeSizeImage>();
    fitter->targetImage = image;
    b.nativeSizeImage = fitter;
    b.specialObjectIcon = K::Icon("specialObjectIcon", go, K::Box::Pinned({1, 1}, {48, 48}), "badge_new")->gameObject();
    b.galaryIcon = K::Icon("galaryIcon", go, {{110, 110}}, "icon_studio")->gameObject();
    b.emptySpeechBubbleIcon = K::Picture("emptySpeechBubbleIcon", go, {{130, 90}}, Color::White())->gameObject();
    b.studioBackground = parts.background;
    b.stickerSpawner = parts.pools->stickers;
    b.speechBubbleSpawner = parts.pools->speechBubbles;
    b.frameSpawner = parts.pools->frames;
  };
  // The only list whose cells start active; the other four leave out `shown` and start hidden.
  Fill<StudioObjectButton>(content, "studioObjectButton", StudioListsBuilder::kObjectButtons, list->buttonPools, dress,
                           true);
  return list;
}

CharacterImageButtonList* CharacterList(GameObject* panel, const StudioListsBuilder::Parts& parts) {
  GameObject* content = nullptr;
  auto* list = Grid<CharacterImageButtonList>("characterImageButtonList", panel, content, nullptr);
  Fill<CharacterImageButton>(content, "characterImageButton", StudioListsBuilder::kCharacterButtons,
                             list->characterImageButtonPool, [&parts](CharacterImageButton& b, GameObject* go) {
                               b.buttonImage = Portrait(go);
                               b.characterImageSpawner = parts.pools->characterImages;
                             });
  return list;
}

PoseButtonList* PoseList(GameObject* panel, const StudioListsBuilder::Parts& parts) {
  GameObject* content = nullptr;
  platform::Weak<ui::ScrollRect> scroll;
  auto* list = Grid<PoseButtonList>("poseButtonList", panel, content, &scroll);
  list->scrollRect = scroll;
  list->poseCaptureCamera = parts.camera;
  Fill<PoseButton>(content, "poseButton", StudioListsBuilder::kPoseButtons, list->poseButtonPool,
                   [](PoseButton& b, GameObject* go) { b.buttonImage = Portrait(go); });
  return list;
}

ExpressionButtonList* ExpressionList(GameObject* panel) {
  GameObject* content = nullptr;
  platform::Weak<ui::ScrollRect> scroll;
  auto* list = Grid<ExpressionButtonList>("expressionButtonList", panel, content, &scroll);
  list->scrollRect = scroll;
  Fill<ExpressionButton>(content, "expressionButton", StudioListsBuilder::kExpressionButtons,
                         list->expresstionButtonPool, [](ExpressionButton& b, GameObject* go) {
                           b.emogeImage = K::Picture("emogeImage", go, {{130, 130}}, Color::White());
                         });
  return list;
}

EmoticonButtonList* EmoticonList(GameObject* panel) {
  GameObject* content = nullptr;
  platform::Weak<ui::ScrollRect> scroll;
  auto* list = Grid<EmoticonButtonList>("emoticonButtonList", panel, content, &scroll);
  list->scrollRect = scroll;
  Fill<EmoticonButton>(content, "emoticonButton", StudioListsBuilder::kEmoticonButtons, list->emotionButtonPool,
                       [](EmoticonButton& b, GameObject* go) {
                         // The face is added before the eyes so that they are drawn on top of it;
                         // later siblings cover earlier ones.
                         K::Picture("face", go, {{150, 150}}, {1.0f, 0.87f, 0.72f});
                         // Left eye first: x = -36 gives "eyeLeft", then 36 gives "eyeRight", so
                         // the left eye comes before the right one in eyeImage. At 70 wide and 72
                         // apart the two do not overlap.
                         for (float x : {-36.0f, 36.0f}) {
                           ui::Image* eye = K::Picture(x < 0 ? "eyeLeft" : "eyeRight", go, {{70, 70}, {x, 10}},
                                                       Color::White());
                           eye->set_preserveAspect(true);
                           b.eyeImage.emplace_back(eye);
                         }
                       });
  return list;
}

// Divides the 1080 wide row into eight slots of 135. Each tab is 6 narrower than its slot and
// shifted by 3, leaving equal margins: slot 4 starts at 3 + 4 * 135 = 543 and is 129 wide. The
// slot counts from the left edge of whichever object is passed as `row`.
ui::Button* Tab(const char* name, const char* key, GameObject* row, int slot) {
  const float width = 1080.0f / 8;
  return K::Tab(name, row, K::Box::Pinned({0, 0.5f}, {width - 6, StudioListsBuilder::kTabHeight - 10}, {3 + slot * width, 0}),
                true, {.text = LanguageManager::TranslateLanguage(key), .look = {.size = 28, .shrinkTo = 18}});
}

// Fills slots 5 to 7 of the tab row with a group of its own, 405 wide and starting at 675. Its
// tabs are children of that group, so their slots count from 0 again and the group can be hidden
// or moved as one.
CharacterEditButtonList* EditTabs(GameObject* row, NoticeBar* noticeBar) {
  const float width = 1080.0f / 8;
  GameObject* go = K::Rect("characterEditButtonList", row, K::Box::Pinned({0, 0.5f}, {width * 3, StudioListsBuilder::kTabHeight}, {5 * width, 0}));
  auto* edit = go->AddComponent<CharacterEditButtonList>();
  edit->characterEditButtonBgImage = K::Picture("characterEditButtonBgImage", go, K::Box::Fill(), {0.9f, 0.8f, 1.0f, 0.6f});
  edit->noticeBar = noticeBar;
  // Member pointers let one loop fill six differently named fields; each row must pair a tab with
  // its own cover.
  struct EditTab {
    const char* tab;
    const char* cover;
    const char* key;
    platform::Weak<ui::Button> CharacterEditButtonList::*tabField;
    platform::Weak<ui::Button> CharacterEditButtonList::*coverField;
  };
  const EditTab tabs[] = {
      {"poseButton", "poseMovementButton", "studio_tab_pose", &CharacterEditButtonList::poseButton,
       &CharacterEditButtonList::poseMovementButton},
      {"expresstionButton", "expresstionMovementButton", "studio_tab_expression",
       &CharacterEditButtonList::expresstionButton, &CharacterEditButtonList::expresstionMovementButton},
      {"emoticonButton", "emoticonMovementButton", "studio_tab_emoticon", &CharacterEditButtonList::emoticonButton,
       &CharacterEditButtonList::emoticonMovementButton}};
  for (int i = 0; i < 3; ++i) {
    ui::Button* tab = Tab(tabs[i].tab, tabs[i].key, go, i);
    edit->*tabs[i].tabField = tab;
    // The cover is a child that fills its tab, so it lies over the tab and follows it when that is
    // hidden.
    edit->*tabs[i].coverField = K::Button(tabs[i].cover, tab->gameObject(), K::Box::Fill(), kCover);
  }
  return edit;
}

}  // namespace

StudioListUIContainer* StudioListsBuilder::Build(GameObject* canvas, const Parts& parts) {
  GameObject* panel = K::Rect("buttonScroll", canvas, K::Box::Pinned({0.5f, 0}, {1080, kPanelHeight}));
  K::Paint(panel, {1, 1, 1, 0.85f});
  auto* container = panel->AddComponent<StudioListUIContainer>();
  container->studioObjectScaler = parts.pools->scaler;
  GameObject* row = K::Rect("tabs", panel, K::Box::Pinned({0.5f, 1}, {1080, kTabHeight}));
  // Slots 0 to 4 belong to these tabs and 5 to 7 to EditTabs; together they use up the eight slots
  // Tab divides the row into.
  container->characterImageButton = Tab("characterImageButton", "studio_tab_character", row, 0);
  container->backgroundButton = Tab("backgroundButton", "studio_tab_background", row, 1);
  container->frameButton = Tab("frameButton", "studio_tab_frame", row, 2);
  container->stickerButton = Tab("stickerButton", "studio_tab_sticker", row, 3);
  container->speechBubbleButton = Tab("speechBubbleButton", "studio_tab_bubble", row, 4);
  container->characterEditButtonList = EditTabs(row, parts.noticeBar);
  container->buttonSelectImage = K::Picture("buttonSelectImage", panel, K::Box::Pinned({0.5f, 1}, {110, 10}, {0, -kTabHeight}),
                                            P::kBrand)->gameObject();
  // All five lists take up the same rectangle below the tabs, so showing one means hiding the
  // others; the code here hides only cells, not whole lists.
  container->studioObjectButtonList = ObjectList(panel, parts);
  container->characterImageButtonList = CharacterList(panel, parts);
  container->poseButtonList = PoseList(panel, parts);
  container->expressionButtonList = ExpressionList(panel);
  container->emoticonButtonList = EmoticonList(panel);
  return container;
}

}  // namespace brisora
