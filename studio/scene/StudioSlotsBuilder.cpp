/*
 * Builds the saved-slot pages of the screenshot view: a full-screen slide show and a grid of slot
 * previews, plus the three buttons on the given top bar that open them or save. Both pages start
 * hidden and work on the manager's single slot container through a pointer, so they see the same
 * data and the manager must outlive them. Saving and loading go back through the manager, and a
 * finished load also closes the grid and returns to the edit view.
 */
#include "studio/scene/StudioSlotsBuilder.h"

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/widgets/SceneKit.h"
#include "app/widgets/UiKit.h"
#include "app/widgets/UiPalette.h"
#include "platform/core/Owner.h"
#include "platform/ui/RawImage.h"
#include "studio/scene/StudioManager.h"
#include "app/ads/AdManager.h"
#include "studio/slots/SlideShowPage.h"
#include "studio/slots/StudioSlotPreviewList.h"

namespace brisora {

namespace ui = platform::ui;
using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;

namespace {

// Has to match the height used for the scene's other top buttons, because the buttons made here
// share a bar with "backToEditButton".
constexpr float kTopY = SceneKit::kTopControlsTop - 60;
constexpr platform::Vector2 kButton{150, 110};

ui::Button* Button(const char* name, GameObject* parent, platform::Vector2 pos, const std::string& text) {
  return K::Button(name, parent, {kButton, pos}, P::kButton, {.text = text, .look = {.size = 28, .shrinkTo = 18}});
}

// Returns the lowest empty index: with slots 0 and 1 taken, it gives 2. When none is empty it
// gives the last index, so a save then goes to the last slot.
int FirstEmptySlot(const StudioSlotDataContainer& slots) {
  for (int i = 0; i < StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT; ++i)
    if (slots.studioSlotDatas[static_cast<size_t>(i)].IsEmpty()) return i;
  return StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT - 1;
}

constexpr int kColumns = 5;
constexpr platform::Vector2 kCell{200, 356};
// Distance between cell centres. Subtracting the cell size leaves gaps of 10 across and 16 down.
constexpr platform::Vector2 kCellStep{210, 372};
constexpr float kGridTop = 676;

ui::Button* InfoButton(const std::string& name, GameObject* info, float y, const char* key) {
  return K::Button(name, info, {{180, 70}, {0, y}}, P::kButton,
                   {.text = LanguageManager::TranslateLanguage(key), .look = {.size = 26, .shrinkTo = 16}});
}

// One cell: the preview button with its number and picture, and the info page over it.
StudioSlotPreview* BuildPreview(GameObject* grid, int i) {
  const std::string n = std::to_string(i);
  // Columns are centred on x = 0 and rows run down from kGridTop. For i = 7, column 2 and row 1, x
  // is -420 + 420 = 0 and y is 676 - 178 - 372 = 126.
  const platform::Vector2 pos{-(kColumns - 1) * kCellStep.x / 2 + static_cast<float>(i % kColumns) * kCellStep.x,
                              kGridTop - kCell.y / 2 - static_cast<float>(i / kColumns) * kCellStep.y};
  ui::Button* cell = K::Button("slotPreview" + n, grid, {kCell, pos}, P::kPanelMist);
  auto* preview = cell->gameObject()->AddComponent<StudioSlotPreview>();
  GameObject* picture = K::Rect("slotPreviewImage" + n, cell->gameObject(), K::Box::Fill({6, 6}));
  auto* image = picture->AddComponent<ui::RawImage>();
  // The picture fills most of the cell, so it must let touches through to the cell's button.
  image->set_raycastTarget(false);
  preview->previewRawImage = image;
  // The shown number is i + 1, while object names and slot indices count from 0.
  preview->countText = K::Text("slotCount" + n, cell->gameObject(), {{60, 50}, {-60, kCell.y / 2 - 34}},
                               {.size = 30, .style = ui::FontStyle::Bold}, std::to_string(i + 1));
  // A child of the cell, created after the picture and the number so that it covers both.
  GameObject* info = K::Panel("slotInfo" + n, cell->gameObject(), {0, 0, 0, 0.72f})->gameObject();
  preview->infoImage = info;
  // Turns a member function into a click handler and returns the button, so the result can be
  // stored. Only the load button is kept as a field.
  const auto bind = [preview](ui::Button* b, void (StudioSlotPreview::*step)()) {
    b->onClick.Add(platform::Owner(preview), [preview, step] { (preview->*step)(); });
    return b;
  };
  // The four buttons stand 80 apart from 120 down to -120. At 70 high they reach from 155 to -155,
  // within the cell's half height of 178.
  preview->loadButton = bind(InfoButton("slotLoadButton" + n, info, 120, "studio_slot_load"), &StudioSlotPreview::LoadData);
  bind(InfoButton("slotOverrideButton" + n, info, 40, "studio_slot_override"), &StudioSlotPreview::OverrideData);
  bind(InfoButton("slotRemoveButton" + n, info, -40, "studio_slot_remove"), &StudioSlotPreview::RemoveData);
  bind(InfoButton("slotCloseInfoButton" + n, info, -120, "word_close"), &StudioSlotPreview::CloseInfo);
  info->SetActive(false);
  bind(cell, &StudioSlotPreview::OnClick);
  return preview;
}

// The slot list page "slotListCanvas" with its 20 previews, opened by "slotListButton".
void BuildSlotList(GameObject* topBar, StudioManager* manager) {
  GameObject* canvas = K::Canvas("slotListCanvas", nullptr, 6);
  K::Panel("slotListBackdrop", canvas, {0.08f, 0.08f, 0.1f, 1});
  auto* add = canvas->AddComponent<StudioSlotAdd>();
  add->slotCanvas = canvas;
  // Passes the slot index and the completion callback on to the manager, which does the saving.
  add->capture = [manager](int index, std::function<void()> done) { return manager->SaveSlot(index, std::move(done)); };
  auto* list = canvas->AddComponent<StudioSlotPreviewList>();
  list->slots = &manager->studioSlotDataContainer;
  list->studioSlotAdd = add;
  GameObject* grid = K::Rect("slotGrid", canvas, {{1080, 1500}, {0, -60}});
  for (int i = 0; i < StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT; ++i) {
    StudioSlotPreview* preview = BuildPreview(grid, i);
    preview->slots = &manager->studioSlotDataContainer;
    // The manager loads first. Then the info pages are closed and the list is hidden, so that the
    // switch to the edit view is not covered by this canvas. The container is looked up at the
    // moment of loading and may be null.
    preview->loadSlot = [manager, list, canvas](int index) {
      manager->LoadSlot(index);
      list->AllClose();
      canvas->SetActive(false);
      if (StudioCanvasContainer* canvases = manager->studioCanvasContainer.get()) canvases->SetCustom();
    };
    preview->afterOverride = [] {
      // Without an AdManager instance the step is skipped, and the override itself is unaffected.
      if (AdManager* ads = AdManager::Instance()) ads->PlayAutoAd(AutoAdType::studio_slot_save);
    };
    // Appended in loop order, so a preview's position in the pool equals its slot index.
    list->studioSlotPreviewPool.emplace_back(preview);
  }
  GameObject* top = K::Rect("slotListTopBar", canvas, K::Box::Fill());
  top->AddComponent<AdTopUI>();
  Button("slotListCloseButton", top, {-440, kTopY}, LanguageManager::TranslateLanguage("studio_button_back"))
      ->onClick.Add(platform::Owner(list), [list, canvas] {
        list->AllClose();
        canvas->SetActive(false);
      });
  K::Text("slotListTitle", top, {{500, 90}, {0, kTopY}}, {.size = 40, .color = Color::White()},
          LanguageManager::TranslateLanguage("studio_button_slots"));
  canvas->SetActive(false);
  // The handler belongs to the list although the button sits on another canvas, because it shows
  // the list's own canvas.
  Button("slotListButton", topBar, {120, kTopY}, LanguageManager::TranslateLanguage("studio_button_slots"))
      ->onClick.Add(platform::Owner(list), [canvas] { canvas->SetActive(true); });
}

}  // namespace

SlideShowPage* StudioSlotsBuilder::Build(GameObject* topBar, StudioManager* manager) {
  GameObject* canvas = K::Canvas("slideShowCanvas", nullptr, 7);
  K::Image("slideBackdrop", canvas, K::Box::Fill(), {0, 0, 0, 0.85f});
  auto* page = canvas->AddComponent<SlideShowPage>();
  // The address of the manager's own container, not a copy, so slots saved after this point are
  // seen by the page.
  page->slots = &manager->studioSlotDataContainer;
  GameObject* frame = K::Rect("slideFrame", canvas, {{720, 1280}, {0, 60}});
  auto* image = frame->AddComponent<ui::RawImage>();
  image->set_raycastTarget(false);
  page->previewImage = image;
  page->indexText = K::Text("slideIndexText", canvas, {{400, 90}, {0, 780}}, {.size = 48, .color = Color::White()});
  page->noneText = K::Text("slideNoneText", canvas, {{600, 90}, {0, 60}}, {.size = 40, .color = Color::White()},
                           LanguageManager::TranslateLanguage("studio_slot_none"))
                       ->gameObject();
  // Returns the object rather than the button, unlike the helper in BuildPreview, because the
  // page's fields hold objects that can be switched on and off.
  const auto bind = [page](ui::Button* b, void (SlideShowPage::*step)()) {
    b->onClick.Add(platform::Owner(page), [page, step] { (page->*step)(); });
    return b->gameObject();
  };
  page->previousButton = bind(Button("slidePreviousButton", canvas, {-440, 60}, "<"), &SlideShowPage::PreviousSlide);
  page->nextButton = bind(Button("slideNextButton", canvas, {440, 60}, ">"), &SlideShowPage::NextSlide);
  page->autoPlayButton = bind(Button("slideAutoPlayButton", canvas, {0, -760}, ">>"), &SlideShowPage::StartSlideShow);
  // Start and stop occupy the same spot at {0, -760}, so only one may be active at a time. Stop is
  // hidden first, as no show is running yet.
  page->autoPlayStopButton =
      bind(Button("slideAutoPlayStopButton", canvas, {0, -760}, "||"), &SlideShowPage::StopSlideShow);
  page->autoPlayStopButton->SetActive(false);
  GameObject* topBarOfPage = K::Rect("slideTopBar", canvas, K::Box::Fill());
  topBarOfPage->AddComponent<AdTopUI>();
  Button("slideCloseButton", topBarOfPage, {-440, kTopY}, LanguageManager::TranslateLanguage("studio_button_back"))
      ->onClick.Add(platform::Owner(page), [canvas] { canvas->SetActive(false); });
  canvas->SetActive(false);

  // The bar's buttons stand at 440, 280 and 120. Steps of 160 with a width of 150 leave gaps of
  // 10.
  Button("slideShowButton", topBar, {440, kTopY}, LanguageManager::TranslateLanguage("studio_button_slideshow"))
      ->onClick.Add(platform::Owner(page), [page] { page->Open(); });
  Button("slotSaveButton", topBar, {280, kTopY}, LanguageManager::TranslateLanguage("studio_button_slot_save"))
      ->onClick.Add(platform::Owner(manager),
                    [manager] { manager->SaveSlot(FirstEmptySlot(manager->studioSlotDataContainer)); });
  BuildSlotList(topBar, manager);
  return page;
}

}  // namespace brisora
