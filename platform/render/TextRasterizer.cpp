#include "platform/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/Texture.h"

namespace platform::render {

namespace {

size_t CharLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

// Straight-alpha "over" of a glyph surface (ARGB8888) onto the texture at (x, y) from the top-left.
void Compose(SDL_Surface* s, Texture& out, int x, int y) {
  Color32* dst = out.mutableTopDownData();
  const int w = out.width(), h = out.height();
  for (int sy = 0; sy < s->h; ++sy) {
    const int ty = y + sy;
    if (ty < 0 || ty >= h) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + sy * s->pitch);
    for (int sx = 0; sx < s->w; ++sx) {
      const int tx = x + sx;
      if (tx < 0 || tx >= w) continue;
      const uint32_t p = row[sx];
      const uint32_t sa = p >> 24;
      if (sa == 0) continue;
      Color32& d = dst[static_cast<size_t>(ty) * w + tx];
      const uint32_t da = d.a * (255 - sa) / 255;
      const uint32_t oa = sa + da;
      auto mix = [&](uint32_t sc, uint8_t dc) { return static_cast<uint8_t>((sc * sa + dc * da) / oa); };
      d = Color32(mix((p >> 16) & 0xFF, d.r), mix((p >> 8) & 0xFF, d.g), mix(p & 0xFF, d.b), static_cast<uint8_t>(oa));
    }
  }
}

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Draws `text` with its left edge at x and its baseline at `baseline` (pixels); returns the advance.
void DrawPiece(const TextStyle& style, const std::string& text, int px, bool bold, bool italic, Color color,
               const TextPaint& paint, int outlinePx, float x, float baseline, Texture& out) {
  if (text.empty()) return;
  const FontAsset& font = style.fontOrDefault();
  TTF_Font* face = font.Get(px, bold, italic);
  if (!face) return;
  const int top = static_cast<int>(std::lround(baseline)) - TTF_FontAscent(face);
  const int left = static_cast<int>(std::lround(x));
  if (outlinePx > 0) {
    if (TTF_Font* o = font.Get(px, bold, italic, outlinePx)) {
      Color oc = paint.outlineColor;
      oc.a *= color.a;
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(o, text.c_str(), ToSdl(oc))) {
        Compose(s, out, left - outlinePx, top - outlinePx);
        SDL_FreeSurface(s);
      }
    }
  }
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), ToSdl(color))) {
    Compose(s, out, left, top);
    SDL_FreeSurface(s);
  }
}

}  // namespace

int TextRasterizer::Render(const TextLayout& layout, const std::vector<TextRun>& runs, const TextStyle& style,
                           const TextPaint& paint, float scale, float boxWidth, Texture& out) {
  const int outlinePx = paint.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(paint.outlineWidth * scale))) : 0;
  const int pad = outlinePx + 1;
  const float width = std::max(boxWidth, layout.width());
  const int w = static_cast<int>(std::ceil(width * scale)) + 2 * pad;
  const int h = static_cast<int>(std::ceil(layout.height() * scale)) + 2 * pad;
  out.Reinitialize(std::max(w, 1), std::max(h, 1));
  const float align = style.horizontal == HorizontalAlignment::Left ? 0 : style.horizontal == HorizontalAlignment::Center ? 0.5f : 1.0f;
  Color base = paint.color;
  base.a = 1;
  std::string piece;
  for (const TextLine& line : layout.lines()) {
    const float offset = (width - line.width) * align;
    const float baseline = pad + (line.top + line.ascent) * scale;
    for (int i = 0; i < line.segmentCount; ++i) {
      const TextSegment& seg = layout.segments()[line.firstSegment + i];
      const TextRun& run = runs[seg.run];
      const Color color = run.color.value_or(base);
      const int px = std::max(1, static_cast<int>(std::lround(seg.size * scale)));
      const std::string_view text = std::string_view(run.text).substr(seg.begin, seg.end - seg.begin);
      float x = pad + (offset + seg.x) * scale;
      if (style.characterSpacing == 0) {
        piece.assign(text);
        DrawPiece(style, piece, px, seg.bold, seg.italic, color, paint, outlinePx, x, baseline, out);
        continue;
      }
      for (size_t c = 0; c < text.size();) {
        const size_t n = std::min(CharLength(static_cast<unsigned char>(text[c])), text.size() - c);
        piece.assign(text.substr(c, n));
        DrawPiece(style, piece, px, seg.bold, seg.italic, color, paint, outlinePx, x, baseline, out);
        x += TextLayout::Measure(style, piece, seg.size, seg.bold, seg.italic) * scale;
        c += n;
      }
    }
  }
  return pad;
}

}  // namespace platform::render
