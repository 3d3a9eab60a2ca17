/*
 * Splits marked-up text into runs that each have one style. Parse collects characters in a pending
 * buffer and flushes them as a run whenever the style may change or a line ends, while ApplyTag
 * keeps the open styles in State. A tag that is not understood stays in the text as plain
 * characters. StripTags uses the same parser, so it removes exactly what Parse would treat as
 * markup.
 */
#include "platform/render/RichText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace platform::render {

namespace {

struct Named {
  const char* name;
  uint32_t rgb;
};
// Names are lower case because ParseColor lowers its input before comparing.
constexpr Named kColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000},     {"green", 0x00FF00},  {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"purple", 0xA020F0}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},
    {"grey", 0x808080},  {"gray", 0x808080},  {"brown", 0xA52A2A},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"navy", 0x000080},  {"olive", 0x808000}, {"teal", 0x008080},    {"silver", 0xC0C0C0}, {"maroon", 0x800000},
};

bool Hex(std::string_view s, uint32_t& out) {
  if (s.empty()) return false;
  // The whole string must be used up, so trailing junk fails, as do values too large for 32 bits.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
  return ec == std::errc() && p == s.data() + s.size();
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Colours and sizes are stacks, so closing one brings back the value around it, while bold and
// italic only need a depth. Each kind closes on its own, so tags of different kinds may overlap.
struct State {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0, italic = 0;
};

// Applies one tag; false when it is not a tag we know (then it is shown as text).
bool ApplyTag(std::string_view tag, float baseSize, State& st) {
  const bool closing = !tag.empty() && tag.front() == '/';
  if (closing) tag.remove_prefix(1);
  std::string_view name = tag, value;
  if (auto eq = tag.find('='); eq != std::string_view::npos) {
    name = tag.substr(0, eq);
    value = Unquote(tag.substr(eq + 1));
  }
  const std::string n = Lower(name);
  if (closing) {
    if (!value.empty()) return false;
    // A closing tag with nothing open is still accepted, so it vanishes from the text without
    // effect.
    if (n == "color") { if (!st.colors.empty()) st.colors.pop_back(); return true; }
    if (n == "size") { if (!st.sizes.empty()) st.sizes.pop_back(); return true; }
    if (n == "b") { if (st.bold > 0) --st.bold; return true; }
    if (n == "i") { if (st.italic > 0) --st.italic; return true; }
    return false;
  }
  if (n == "b" && value.empty()) return ++st.bold, true;
  if (n == "i" && value.empty()) return ++st.italic, true;
  if (n == "color") {
    auto c = RichText::ParseColor(value);
    if (!c) return false;
    st.colors.push_back(*c);
    return true;
  }
  if (n == "size" && !value.empty()) {
    // Signed sizes build on the size in force, percentages on the base size. With a base of 20,
    // "150%" gives 30, and "+4" inside it gives 34.
    const float current = st.sizes.empty() ? baseSize : st.sizes.back();
    const bool percent = value.back() == '%';
    std::string_view num = percent ? value.substr(0, value.size() - 1) : value;
    const bool relative = !percent && (num.front() == '+' || num.front() == '-');
    // from_chars accepts a minus but not a leading plus, so the plus is removed after it has
    // marked the value as relative.
    if (!num.empty() && num.front() == '+') num.remove_prefix(1);
    float v = 0;
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
    if (ec != std::errc() || p != num.data() + num.size()) return false;
    st.sizes.push_back(percent ? baseSize * v / 100.0f : relative ? current + v : v);
    return true;
  }
  return false;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') {
    std::string_view h = text.substr(1);
    uint32_t v = 0;
    if (!Hex(h, v)) return std::nullopt;
    auto ch = [&](int shift) { return static_cast<uint8_t>((v >> shift) & 0xFF); };
    if (h.size() == 3) {
      // Multiplying by 17 repeats the hex digit: 8 becomes 136, which is 0x88, and F becomes 255.
      auto n = [&](int shift) { return static_cast<uint8_t>(((v >> shift) & 0xF) * 17); };
      return Color::FromBytes(n(8), n(4), n(0));
    }
    if (h.size() == 6) return Color::FromBytes(ch(16), ch(8), ch(0));
    // With eight digits the last two are alpha, which is why the other channels shift up by a
    // byte.
    if (h.size() == 8) return Color::FromBytes(ch(24), ch(16), ch(8), ch(0));
    return std::nullopt;
  }
  const std::string n = Lower(text);
  for (const auto& c : kColors)
    if (n == c.name)
      return Color::FromBytes(static_cast<uint8_t>(c.rgb >> 16), static_cast<uint8_t>(c.rgb >> 8),
                              static_cast<uint8_t>(c.rgb));
  return std::nullopt;
}

void RichText::Parse(std::string_view text, bool rich, float baseSize, std::vector<TextRun>& out) {
  // The runs already in `out` are refilled in place and `pending` is kept between calls, so parsing
  // a new text of a known shape reuses their strings.
  size_t used = 0;
  State st;
  thread_local std::string pending;
  pending.clear();
  auto flush = [&](bool lineBreak) {
    // A line break is written even with no text before it, so blank lines survive as empty runs.
    if (pending.empty() && !lineBreak) return;
    if (used == out.size()) out.emplace_back();
    TextRun& r = out[used++];
    r.text.assign(pending);
    pending.clear();
    r.color = st.colors.empty() ? std::nullopt : std::optional<Color>(st.colors.back());
    r.bold = st.bold > 0;
    r.italic = st.italic > 0;
    // Zero means that no size tag is open.
    r.size = st.sizes.empty() ? 0 : st.sizes.back();
    r.lineBreak = lineBreak;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      flush(true);
      continue;
    }
    if (c == '\r') continue;
    if (rich && c == '<') {
      // A '<' with no '>' after it is ordinary text.
      const size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        if (Lower(tag) == "br") {
          flush(true);
          i = close;
          continue;
        }
        // The text so far must be flushed before the tag is applied, because flush reads the style
        // from st.
        State before = st;
        const size_t runsBefore = used;
        flush(false);  // the style changes at the tag
        if (ApplyTag(tag, baseSize, st)) {
          i = close;
          continue;
        }
        // Not a tag: undo the split and keep the characters.
        st = before;
        // Takes the flushed run back into pending. For "a<x>b" the "a" is split off, the tag is
        // refused, "a" returns, and the result is the single run "a<x>b".
        if (used > runsBefore) pending.assign(out[--used].text);
      }
    }
    pending.push_back(c);
  }
  flush(false);
  // Drops runs left over from a longer earlier text.
  out.resize(used);
}

std::string RichText::StripTags(std::string_view text) {
  std::vector<TextRun> runs;
  // The base size of 0 does not matter, as only text and line breaks are kept.
  Parse(text, true, 0, runs);
  std::string out;
  for (const auto& r : runs) {
    out += r.text;
    if (r.lineBreak) out += '\n';
  }
  return out;
}

}  // namespace platform::render
