/*
 * Draws a picture for a name alone, with no stored state, so the same name gives the same shape
 * and colour each time. Generate takes the colour from a colour word in the name or from its hash,
 * and the shape from the hash unless a frame is asked for. It fills the shape by signed distance,
 * which gives both the soft edge and the darker border, then blends a centred text label on top
 * when there is room.
 */
#include "platform/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"

namespace platform::render {

namespace {

// Expects h from 0 up to 360. c is the strongest channel, x the second and m the grey added to all
// three: hue 90 at full s and v gives r 0.5, g 1, b 0.
Color HsvToRgb(float h, float s, float v) {
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  if (h < 60) r = c, g = x;
  else if (h < 120) r = x, g = c;
  else if (h < 180) g = c, b = x;
  else if (h < 240) g = x, b = c;
  else if (h < 300) r = x, b = c;
  else r = c, b = x;
  return {r + m, g + m, b + m, 1};
}

// Signed distance in pixels (negative inside) from pixel centre (px, py) to the shape filling w x h.
float Distance(PlaceholderArt::Shape shape, float px, float py, float w, float h) {
  // The half extents stop one pixel short of the image edge, leaving room for the soft outline.
  const float cx = w / 2, cy = h / 2, hx = w / 2 - 1, hy = h / 2 - 1;
  const float dx = std::fabs(px - cx), dy = std::fabs(py - cy);
  switch (shape) {
    case PlaceholderArt::Shape::Ellipse: {
      // k is 1 on the outline and 0 at the centre. Scaling by the shorter half axis gives true
      // pixels for a circle and an approximation for other ellipses.
      const float k = std::sqrt((dx * dx) / (hx * hx) + (dy * dy) / (hy * hy));
      return (k - 1) * std::min(hx, hy);
    }
    case PlaceholderArt::Shape::Diamond:
      return (dx / hx + dy / hy - 1) * std::min(hx, hy) * 0.7f;
    case PlaceholderArt::Shape::Hexagon:
      // The larger of two distances intersects the shapes: a flat top and bottom, with slanted
      // sides that meet them at half of hx and come to a point at left and right.
      return std::max(dy - hy, (dx / hx + 0.5f * dy / hy - 1) * hx * 0.8f);
    case PlaceholderArt::Shape::Octagon:
      // The last term cuts the corners: along the top edge, where dy / hy is 1, the cut starts at
      // 0.4 of hx.
      return std::max({dx - hx, dy - hy, (dx / hx + dy / hy - 1.4f) * std::min(hx, hy) * 0.7f});
    default: {
      const float r = std::min(hx, hy) * 0.25f;
      // Measured from an inner rectangle shrunk by r; taking r off at the end rounds the corners.
      const float qx = dx - (hx - r), qy = dy - (hy - r);
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }
  }
}

// The label: the whole name when it fits, else its last part after '_' or '/'.
std::string LabelFor(std::string_view name, float size, float maxWidth, const TextStyle& style) {
  std::string_view label = name;
  while (TextLayout::Measure(style, label, size, false, false) > maxWidth) {
    // Drops leading parts one at a time: "icon_btn_play" becomes "btn_play", then "play". With no
    // separator left, or only one at the very end, the label stays too wide.
    const size_t cut = label.find_first_of("_/ ");
    if (cut == std::string_view::npos || cut + 1 >= label.size()) break;
    label.remove_prefix(cut + 1);
  }
  return std::string(label);
}

void Blend(Texture& dst, const Texture& src, int x0, int y0) {
  Color32* d = dst.mutableTopDownData();
  const Color32* s = src.topDownData();
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const int tx = x0 + x, ty = y0 + y;
      // A label larger than the picture starts at a negative offset, so its overhang is clipped
      // here.
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      const Color32 c = s[static_cast<size_t>(y) * src.width() + x];
      if (c.a == 0) continue;
      Color32& o = d[static_cast<size_t>(ty) * dst.width() + tx];
      const int a = c.a, ia = 255 - a;
      // Colour is mixed by the source alpha, but alpha takes the larger of the two, so text never
      // thins the shape beneath it.
      o = Color32(static_cast<uint8_t>((c.r * a + o.r * ia) / 255), static_cast<uint8_t>((c.g * a + o.g * ia) / 255),
                  static_cast<uint8_t>((c.b * a + o.b * ia) / 255), std::max(o.a, c.a));
    }
}

}  // namespace

