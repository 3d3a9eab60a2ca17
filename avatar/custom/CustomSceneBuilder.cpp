/*
 * Creates the scene's objects in code and wires them together through component fields and event
 * handlers. The manager and avatar come first because the bar, the turn button and the picker are
 * tied to them; the hair colour row comes last because it needs both the picker and the popup
 * canvas. Tiles are built once into pools sized from the item data. From then on the picker's
 * OnShowPartEvent drives the rest: each listing refreshes the advertisement offers, the coin
 * offers and the hair colour row.
 */
#include "avatar/custom/CustomSceneBuilder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/base/LanguageManager.h"
#include "app/popup/PopUpWindow.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/custom/CharacterPartButtomMovement.h"
#include "avatar/custom/CharacterPartButton.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "avatar/custom/CharacterSkinButton.h"
#include "records/avatar/CharacterSkinData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/custom/CustomBackground.h"
#include "avatar/custom/CustomCategoryButton.h"
#include "avatar/custom/CustomCategoryButtonContiner.h"
#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomTopUI.h"
#include "avatar/custom/DirectionButton.h"
#include "avatar/catalog/ItemPartDataContainer.h"
#include "avatar/catalog/ItemPartDataLoader.h"
#include "avatar/items/NewItemIcon.h"
#include "avatar/pose/PoseAnimManager.h"
#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "avatar/custom/CharacterAdsPartButton.h"
#include "avatar/custom/CharacterAdsPartButtonContainer.h"
#include "avatar/custom/CharacterCoinPartButton.h"
#include "avatar/custom/CharacterCoinPartButtonContainer.h"
#include "avatar/items/ItemAdsInventory.h"
#include "avatar/custom/CustomHairColorPopup.h"
#include "avatar/custom/HairColorButton.h"
#include "avatar/custom/HairColorButtonContainer.h"
#include "avatar/custom/RGBPaletteButton.h"
#include "records/avatar/CharacterHairColorData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using K = UiKit;
using P = UiPalette;
namespace ui = platform::ui;

// Five 190-unit cells with four gaps of 8 take 982 of the grid's 1000 units; a larger cell or gap
// has only 18 units to spare.
constexpr float kCell = 190;
constexpr Vector2 kCellSize{kCell, kCell};
constexpr Vector2 kGridSize{1000, 840};
constexpr Vector2 kGridPos{0, -72};
// A tab's index is cast straight to CharacterPartType, so the captions below must stand in the
// order of that enum.
constexpr int kTabTypes = 15;  // SKIN, the part types 1..13 and one accessory tab
// The tabs' captions, by tab.
constexpr const char* kTabKeys[kTabTypes] = {
    "word_part_skin",      "word_part_hair_front",  "word_part_hair_back",    "word_part_eye",
    "word_part_eyebrow",   "word_part_mouth",       "word_part_face",         "word_part_top_inner",
    "word_part_top_outer", "word_part_bottom_pants", "word_part_bottom_skirt", "word_part_onepiece",
    "word_part_shoes",     "word_part_socks",       "word_part_accessory"};

std::string Tr(std::string_view key) { return LanguageManager::TranslateLanguage(key); }

// The pool must hold the empty-slot/clear button and every code of the largest listing.
size_t PartPoolSize() {
  // The accessory types share one tab, so their counts add up, while each other type is listed
  // alone and only the longest matters. With a longest type of 40 and accessories of 25 and 30,
  // the pool is 1 + max(40, 55) = 56. A type without a loader counts as 0.
  int largest = 0, accessories = 0;
  // Starts at 1 because type 0, the skin, has its own buttons and grid.
  for (int t = 1; t < ItemPartDataContainer::kPartTypeCount; ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    ItemPartDataLoader* loader = ItemPartDataContainer::GetLoader(type);
    const int n = loader ? loader->GetItemCount() : 0;
    if (CharacterPartButtonContainer::IsAcc(type)) accessories += n;
    else largest = std::max(largest, n);
  }
  return static_cast<size_t>(1 + std::max(largest, accessories));
}

