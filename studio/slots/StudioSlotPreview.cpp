/*
 * Shows one slot and carries out the actions of its info page. SetPreviewData starts a decode when
 * the slot's version differs from the one shown, and Update puts the finished picture on screen.
 * Loading, overwriting and removing are passed on with the stored index.
 */
#include "studio/slots/StudioSlotPreview.h"

#include <chrono>
#include <string>

namespace brisora {

void StudioSlotPreview::SetPreviewData(int index, const StudioSlotData& slotData, StudioSlotAdd* studioSlotAdd) {
  index_ = index;
  studioSlotAdd_ = platform::Weak<StudioSlotAdd>(studioSlotAdd);
  if (platform::ui::Label* count = countText.get()) count->set_text(std::to_string(index + 1));
  empty_ = slotData.IsEmpty();
  // Without a container there is no version to compare, so a differing number forces a decode. The
  // initial UINT32_MAX differs from a fresh container's 0, so the first call also decodes.
  const uint32_t version = slots ? slots->SlotVersion(index) : shownVersion_ + 1;
  if (platform::ui::RawImage* image = previewRawImage.get(); image && version != shownVersion_) {
    shownVersion_ = version;
    image->set_texture(nullptr);
    image->set_color(platform::Color{1, 1, 1, 0});
    // Dropping the old future keeps an outdated picture from appearing; a decode still running is
    // waited for here.
    decoding_ = {};
    if (!empty_)
      decoding_ = std::async(std::launch::async, [slot = slotData] { return slot.ByteToTexture2D(); });
  }
  if (empty_) SetLoadable(false);
}

void StudioSlotPreview::Update() {
  if (!decoding_.valid() || decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Taking the result invalidates the future, so each decode is applied once.
  std::shared_ptr<platform::render::Texture> texture = decoding_.get();
  if (platform::ui::RawImage* image = previewRawImage.get()) {
    image->set_texture(texture);
    image->set_color(texture ? platform::Color::White() : platform::Color{1, 1, 1, 0});
  }
}

void StudioSlotPreview::SetLoadable(bool loadable) {
  if (platform::ui::Button* load = loadButton.get()) load->set_interactable(loadable);
}

void StudioSlotPreview::OnClick() {
  isShowInfo_ = !isShowInfo_;
  if (platform::GameObject* info = infoImage.get()) info->SetActive(isShowInfo_);
  if (isShowInfo_) OnSlotSelectEvent.Invoke(index_);
}

void StudioSlotPreview::CloseInfo() {
  isShowInfo_ = false;
  if (platform::GameObject* info = infoImage.get()) info->SetActive(false);
}

void StudioSlotPreview::LoadData() {
  if (empty_ || !loadSlot) return;
  loadSlot(index_);
}

void StudioSlotPreview::OverrideData() {
  StudioSlotAdd* add = studioSlotAdd_.get();
  // A true result means the capture has started, not that it has ended. Until SetPreviewData runs
  // again, empty_ keeps its old value and LoadData still refuses an empty slot.
  if (!add || !add->SetSlot(index_)) return;
  SetLoadable(true);
  if (afterOverride) afterOverride();
}

void StudioSlotPreview::RemoveData() {
  if (slots) slots->RemoveSlot(index_);
  SetLoadable(false);
}

}  // namespace brisora
