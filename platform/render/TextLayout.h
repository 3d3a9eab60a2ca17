#pragma once
// Breaks rich-text runs into lines and measures them, in units (one unit = one pixel at scale 1).

#include <cstddef>
#include <vector>

#include "platform/render/RichText.h"
#include "platform/render/TextStyle.h"

namespace platform::render {

struct TextSegment {
  int run = 0;                // index into the runs
  size_t begin = 0, end = 0;  // byte range of the run's text
  float x = 0, width = 0;     // within the line, before alignment
  float size = 0;
  bool bold = false, italic = false;
};

struct TextLine {
  int firstSegment = 0, segmentCount = 0;
  float width = 0;
  float top = 0;       // from the top of the block
  float height = 0;    // line advance
  float ascent = 0;    // baseline below `top`
};

class TextLayout {
 public:
  // Lays out `runs`; `maxWidth` <= 0 or style.wrap false means no automatic line breaks.
  void Build(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth);

  const std::vector<TextLine>& lines() const { return lines_; }
  const std::vector<TextSegment>& segments() const { return segments_; }
  float width() const { return width_; }    // widest line
  float height() const { return height_; }  // all lines
  // Width of `text` in one style (units).
  static float Measure(const TextStyle& style, std::string_view text, float size, bool bold, bool italic);

 private:
  struct Token {
    int run;
    size_t begin, end;     // word with its trailing spaces
    size_t visibleEnd;     // end of the word without trailing spaces
  };
  void Tokenize(const std::vector<TextRun>& runs);
  void NewLine(const TextStyle& style);
  void Place(const std::vector<TextRun>& runs, const TextStyle& style, const Token& t, float maxWidth);
  void AppendSegment(const std::vector<TextRun>& runs, const TextStyle& style, int run, size_t begin, size_t end);
  void FinishLine(const std::vector<TextRun>& runs, const TextStyle& style);
  float RunSize(const TextRun& r, const TextStyle& style) const { return r.size > 0 ? r.size : style.fontSize; }

  std::vector<Token> tokens_;
  std::vector<TextSegment> segments_;
  std::vector<TextLine> lines_;
  float width_ = 0, height_ = 0;
  float lineX_ = 0;
};

}  // namespace platform::render