// A scroll view at `pos` whose content is a five-column grid named `contentName`.
GameObject* Grid(const std::string& scrollName, const std::string& contentName, GameObject* parent,
                 platform::Weak<ui::ScrollRect>& scroll) {
  // The view is the fixed window that clips and scrolls; the content inside it holds the tiles and
  // takes its height from them.
  GameObject* view = K::Rect(scrollName, parent, {kGridSize, kGridPos});
  view->AddComponent<ui::RectMask2D>();
  K::Paint(view, P::kGridBack);
  auto* rect = view->AddComponent<ui::ScrollRect>();
  rect->set_horizontal(false);
  // This height is only the starting one: the size fitter below replaces it with what the grid's
  // rows need, which sets how far the view can scroll.
  GameObject* content = K::Rect(contentName, view, K::Box::TopStrip(kGridSize.y));
  auto* crt = content->GetComponent<ui::RectTransform>();
  auto* grid = content->AddComponent<ui::GridLayoutGroup>();
  grid->set_cellSize(kCellSize);
  grid->set_spacing({8, 8});
  grid->set_constraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
  // kRowCount is the number of tiles in one row, hence the column count.
  grid->set_constraintCount(CharacterPartButtonContainer::kRowCount);
  content->AddComponent<ui::ContentSizeFitter>()->set_verticalFit(ui::FitMode::PreferredSize);
  rect->set_content(crt);
  rect->set_viewport(view->GetComponent<ui::RectTransform>());
  // The caller gets both ends: the scroll view through the reference, to show or scroll, and the
  // content as the result, to parent tiles to.
  scroll = rect;
  return content;
}

// Builds one pooled tile with its marks but no item; the index serves only to name the object.
CharacterPartButton* PartButton(GameObject* parent, size_t index) {
  GameObject* go = K::Image("partButton" + std::to_string(index), parent, {kCellSize}, P::kCell)->gameObject();
  auto* button = go->AddComponent<CharacterPartButton>();
  button->partButton = go->AddComponent<ui::Button>();
  button->buttonImage = K::Picture("buttonImage", go, {{150, 150}, {0, 10}}, Color::White());
  // Item pictures differ in shape, so each is fitted into the 150-unit square without stretching.
  button->buttonImage->set_preserveAspect(true);
  button->selectImage = K::Picture("selectImage", go, {kCellSize}, P::kSelectCell);
  button->starImage = K::Picture("starImage", go, {{40, 40}, {-65, 65}}, P::kClearWhite);
  button->particleTagImage = K::Picture("particleTagImage", go, {{40, 24}, {65, 70}}, P::kParticleTag);
  // The mark of a tile with no count (the empty slot and the clear tile): an infinity sign where
  // the count stands, in the count's look.
  button->infiniteImage = K::Picture("infiniteImage", go, {{50, 40}, {60, -72}}, Color(1, 1, 1, 0));
  // The image above is fully transparent and only holds this text, so switching its object on or
  // off switches the sign.
  K::Text("infiniteText", button->infiniteImage->gameObject(), K::Box::Fill(), {.size = 34, .color = P::kCaptionLight},
          "\u221E");
  button->countText = K::Text("countText", go, {{120, 40}, {40, -72}}, {.size = 30, .color = P::kCaptionLight});
  // Takes the taps on an item with no copy left: shakes the icon.
  GameObject* none = K::Button("noneItemMovementButton", go, {kCellSize}, P::kDimCell)->gameObject();
  // The movement gets the icon's rect, so the cell and its marks stay still while the icon shakes.
  none->AddComponent<CharacterPartButtomMovement>()->itemImage = button->buttonImage->rectTransform();
  // Starts inactive because it covers the whole cell and would otherwise take the taps meant for
  // partButton.
  none->SetActive(false);
  button->noneItemMovementButton = none;
  GameObject* badge = K::Image("newItemIcon", go, {{30, 30}, {70, -10}}, P::kWarning)->gameObject();
  button->newItemIcon = badge->AddComponent<NewItemIcon>();
  button->selectImage->gameObject()->SetActive(false);
  return button;
}

// Uses the same cell size as the part tiles, so one Grid layout serves both. The white picture is
// a starting state; no skin colour is set here.
CharacterSkinButton* SkinButton(GameObject* parent, size_t index) {
  GameObject* go = K::Button("skinButton" + std::to_string(index), parent, {kCellSize}, P::kCell)->gameObject();
  auto* skin = go->AddComponent<CharacterSkinButton>();
  skin->colorImage = K::Picture("colorImage", go, {{140, 140}}, Color::White());
  skin->selectImage = K::Picture("selectImage", go, {kCellSize}, P::kSelectCell);
  return skin;
}

