#include "platform/render/Utf8Char.h"
#include "platform/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace platform::render {

namespace {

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

// Marks drawn onto the character before them (accents, kana voicing, Hangul vowel and final
// jamo, variation selectors, joiners).
bool JoinsPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1160 && c <= 0x11FF) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || c == 0x200D || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x3099 && c <= 0x309A) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F);
}

// The end of the character starting at `i` with the marks that join it.
size_t ClusterEnd(std::string_view s, size_t i) {
  bool joiner = false;
  i += std::min(Utf8Char::Length(static_cast<unsigned char>(s[i])), s.size() - i);
  while (i < s.size()) {
    const size_t n = std::min(Utf8Char::Length(static_cast<unsigned char>(s[i])), s.size() - i);
    const char32_t c = Utf8Char::Decode(s, i, n);
    if (!joiner && !JoinsPrevious(c)) break;
    joiner = c == 0x200D;
    i += n;
  }
  return i;
}

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Whether the font at `px` pixels draws `text` `width` pixels wide, to half a pixel.
bool NaturalWidthAgrees(const TextStyle& style, const std::string& text, int px, bool bold, bool italic, float width) {
  int natural = 0, unused = 0;
  const FontLibrary::Lease face = style.fontOrDefault().Get(px, bold, italic);
  return face && TTF_SizeUTF8(face.get(), text.c_str(), &natural, &unused) == 0 && std::fabs(natural - width) <= 0.5f;
}

// Draws `text` with its left edge at x and its baseline at `baseline` (pixels).
void DrawPiece(const TextStyle& style, const std::string& text, int px, bool bold, bool italic, Color color,
               const TextPaint& paint, int outlinePx, float x, float baseline, Texture& out) {
  if (text.empty()) return;
  const FontAsset& font = style.fontOrDefault();
  FontLibrary::Lease face = font.Get(px, bold, italic);
  if (!face) return;
  const int top = static_cast<int>(std::lround(baseline)) - TTF_FontAscent(face.get());
  const int left = static_cast<int>(std::lround(x));
  if (outlinePx > 0) {
    if (FontLibrary::Lease o = font.Get(px, bold, italic, outlinePx)) {
      Color oc = paint.outlineColor;
      oc.a *= color.a;
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(o.get(), text.c_str(), ToSdl(oc))) {
        Compose(s, out, left - outlinePx, top - outlinePx);
        SDL_FreeSurface(s);
      }
    }
  }
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(face.get(), text.c_str(), ToSdl(color))) {
    Compose(s, out, left, top);
    SDL_FreeSurface(s);
  }
}

struct Cluster {
  size_t begin, end;
  float x;  // units from the segment's start
};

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
  // Kept between calls: a new text is drawn without touching the heap.
  thread_local std::string piece;
  thread_local std::vector<Cluster> clusters;
  for (const TextLine& line : layout.lines()) {
    const float offset = (width - line.width) * align;
    const float baseline = pad + (line.top + line.ascent) * scale;
    for (int i = 0; i < line.segmentCount; ++i) {
      const TextSegment& seg = layout.segments()[line.firstSegment + i];
      const TextRun& run = runs[seg.run];
      const Color color = run.color.value_or(base);
      const int px = std::max(1, static_cast<int>(std::lround(seg.size * scale)));
      const std::string_view text = std::string_view(run.text).substr(seg.begin, seg.end - seg.begin);
      const float left = pad + (offset + seg.x) * scale;
      // The layout measured the text with the font at its own size; the font at `px` pixels has
      // other advances (whole pixel sizes, rounded glyph advances), a few percent off at small
      // scales. Drawn in one piece the run would end elsewhere than the layout put it, past the
      // line's width, so unless the two agree the characters go where the layout's metrics put them.
      if (style.characterSpacing == 0) {
        piece.assign(text);
        if (NaturalWidthAgrees(style, piece, px, seg.bold, seg.italic, seg.width * scale)) {
          DrawPiece(style, piece, px, seg.bold, seg.italic, color, paint, outlinePx, left, baseline, out);
          continue;
        }
      }
      // Character positions in units: words follow each other by their measured widths (as the
      // layout adds them up); inside a word a character starts where the word up to it, less the
      // character itself, ends, which keeps the font's kerning.
      clusters.clear();
      float wordX = 0;
      for (size_t a = 0; a < text.size();) {
        size_t b = a;
        while (b < text.size() && text[b] != ' ') ++b;
        size_t c = b;
        while (c < text.size() && text[c] == ' ') ++c;
        const auto measure = [&](size_t from, size_t to) {
          return TextLayout::Measure(style, text.substr(from, to - from), seg.size, seg.bold, seg.italic);
        };
        for (size_t k = a; k < b;) {
          const size_t e = ClusterEnd(text.substr(0, b), k);
          clusters.push_back({k, e, wordX + (k == a ? 0 : measure(a, e) - measure(k, e))});
          k = e;
        }
        wordX += measure(a, c);
        a = c;
      }
      // Whatever is left between these sums and the layout's width is spread over the segment.
      const float fit = wordX > 0 ? seg.width / wordX : 1.0f;
      for (const Cluster& cl : clusters) {
        piece.assign(text.substr(cl.begin, cl.end - cl.begin));
        DrawPiece(style, piece, px, seg.bold, seg.italic, color, paint, outlinePx, left + cl.x * fit * scale, baseline,
                  out);
      }
    }
  }
  return pad;
}

}  // namespace platform::render
