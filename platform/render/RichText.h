#pragma once
// Rich-text markup: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>, <size=N> (also N% and +N/-N),
// their closing tags, and <br>. Anything else that looks like a tag is shown as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform::render {

struct TextRun {
  std::string text;  // no line breaks inside
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  float size = 0;            // absolute size in units; 0 = the label's size
  bool lineBreak = false;    // a line break follows
};

class RichText {
 public:
  // Splits `text` into runs; with `rich` false only line breaks split it. Reuses `out`.
  static void Parse(std::string_view text, bool rich, float baseSize, std::vector<TextRun>& out);
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name.
  static std::optional<Color> ParseColor(std::string_view text);
  // The text without recognised tags.
  static std::string StripTags(std::string_view text);
};

}  // namespace platform::render