uint64_t PlaceholderArt::Hash(std::string_view name) {
  uint64_t h = 1469598103934665603ull;
  // The unsigned char matters: a signed one would extend bytes above 127 and change the hash.
  // Changing either constant gives names other shapes and colours.
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

PlaceholderArt::Shape PlaceholderArt::ShapeOf(std::string_view name) {
  return static_cast<Shape>((Hash(name) >> 20) % static_cast<uint64_t>(Shape::kCount));
}

Color32 PlaceholderArt::ColorOf(std::string_view name) {
  static constexpr struct {
    const char* word;
    Color32 color;
  } kWords[] = {{"yellow", {246, 206, 70}}, {"orange", {244, 150, 60}}, {"red", {222, 76, 70}},
                {"pink", {240, 130, 180}},  {"purple", {150, 100, 210}}, {"blue", {80, 140, 230}},
                {"green", {110, 190, 100}}, {"white", {240, 240, 240}},  {"black", {50, 50, 55}},
                {"gray", {150, 150, 155}},  {"grey", {150, 150, 155}}};
  // Matches anywhere in the name, case-sensitively, and table order decides: "blue_red" is red,
  // and so is "shredder".
  for (const auto& w : kWords)
    if (name.find(w.word) != std::string_view::npos) return w.color;
  const uint64_t h = Hash(name);
  const float hue = static_cast<float>(h % 360);
  // Saturation runs from 0.45 to 0.84 and value from 0.70 to 0.94, so hashed colours are neither
  // grey nor dark.
  const float sat = 0.45f + static_cast<float>((h >> 12) % 40) / 100.0f;
  const float val = 0.70f + static_cast<float>((h >> 28) % 25) / 100.0f;
  return Color32::From(HsvToRgb(hue, sat, val));
}

std::shared_ptr<Texture> PlaceholderArt::Generate(std::string_view name, int width, int height, bool frame) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto tex = Texture::Create(width, height);
  tex->set_name(std::string(name));
  const Shape shape = frame ? Shape::RoundedRect : ShapeOf(name);
  const Color32 fill = ColorOf(name);
  const Color32 edge(static_cast<uint8_t>(fill.r * 0.55f), static_cast<uint8_t>(fill.g * 0.55f),
                     static_cast<uint8_t>(fill.b * 0.55f));
  // A 240-pixel shorter side gets a 10-pixel border; small pictures keep at least one pixel.
  const float border = std::max(1.0f, std::min(width, height) / 24.0f);
  Color32* px = tex->mutableTopDownData();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float d = Distance(shape, x + 0.5f, y + 0.5f, static_cast<float>(width), static_cast<float>(height));
      // Coverage ramps over one pixel: full at d = -0.5, half on the outline, none at 0.5.
      const float alpha = Clamp01(0.5f - d);
      // Negated because NaN fails every comparison; alpha <= 0 would let it through.
      if (!(alpha > 0)) continue;  // outside, or no distance at all (a degenerate shape)
      Color32 c = d > -border ? edge : fill;
      c.a = static_cast<uint8_t>(alpha * 255);
      px[static_cast<size_t>(y) * width + x] = c;
    }
  if (frame || width < 20 || height < 16) return tex;

  TextStyle style;
  style.wrap = false;
  style.horizontal = HorizontalAlignment::Center;
  // A shorter side of 60 gives size 10, while 200 is held at 22.
  const float size = std::clamp(std::min(width, height) / 6.0f, 9.0f, 22.0f);
  style.fontSize = size;
  std::vector<TextRun> runs(1);
  runs[0].text = LabelFor(name, size, width * 0.9f, style);
  TextLayout layout;
  layout.Build(runs, style, 0);
  TextPaint paint;
  paint.color = Color::White();
  paint.outlineWidth = 1;
  Texture label(1, 1);
  TextRasterizer::Render(layout, runs, style, paint, 1.0f, 0, label);
  Blend(*tex, label, (width - label.width()) / 2, (height - label.height()) / 2);
  return tex;
}

}  // namespace platform::render
