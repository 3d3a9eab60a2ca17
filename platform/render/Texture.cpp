/*
 * Keeps a picture in memory with its rows top to bottom, while pixel coordinates count from the
 * bottom, so access by coordinate flips the row. Changes to an existing picture call Changed(),
 * which raises the version that cached results such as opaque() are compared with. Encoding and
 * decoding pass the stored rows straight through, without a flip.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "platform/data/AtomicFile.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "platform/render/SizeClass.h"

namespace platform::render {

// The pixel count uses the clamped sizes, so width_ and height_ must stay declared before pixels_.
Texture::Texture(int width, int height, Color32 fill)
    : BaseTexture(Kind::Texture),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color32 fill) {
  return std::make_shared<Texture>(width, height, fill);
}

data::Result<std::shared_ptr<Texture>> Texture::Decode(data::ByteSpan encoded) {
  auto image = ImageCodec::Decode(encoded);
  if (!image.ok()) return data::Error{image.error()};
  auto t = Create(0, 0);  // the decoded pixels are moved in, not filled first
  // The fields are set without Changed(): the texture is new, and its starting version already
  // differs from opaqueVersion_.
  t->width_ = image->width;
  t->height_ = image->height;
  t->pixels_ = std::move(image->pixels);
  return t;
}

data::Result<std::shared_ptr<Texture>> Texture::Load(const std::filesystem::path& file) {
  auto bytes = data::AtomicFile::ReadBytes(file);
  if (!bytes.ok()) return data::Error{bytes.error()};
  return Decode(*bytes);
}

Color32 Texture::GetPixel(int x, int y) const {
  // This must come before the clamps, whose upper bound would be -1 for an empty side.
  if (pixels_.empty()) return {};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In a picture 10 wide and 4 high, (2, 0) is in stored row 3, at index 32.
  return pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x] = c;
  Changed();
}

Color Texture::GetPixelBilinear(float u, float v) const {
  if (pixels_.empty()) return Color::Clear();
  // Pixel centres lie at half steps: at width 4, u = 0.5 gives 1.5, an even mix of pixels 1 and 2.
  // At u = 0 the result is -0.5, which floor takes to -1, and GetPixel clamps that to the edge.
  const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  const Color c00 = GetPixel(x0, y0).ToColor(), c10 = GetPixel(x0 + 1, y0).ToColor();
  const Color c01 = GetPixel(x0, y0 + 1).ToColor(), c11 = GetPixel(x0 + 1, y0 + 1).ToColor();
  return Color::Lerp(Color::Lerp(c00, c10, tx), Color::Lerp(c01, c11, tx), ty);
}

std::vector<Color32> Texture::GetPixels32() const {
  std::vector<Color32> out(pixels_.size());
  for (int y = 0; y < height_; ++y)
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_, width_,
                out.begin() + static_cast<ptrdiff_t>(y) * width_);
  return out;
}

// The incoming rows run bottom to top, so they are stored in reverse order.
bool Texture::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) return false;
  for (int y = 0; y < height_; ++y)
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width_, width_,
                pixels_.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_);
  Changed();
  return true;
}

void Texture::Fill(Color32 c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
  Changed();
}

void Texture::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // Sampling reads the old pixels with the old sizes, so the result is built apart and the members
  // are replaced only after the loop.
  std::vector<Color32> out(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Sample centres map onto the source picture; rows here are top-down on both sides.
      const Color c = GetPixelBilinear((x + 0.5f) / width, 1.0f - (y + 0.5f) / height);
      out[static_cast<size_t>(y) * width + x] = Color32::From(c);
    }
  width_ = width;
  height_ = height;
  pixels_ = std::move(out);
  Changed();
}

void Texture::Reinitialize(int width, int height, Color32 fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const size_t n = static_cast<size_t>(width_) * height_;
  // A picture re-made at a size a little larger (a text a pixel wider) keeps its storage.
  if (n > pixels_.capacity()) pixels_.reserve(SizeClass(n, 64));
  // The old picture is lost even at an unchanged size, and growth can move the storage, so earlier
  // data pointers must not be kept.
  pixels_.assign(n, fill);
  Changed();
}

// The copy has its own pixels and its own version count, starting at 1.
std::shared_ptr<Texture> Texture::Copy() const {
  auto t = Create(width_, height_);
  t->pixels_ = pixels_;
  t->set_filterMode(filterMode());
  t->set_name(name());
  return t;
}

bool Texture::ReadPixels(Rect source, int destX, int destY) {
  App* app = App::CurrentOrNull();
  if (!app) return false;
  return Renderer::Of(*app).ReadPixels(nullptr, source, *this, destX, destY);
}

bool Texture::opaque() const {
  // The version rises when mutableTopDownData() hands out its pointer, not when pixels are
  // written, so fetch the pointer again before writing after this call.
  if (opaqueVersion_ != version_) {
    // An empty picture is ruled out explicitly, since all_of is true for an empty range.
    opaque_ = !pixels_.empty() && std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; });
    opaqueVersion_ = version_;
  }
  return opaque_;
}

data::Bytes Texture::EncodeToPNG() const { return ImageCodec::EncodePNG(pixels_.data(), width_, height_); }

data::Status Texture::SavePNG(const std::filesystem::path& file) const {
  return ImageCodec::WritePNG(file, pixels_.data(), width_, height_);
}

bool Texture::LoadImage(data::ByteSpan encoded) {
  // Decoding finishes before a member is touched, so a failure leaves the picture whole.
  auto image = ImageCodec::Decode(encoded);
  if (!image.ok()) return false;
  width_ = image->width;
  height_ = image->height;
  pixels_ = std::move(image->pixels);
  Changed();
  return true;
}

}  // namespace platform::render