// Two rows of tabs over the grid: the skin and the head's parts, then the clothes.
void BuildTabs(GameObject* parent) {
  // Eight to a row puts tabs 0 to 7 in the first line, the inner top included, and tabs 8 to 14 in
  // the second.
  constexpr int kPerRow = 8;
  constexpr float kWidth = 1060.0f / kPerRow, kHeight = 66, kRowStep = 72;
  GameObject* row = K::Rect("CustomCategoryButtonContiner", parent, {{1060, 2 * kRowStep}, {0, 434}});
  auto* continer = row->AddComponent<CustomCategoryButtonContiner>();
  // Captions stay on one line and shrink from 26 down to 16 when a translation is long.
  const K::TextLook look{.size = 26, .color = P::kInkSoft, .wrap = false, .shrinkTo = 16};
  for (int t = 0; t < kTabTypes; ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    const std::string typeName(CharacterSpriteContainer::GetPartTypeName(type));
    const int column = t % kPerRow, line = t / kPerRow;
    const K::Box box{{kWidth - 6, kHeight}, {(column + 0.5f) * kWidth - 530, kRowStep / 2 - line * kRowStep}};
    GameObject* go =
        K::Tab("categoryButton" + typeName, row, box, t == 0, {.text = Tr(kTabKeys[t]), .look = look, .inset = {6, 4}})
            ->gameObject();
    auto* tab = go->AddComponent<CustomCategoryButton>();
    tab->characterPartType = type;
    tab->selectImage = K::Picture("selectImage", go, {{kWidth - 30, 6}, {0, -kHeight / 2 + 6}}, P::kSelectMark)->gameObject();
    // The skin tab gets no new-item mark, so its newItemIcon stays null.
    if (t > 0) {
      // K::Badge can return null; a plain square near the tab's upper right corner then stands in,
      // at x = 66.25 - 12 = 54.25.
      ui::Image* badge = K::Badge(go);
      if (!badge) badge = K::Picture("newItemIcon", go, {{18, 18}, {kWidth / 2 - 12, 24}}, P::kWarning);
      tab->newItemIcon = badge->gameObject();
    }
    continer->customCategoryButtons.emplace_back(tab);
  }
}

// After the owned items in the part grid: the empty cells completing their last row, the
// advertisement offers and the coin offers, listed again after each listing of the picker.
void BuildOffers(CharacterPartButtonContainer* picker, GameObject* grid, size_t coinPool) {
  // Both containers sit on the picker's own object, while their tiles go into the part grid behind
  // the part buttons. The order of creation here, empty cells, advertisement offers, coin offers,
  // is the order in which they follow the owned items.
  auto* ads = picker->gameObject()->AddComponent<CharacterAdsPartButtonContainer>();
  auto* coins = picker->gameObject()->AddComponent<CharacterCoinPartButtonContainer>();
  coins->characterAdsPartButtonContainer = ads;
  // A last row that holds at least one tile lacks at most kRowCount - 1. With five columns, 12
  // tiles leave 2 in the last row and need 3 empty cells, and 10 tiles need none.
  for (int i = 0; i < CharacterPartButtonContainer::kRowCount - 1; ++i) {
    GameObject* empty = K::Picture("empButton" + std::to_string(i), grid, {kCellSize}, P::kClear)->gameObject();
    empty->SetActive(false);
    ads->empButtons.emplace_back(empty);
  }
  for (int i = 0; i < ItemAdsInventory::ADS_ITEM_COUNT; ++i) {
    CharacterAdsPartButton* offer = CharacterAdsPartButton::Build(grid, i, kCellSize);
    // One offer's event resets the whole container, not just that offer.
    offer->OnAllShowEvent.Add(ads, [ads] { ads->OnReset(); });
    ads->characterAdsPartButton.emplace_back(offer);
  }
  // The caller passes the part pool's size, so there is room for a tile per item of the largest
  // listing.
  for (size_t i = 0; i < coinPool; ++i) {
    CharacterCoinPartButton* offer = CharacterCoinPartButton::Build(grid, i, kCellSize);
    // After a purchase the picker shows its current part again, so the listing is redone there and
    // not patched by the offer.
    offer->OnBuyEvent.Add(picker, [picker] { picker->SetShowNowPart(); });
    coins->characterCoinPartButtons.emplace_back(offer);
  }
  // Only ads needs the number of empty cells. It is filled before coins, which holds a pointer to
  // it, so keep this order.
  picker->OnShowPartEvent.Add(coins, [ads, coins](CharacterPartType type, int empty) {
    ads->SetAdsPartButton(type, empty);
    coins->SetButton(type);
  });
}

