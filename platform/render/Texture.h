#pragma once
// An RGBA texture kept in memory and uploaded to a renderer when it changes. Pixel coordinates
// follow the engine: (0, 0) is the bottom-left pixel and rows of GetPixels32 run bottom to top.

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/render/BaseTexture.h"
#include "platform/render/Color32.h"

namespace platform::render {

class Texture final : public BaseTexture {
 public:
  Texture(int width, int height, Color32 fill = {});
  static std::shared_ptr<Texture> Create(int width, int height, Color32 fill = {});
  // PNG or JPEG bytes; an error for anything else.
  static data::Result<std::shared_ptr<Texture>> Decode(data::ByteSpan encoded);
  static data::Result<std::shared_ptr<Texture>> Load(const std::filesystem::path& file);

  int width() const override { return width_; }
  int height() const override { return height_; }

  Color32 GetPixel(int x, int y) const;  // clamped to the edges
  void SetPixel(int x, int y, Color32 c);  // ignored outside
  // Bilinear sample at normalised (u, v), (0, 0) the bottom-left corner.
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color32> GetPixels32() const;
  // Needs width*height pixels, rows bottom to top; false (and no change) otherwise.
  bool SetPixels32(std::span<const Color32> pixels);
  void Fill(Color32 c);
  // Marks the pixels changed (setters already do; kept for callers written against the engine).
  void Apply() { Changed(); }

  // Resamples the picture to the new size (bilinear).
  void Resize(int width, int height);
  // Changes the size and clears the pixels.
  void Reinitialize(int width, int height, Color32 fill = {});
  std::shared_ptr<Texture> Copy() const;
  // Copies the `source` rectangle (bottom-left origin) of the active render target, or of the
  // current App's screen when none is active, to (destX, destY). False when nothing can be read.
  bool ReadPixels(Rect source, int destX, int destY);

  data::Bytes EncodeToPNG() const;
  data::Status SavePNG(const std::filesystem::path& file) const;
  // Replaces size and pixels with the decoded image; false (unchanged) when it does not decode.
  bool LoadImage(data::ByteSpan encoded);

  // Raw storage: rows top to bottom, as renderers and image files want them.
  const Color32* topDownData() const { return pixels_.data(); }
  Color32* mutableTopDownData() {
    Changed();
    return pixels_.data();
  }
  uint32_t version() const { return version_; }
  // Counts the pixel and size changes made on this thread to any texture: a reader that saw the
  // same count before sees every texture's version as it was then.
  static uint64_t changes() { return changes_; }
  // No pixel is transparent at all (worked out once per version): drawn without blending.
  bool opaque() const;

 private:
  void Changed() {
    ++version_;
    ++changes_;
  }

  static inline thread_local uint64_t changes_ = 0;

  int width_, height_;
  std::vector<Color32> pixels_;
  uint32_t version_ = 1;
  mutable uint32_t opaqueVersion_ = 0;
  mutable bool opaque_ = false;
};

}  // namespace platform::render
