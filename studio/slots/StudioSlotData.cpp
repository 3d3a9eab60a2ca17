/*
 * Turns a screen capture into the small PNG kept with a composition, and turns that PNG back into
 * a texture. The preview bytes also decide whether a slot counts as empty.
 */
#include "studio/slots/StudioSlotData.h"

namespace brisora {

StudioSlotData::StudioSlotData(const StudioSaveData& data, const platform::render::Texture& captureTexture)
    : studioSaveData(data) {
  const int w = captureTexture.width() / TEXTURE_RESIZE_DIVIDE_VALUE;
  const int h = captureTexture.height() / TEXTURE_RESIZE_DIVIDE_VALUE;
  // Integer division gives 0 for a side under 3 pixels. The preview then stays empty, so the slot
  // counts as empty although it holds a composition.
  if (w <= 0 || h <= 0) return;
  previewTextureData = ScaleTexture(captureTexture, w, h)->EncodeToPNG();
}

std::shared_ptr<platform::render::Texture> StudioSlotData::ScaleTexture(const platform::render::Texture& source,
                                                                        int targetWidth, int targetHeight) {
  auto result = platform::render::Texture::Create(targetWidth, targetHeight);
  std::vector<platform::render::Color32> pixels(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight));
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Pixels run row by row: at a target width of 360, i = 725 is column 5 of row 2, as 725 = 2 *
    // 360 + 5.
    const int c = static_cast<int>(i % static_cast<size_t>(targetWidth));
    const int r = static_cast<int>(i / static_cast<size_t>(targetWidth));
    const platform::Color s = source.GetPixelBilinear(static_cast<float>(c) / static_cast<float>(targetWidth),
                                                      static_cast<float>(r) / static_cast<float>(targetHeight));
    pixels[i] = platform::render::Color32::From(s);
  }
  result->SetPixels32(pixels);
  return result;
}

std::shared_ptr<platform::render::Texture> StudioSlotData::ByteToTexture2D() const {
  if (IsEmpty()) return nullptr;
  auto decoded = platform::render::Texture::Decode(previewTextureData);
  return decoded.ok() ? decoded.value() : nullptr;
}

}  // namespace brisora
