#pragma once
// One save slot: a copy of a composition and its preview, a PNG of the screen at a third of its
// size. A slot without preview bytes is empty.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/Json.h"
#include "platform/render/Texture.h"
#include "studio/records/StudioSaveData.h"

namespace brisora {

struct StudioSlotData {
  static constexpr int TEXTURE_RESIZE_DIVIDE_VALUE = 3;

  StudioSaveData studioSaveData;
  std::vector<uint8_t> previewTextureData;

  StudioSlotData() = default;
  // The composition and the preview made from a full-screen capture.
  StudioSlotData(const StudioSaveData& data, const platform::render::Texture& captureTexture);

  bool IsEmpty() const { return previewTextureData.empty(); }
  // The preview's picture; null for an empty slot or bytes that do not decode.
  std::shared_ptr<platform::render::Texture> ByteToTexture2D() const;
  // Bilinear samples at (c / w, r / h) of the source, no half-pixel offset.
  static std::shared_ptr<platform::render::Texture> ScaleTexture(const platform::render::Texture& source,
                                                                 int targetWidth, int targetHeight);
};
BRISORA_RECORD(StudioSlotData, studioSaveData, previewTextureData)

}  // namespace brisora
