/*
 * Turns runs of text into positioned segments grouped by line. Build cuts the runs into tokens,
 * places them one after another at lineX_, and closes a line when it is full or a run asks for a
 * break. NewLine must come before anything is appended, and FinishLine before the next NewLine,
 * because both appending and finishing work on the last line. Segments hold run indices and byte
 * ranges, not text, so readers need the same runs again.
 */
#include "platform/render/Utf8Char.h"
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::render {

namespace {

// Characters that may start a new line on their own (CJK ideographs, kana, full-width forms).
bool BreaksAnywhere(char32_t c) {
  // Hangul syllables (U+AC00 to U+D7A3) lie outside these ranges, so Korean text wraps at spaces
  // like Latin text.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

int CountChars(std::string_view s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += Utf8Char::Length(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

struct Metrics {
  float ascent, lineSkip;
};

// Fonts open at whole pixel sizes, so the metrics are scaled back to the exact size: 20.4 opens at
// 20 and multiplies by 1.02. Without a font, fixed proportions of the size stand in.
Metrics MetricsFor(const TextStyle& style, float size, bool bold) {
  const int px = std::max(1, static_cast<int>(std::lround(size)));
  if (FontLibrary::Lease f = style.fontOrDefault().Get(px, bold)) {
    const float k = size / px;
    return {TTF_FontAscent(f.get()) * k, TTF_FontLineSkip(f.get()) * k};
  }
  return {size * 1.16f, size * 1.448f};
}

}  // namespace

float TextLayout::Measure(const TextStyle& style, std::string_view text, float size, bool bold, bool italic) {
  if (text.empty()) return 0;
  // Spacing counts the last character too: 5 hundredths at size 40 add 2 units each, 20 for ten
  // characters.
  const float spacing = style.characterSpacing * size / 100.0f * CountChars(text);
  const int px = std::max(1, static_cast<int>(std::lround(size)));
  if (FontLibrary::Lease f = style.fontOrDefault().Get(px, bold, italic)) {
    int w = 0, h = 0;
    // SDL_ttf takes a terminated string: a kept buffer (measures run every layout).
    thread_local std::string terminated = [] {
      std::string s;
      s.reserve(255);
      return s;
    }();
    terminated.assign(text);
    if (TTF_SizeUTF8(f.get(), terminated.c_str(), &w, &h) == 0) return w * size / px + spacing;
  }
  return CountChars(text) * size * 0.5f + spacing;
}

// A token is a word or one free-breaking character, plus the spaces after it; it stays inside one
// run. Spaces at the start of a run form a token with no visible part.
void TextLayout::Tokenize(const std::vector<TextRun>& runs) {
  tokens_.clear();
  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    const std::string& s = runs[r].text;
    size_t i = 0;
    while (i < s.size()) {
      const size_t start = i;
      const size_t n0 = Utf8Char::Length(static_cast<unsigned char>(s[i]));
      const bool single = BreaksAnywhere(Utf8Char::Decode(s, i, std::min(n0, s.size() - i)));
      if (single) {
        i += n0;
      } else {
        while (i < s.size() && s[i] != ' ') {
          const size_t n = std::min(Utf8Char::Length(static_cast<unsigned char>(s[i])), s.size() - i);
          if (i > start && BreaksAnywhere(Utf8Char::Decode(s, i, n))) break;
          i += n;
        }
      }
      const size_t visibleEnd = i;
      while (i < s.size() && s[i] == ' ') ++i;
      // A cut-off character at the end of the run can carry i past the text, hence the limits.
      tokens_.push_back({r, start, std::min(i, s.size()), std::min(visibleEnd, s.size())});
    }
  }
}

void TextLayout::NewLine(const TextStyle&) {
  TextLine line;
  line.firstSegment = static_cast<int>(segments_.size());
  lines_.push_back(line);
  lineX_ = 0;
}

void TextLayout::AppendSegment(const std::vector<TextRun>& runs, const TextStyle& style, int run, size_t begin,
                               size_t end) {
  const TextRun& r = runs[run];
  const float size = RunSize(r, style);
  const bool bold = r.bold || style.bold, italic = r.italic || style.italic;
  const float w = Measure(style, std::string_view(r.text).substr(begin, end - begin), size, bold, italic);
  TextLine& line = lines_.back();
  // Only a segment of this same line may grow. Without the check, text wrapped from the same run
  // would be joined to the line above, as its bytes continue there.
  if (line.segmentCount > 0) {
    TextSegment& last = segments_.back();
    if (last.run == run && last.end == begin) {
      last.end = end;
      last.width += w;
      lineX_ = last.x + last.width;
      return;
    }
  }
  segments_.push_back({run, begin, end, lineX_, w, size, bold, italic});
  ++line.segmentCount;
  lineX_ += w;
}

void TextLayout::Place(const std::vector<TextRun>& runs, const TextStyle& style, const Token& t, float maxWidth) {
  const TextRun& r = runs[t.run];
  const std::string_view text(r.text);
  const float size = RunSize(r, style);
  const bool bold = r.bold || style.bold, italic = r.italic || style.italic;
  const bool wrapping = style.wrap && maxWidth > 0;
  const float visible = Measure(style, text.substr(t.begin, t.visibleEnd - t.begin), size, bold, italic);
  // Only the visible part has to fit: with a limit of 100 and lineX_ at 60, a 40 wide word stays
  // and its spaces hang over. A word at the line's start is not moved, which would leave an empty
  // line.
  if (wrapping && lineX_ > 0 && lineX_ + visible > maxWidth + 0.01f) {
    FinishLine(runs, style);
    NewLine(style);
  }
  if (wrapping && visible > maxWidth + 0.01f) {
    // A word wider than the line breaks between characters.
    for (size_t i = t.begin; i < t.end;) {
      const size_t n = std::min(Utf8Char::Length(static_cast<unsigned char>(text[i])), t.end - i);
      const float w = Measure(style, text.substr(i, n), size, bold, italic);
      // A character wider than the limit is still placed when the line is empty, and spaces never
      // start a new line here.
      if (lineX_ > 0 && lineX_ + w > maxWidth + 0.01f && text[i] != ' ') {
        FinishLine(runs, style);
        NewLine(style);
      }
      AppendSegment(runs, style, t.run, i, i + n);
      i += n;
    }
    return;
  }
  AppendSegment(runs, style, t.run, t.begin, t.end);
}

void TextLayout::FinishLine(const std::vector<TextRun>& runs, const TextStyle& style) {
  TextLine& line = lines_.back();
  Metrics m = MetricsFor(style, style.fontSize, style.bold);
  // The style's own metrics serve only an empty line; otherwise the tallest segment decides, so a
  // line of small text is not held to the style's height.
  if (line.segmentCount > 0) m = {0, 0};
  float right = 0;
  for (int i = 0; i < line.segmentCount; ++i) {
    TextSegment& s = segments_[line.firstSegment + i];
    const Metrics sm = MetricsFor(style, s.size, s.bold);
    m.ascent = std::max(m.ascent, sm.ascent);
    m.lineSkip = std::max(m.lineSkip, sm.lineSkip);
    // Trailing spaces do not count towards the line's width.
    std::string_view text = std::string_view(runs[s.run].text).substr(s.begin, s.end - s.begin);
    size_t trimmed = text.size();
    while (trimmed > 0 && text[trimmed - 1] == ' ') --trimmed;
    const float visible = trimmed == text.size() ? s.width
                          : trimmed == 0 ? 0
                          : Measure(style, text.substr(0, trimmed), s.size, s.bold, s.italic);
    // A segment of spaces alone leaves the width as it was.
    if (trimmed > 0) right = std::max(right, s.x + visible);
  }
  line.width = right;
  line.ascent = m.ascent;
  line.height = m.lineSkip + style.lineSpacing * style.fontSize / 100.0f;
  line.top = height_;
  height_ += line.height;
  width_ = std::max(width_, line.width);
}

void TextLayout::Build(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) {
  segments_.clear();
  lines_.clear();
  width_ = height_ = 0;
  Tokenize(runs);
  NewLine(style);
  size_t next = 0;
  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    for (; next < tokens_.size() && tokens_[next].run == r; ++next) Place(runs, style, tokens_[next], maxWidth);
    // A break after the last run leaves a final empty line, which still adds height.
    if (runs[r].lineBreak) {
      FinishLine(runs, style);
      NewLine(style);
    }
  }
  FinishLine(runs, style);
}

}  // namespace platform::render
