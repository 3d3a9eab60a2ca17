#include "studio/scene/StudioSlotsBuilder.h"

#include "app/ads/AdTopUI.h"
#include "app/base/LanguageManager.h"
#include "app/widgets/SceneKit.h"
#include "app/widgets/UiKit.h"
#include "app/widgets/UiPalette.h"
#include "platform/core/Owner.h"
#include "platform/ui/RawImage.h"
#include "studio/scene/StudioManager.h"
#include "studio/slots/SlideShowPage.h"

namespace brisora {

namespace ui = platform::ui;
using K = UiKit;
using P = UiPalette;
using platform::Color;
using platform::GameObject;

namespace {

constexpr float kTopY = SceneKit::kTopControlsTop - 60;
constexpr platform::Vector2 kButton{150, 110};

ui::Button* Button(const char* name, GameObject* parent, platform::Vector2 pos, const std::string& text) {
  return K::Button(name, parent, {kButton, pos}, P::kButton, {.text = text, .look = {.size = 28, .shrinkTo = 18}});
}

int FirstEmptySlot(const StudioSlotDataContainer& slots) {
  for (int i = 0; i < StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT; ++i)
    if (slots.studioSlotDatas[static_cast<size_t>(i)].IsEmpty()) return i;
  return StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT - 1;
}

}  // namespace

SlideShowPage* StudioSlotsBuilder::Build(GameObject* topBar, StudioManager* manager) {
  GameObject* canvas = K::Canvas("slideShowCanvas", nullptr, 7);
  K::Image("slideBackdrop", canvas, K::Box::Fill(), {0, 0, 0, 0.85f});
  auto* page = canvas->AddComponent<SlideShowPage>();
  page->slots = &manager->studioSlotDataContainer;
  GameObject* frame = K::Rect("slideFrame", canvas, {{720, 1280}, {0, 60}});
  auto* image = frame->AddComponent<ui::RawImage>();
  image->set_raycastTarget(false);
  page->previewImage = image;
  page->indexText = K::Text("slideIndexText", canvas, {{400, 90}, {0, 780}}, {.size = 48, .color = Color::White()});
  page->noneText = K::Text("slideNoneText", canvas, {{600, 90}, {0, 60}}, {.size = 40, .color = Color::White()},
                           LanguageManager::TranslateLanguage("studio_slot_none"))
                       ->gameObject();
  const auto bind = [page](ui::Button* b, void (SlideShowPage::*step)()) {
    b->onClick.Add(platform::Owner(page), [page, step] { (page->*step)(); });
    return b->gameObject();
  };
  page->previousButton = bind(Button("slidePreviousButton", canvas, {-440, 60}, "<"), &SlideShowPage::PreviousSlide);
  page->nextButton = bind(Button("slideNextButton", canvas, {440, 60}, ">"), &SlideShowPage::NextSlide);
  page->autoPlayButton = bind(Button("slideAutoPlayButton", canvas, {0, -760}, ">>"), &SlideShowPage::StartSlideShow);
  page->autoPlayStopButton =
      bind(Button("slideAutoPlayStopButton", canvas, {0, -760}, "||"), &SlideShowPage::StopSlideShow);
  page->autoPlayStopButton->SetActive(false);
  GameObject* topBarOfPage = K::Rect("slideTopBar", canvas, K::Box::Fill());
  topBarOfPage->AddComponent<AdTopUI>();
  Button("slideCloseButton", topBarOfPage, {-440, kTopY}, LanguageManager::TranslateLanguage("studio_button_back"))
      ->onClick.Add(platform::Owner(page), [canvas] { canvas->SetActive(false); });
  canvas->SetActive(false);

  Button("slideShowButton", topBar, {440, kTopY}, LanguageManager::TranslateLanguage("studio_button_slideshow"))
      ->onClick.Add(platform::Owner(page), [page] { page->Open(); });
  Button("slotSaveButton", topBar, {280, kTopY}, LanguageManager::TranslateLanguage("studio_button_slot_save"))
      ->onClick.Add(platform::Owner(manager),
                    [manager] { manager->SaveSlot(FirstEmptySlot(manager->studioSlotDataContainer)); });
  return page;
}

}  // namespace brisora