// The swatch row above the tabs, shown with the hair; its last button opens the colour popup.
void BuildHairColors(CharacterPartButtonContainer* picker, GameObject* popups) {
  // The row spans 513 to 577 in the picker's units, just clear of the tabs, whose top edge is at
  // 434 + 72 = 506.
  GameObject* row = K::Rect("hairColorButtonContainer", picker->gameObject(), {{1060, 64}, {0, 545}});
  auto* swatches = row->AddComponent<HairColorButtonContainer>();
  swatches->row = row;
  // Swatches are 50 wide, so a step of 56 leaves 6 between them; the first one's left edge is at
  // -525, inside the row's -530.
  constexpr float kStep = 56, kFirstX = -500;
  const int n = CharacterHairColorData::Length();
  for (int i = 0; i < n; ++i) swatches->hairColorButtonPool.emplace_back(HairColorButton::Build(row, i, kFirstX + kStep * i));
  // Placed after the last swatch whatever the palette's length. With 10 colours the last swatch
  // ends at 4 + 25 = 29, and this button, centred at 100, begins at 45.
  ui::Button* open = K::Button("rgbPaletteButton", row, {{110, 56}, {kFirstX + kStep * n + 40, 0}}, P::kButtonLink,
                               {.text = "RGB", .look = {.size = 28}});
  swatches->paletteChoiceObject = K::Picture("paletteChoiceObject", open->gameObject(), {{96, 8}, {0, -33}}, P::kSelectMark)->gameObject();
  auto* palette = open->gameObject()->AddComponent<RGBPaletteButton>();
  // Built under the popup canvas, not under this row, so hiding the row does not hide an open
  // popup.
  palette->customHairColorPopup = CustomHairColorPopup::Build(popups);
  palette->hairColorButtonContainer = swatches;
  open->onClick.Add(palette, [palette] { palette->OnClick(); });
  // Hidden until a listing reaches CheckActive, which decides by part type.
  row->SetActive(false);
  // Init runs at each listing before CheckActive; the empty cell count is of no use here and is
  // ignored.
  picker->OnShowPartEvent.Add(swatches, [swatches](CharacterPartType type, int) {
    swatches->Init();
    swatches->CheckActive(type);
  });
}

CharacterPartButtonContainer* BuildPicker(GameObject* canvas) {
  GameObject* go = K::Rect("CharacterPartButtonContainer", canvas, {{1080, 1000}, {0, -440}});
  auto* picker = go->AddComponent<CharacterPartButtonContainer>();
  BuildTabs(go);
  // Grid fills the picker's scroll field through its last argument and returns the content that
  // the tiles are parented to.
  GameObject* parts = Grid("partButtonScroll", "partButtonParent", go, picker->partButtonScroll);
  const size_t pool = PartPoolSize();
  for (size_t i = 0; i < pool; ++i) picker->partButtons.emplace_back(PartButton(parts, i));
  // The field takes the scroll view's object, not the content that bears this name, so switching
  // it covers the background, the mask and the tiles together.
  picker->partButtonParent = picker->partButtonScroll->gameObject();
  // Must follow the loop above: the offers share the part grid and have to come after the part
  // tiles.
  BuildOffers(picker, parts, pool);
  GameObject* skins = Grid("skinButtonScroll", "skinButtonParent", go, picker->skinButtonScroll);
  // One button per skin colour, added in index order.
  for (int i = 0; i < CharacterSkinData::Length(); ++i) picker->characterSkinButtons.emplace_back(SkinButton(skins, i));
  picker->skinButtonParent = picker->skinButtonScroll->gameObject();
  return picker;
}

