/*
 * Puts a list of pictures on a fixed pool of images, pairing them by index. SetImage switches the
 * whole pool off, turns on and fits the images it needs, then lets SetPartImageOpacity set the
 * colours.
 */
#include "avatar/items/PartImage.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace brisora {

void PartImage::SetImage(std::span<const std::shared_ptr<platform::render::Sprite>> sprites) {
  // Clears what a longer earlier list left showing.
  for (const auto& image : imagePools)
    if (image) image->gameObject()->SetActive(false);
  isHaveImage_ = false;
  const size_t count = std::min(sprites.size(), imagePools.size());
  for (size_t i = 0; i < count; ++i) {
    platform::ui::Image* image = imagePools[i].get();
    if (!image) continue;
    image->gameObject()->SetActive(true);
    image->set_sprite(sprites[i]);
    // A null picture in the list does not count, so a list of only nulls leaves this false.
    if (image->sprite()) isHaveImage_ = true;
    FitNativeSize(i);
  }
  // Again once every image is on: fitting one can move the layout of the others.
  for (size_t i = 0; i < count; ++i) FitNativeSize(i);
  SetPartImageOpacity();
}

void PartImage::FitNativeSize(size_t i) {
  // The fitter list may be shorter than the pool; images without a fitter keep their size.
  if (i < nativeSizeImage.size())
    if (NativeSizeImage* fit = nativeSizeImage[i].get()) fit->SetNativeSize();
}

void PartImage::SetPartImageOpacity() {
  // A null picture inside the list leaves its image active, so zero alpha is what makes it
  // invisible.
  for (const auto& image : imagePools)
    if (image) image->set_color(image->sprite() ? platform::Color(1, 1, 1, 1) : platform::Color(1, 1, 1, 0));
}

void PartImage::RemapReferences(const platform::CloneMap& map) {
  for (auto& image : imagePools) image = map.Map(image.get());
  for (auto& fit : nativeSizeImage) fit = map.Map(fit.get());
}

}  // namespace brisora
