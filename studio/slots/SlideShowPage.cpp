/*
 * Steps through the save slots' pictures by a zero-based index, by hand or by a coroutine that
 * calls the same NextSlide as a press does. Both step methods wrap the index first, then refresh
 * the arrows and the slide from it. Disabling the page ends automatic play.
 */
#include "studio/slots/SlideShowPage.h"

#include <string>

namespace brisora {

namespace {

constexpr int kLast = StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT - 1;

void Show(const platform::Weak<platform::GameObject>& go, bool active) {
  if (platform::GameObject* g = go.get()) g->SetActive(active);
}

}  // namespace

void SlideShowPage::Open() {
  gameObject()->SetActive(true);
  ShowSlide(0);
  nowIndex_ = 0;
}

void SlideShowPage::ShowSlide(int index) {
  const size_t i = static_cast<size_t>(index);
  // Only a successful decode is marked as cached, so an empty slot or unreadable preview is tried
  // again at its next visit.
  if (!cached_[i] && slots) {
    cache_[i] = slots->studioSlotDatas[i].ByteToTexture2D();
    cached_[i] = cache_[i] != nullptr;
  }
  const std::shared_ptr<platform::render::Texture>& texture = cache_[i];
  if (platform::ui::RawImage* image = previewImage.get()) {
    image->set_texture(texture);
    // Without a texture the image is made fully transparent, since it would otherwise draw as a
    // plain white rectangle.
    image->set_color(texture ? platform::Color::White() : platform::Color{1, 1, 1, 0});
    if (texture) image->SetNativeSize();
  }
  if (platform::ui::Label* text = indexText.get()) text->set_text("#" + std::to_string(index + 1));
  Show(noneText, texture == nullptr);
}

void SlideShowPage::SetArrows() {
  Show(previousButton, nowIndex_ > 0);
  Show(nextButton, nowIndex_ < kLast);
}

void SlideShowPage::NextSlide() {
  nowIndex_ = nowIndex_ >= kLast ? 0 : nowIndex_ + 1;
  SetArrows();
  ShowSlide(nowIndex_);
}

void SlideShowPage::PreviousSlide() {
  nowIndex_ = nowIndex_ <= 0 ? kLast : nowIndex_ - 1;
  SetArrows();
  ShowSlide(nowIndex_);
}

void SlideShowPage::StartSlideShow() {
  Show(autoPlayButton, false);
  Show(autoPlayStopButton, true);
  // Stopping the earlier routine first keeps a second start from leaving two timers advancing the
  // slides.
  autoPlay_.Stop();
  autoPlay_ = StartCoroutine(AutoPlay());
}

void SlideShowPage::StopSlideShow() {
  Show(autoPlayButton, true);
  Show(autoPlayStopButton, false);
  autoPlay_.Stop();
}

platform::Routine SlideShowPage::AutoPlay() {
  for (;;) {
    co_await platform::WaitForSeconds(kAutoPlaySeconds);
    NextSlide();
  }
}

}  // namespace brisora