// The bar's top edge is 40 units below the screen's, where a top element's banner move expects it
// (AdTopUI): with the banner shown it then ends where the banner does.
CustomTopUI* BuildTopUI(GameObject* canvas, CustomManager* manager) {
  // Centred at 840 and 160 tall, the bar reaches up to 920, which is 40 below a half height of
  // 960.
  GameObject* bar = K::Rect("CustomTopUI", canvas, {{1080, 160}, {0, 840}});
  auto* top = bar->AddComponent<CustomTopUI>();
  ui::Button* leave = PopUpWindow::Button("noneSaveButton", bar, {-380, 0}, P::kButtonNo, Tr("word_leave"));
  ui::Button* trash = PopUpWindow::Button("trashButton", bar, {0, 0}, P::kButtonNo, Tr("word_reset"));
  ui::Button* save = PopUpWindow::Button("saveButton", bar, {380, 0}, P::kButtonConfirm, Tr("word_save"));
  // The clicks go to the OnClick methods, which ask first, and not straight to Cancle, Reset or
  // Save.
  leave->onClick.Add(manager, [manager] { manager->OnClickCancle(); });
  trash->onClick.Add(manager, [manager] { manager->OnClickReset(); });
  save->onClick.Add(manager, [manager] { manager->OnClickSave(); });
  top->noneSaveButton = leave->gameObject();
  top->trashButton = trash->gameObject();
  top->saveButton = save->gameObject();
  return top;
}

// The click only toggles the avatar. The DirectionButton listens to that avatar for its picture,
// so a turn made elsewhere shows on the button too.
void BuildDirectionButton(GameObject* canvas, CharacterDirection* avatar) {
  ui::Button* turn = PopUpWindow::Button("directionButton", canvas, {380, 300}, P::kButtonNo, Tr("word_turn"));
  turn->onClick.Add(avatar, [avatar] { avatar->Toggle(); });
  auto* direction = turn->gameObject()->AddComponent<DirectionButton>();
  direction->button = turn->gameObject()->GetComponent<ui::Image>();
  direction->characterDirection = avatar;
}

// World-space, behind the avatar (the backdrop colour is the camera's); pattern pictures go under
// "repeatObject".
void BuildBackground() {
  GameObject* go = GameObject::Create("CustomBackground");
  GameObject* pattern = GameObject::Create("repeatObject", go);
  // Five units deeper than z = 0, on the far side from the camera at z = -10, so the pattern stays
  // behind.
  pattern->transform().set_localPosition({0, 0, 5});
  go->AddComponent<CustomBackground>()->repeatObject = pattern;
}

}  // namespace

// Creates and wires everything between BeginBuild and EndBuild, then returns the manager with its
// avatar, bar, picker and popup fields set; coinCanvas is left unset.
CustomManager* CustomSceneBuilder::BuildCustomScene(CustomManager::MoveScene moveScene) {
  platform::App& app = platform::App::Current();
  app.BeginBuild();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(6.5f);
  cam->transform().set_localPosition({0, 0, -10});
  cam->set_backgroundColor(P::kBackgroundCustom);
  BuildBackground();

  auto* manager = GameObject::Create("CustomManager")->AddComponent<CustomManager>();
  manager->moveScene = std::move(moveScene);
  CharacterDirection* avatar = CharacterDirection::Build(nullptr, "CustomCharacterDirection");
  auto* character = GameObject::Create("CustomCharacter")->AddComponent<CustomCharacter>();
  character->characterDirection = avatar;
  character->poseAnimManager = avatar->gameObject()->AddComponent<PoseAnimManager>();
  manager->customCharacter = character;

  GameObject* canvas = K::Canvas("CustomCanvas", nullptr, 0);
  // An empty rect that draws nothing: it gives the character a reference point on the canvas, 84
  // units above the centre.
  GameObject* spot = K::Rect("characterPositionUI", canvas, {{10, 10}, {0, 84}});
  character->characterPositionUI = spot->GetComponent<ui::RectTransform>();
  manager->customTopUI = BuildTopUI(canvas, manager);
  BuildDirectionButton(canvas, avatar);
  manager->characterPartButtonContainer = BuildPicker(canvas);

  // The order of 100 against the main canvas's 0 keeps the popups above the picker and the bar.
  GameObject* popups = K::Canvas("ChoicePopupCanvas", nullptr, 100);
  manager->choicePopup = AvatarPopupsBuilder::BuildChoicePopup(popups);
  // Needs the picker assigned above and the popup canvas, so it cannot move into BuildPicker as
  // that stands.
  BuildHairColors(manager->characterPartButtonContainer.get(), popups);
  app.EndBuild();
  return manager;
}

}  // namespace brisora
