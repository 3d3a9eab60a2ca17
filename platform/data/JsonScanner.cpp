/*
 * Reads JSON text in one forward pass without building a tree: the caller asks for the value it
 * expects, and objects and arrays hand control to a callback for each member or element. All
 * readers share one position, which only moves forward, so a callback must consume its value, by
 * reading or skipping it, before it returns. The first failure is sticky: from then on no value
 * kind is reported and further reads fail. After the root value, a final end check rejects
 * trailing text.
 */
#include "platform/data/JsonScanner.h"

#include <charconv>
#include <cstdint>
#include <iterator>

#include "platform/data/Utf16.h"

namespace platform::data {

namespace {

constexpr int kMaxDepth = 256;

bool Hex4(std::string_view s, size_t at, uint32_t& out) {
  if (at + 4 > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + 4; ++i) {
    const char c = s[i];
    const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (v < 0) return false;
    out = out << 4 | static_cast<uint32_t>(v);
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void JsonScanner::SkipSpace() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
    ++at_;
}

bool JsonScanner::Fail() {
  failed_ = true;
  return false;
}

// Skips white space and judges the kind by the first character alone, leaving the position on it;
// the reader called next checks the rest. kNone stands for the end of the text, an earlier failure
// or a character that starts no value.
JsonScanner::Kind JsonScanner::Peek() {
  if (failed_) return Kind::kNone;
  SkipSpace();
  if (at_ >= text_.size()) return Kind::kNone;
  switch (text_[at_]) {
    case '{': return Kind::kObject;
    case '[': return Kind::kArray;
    case '"': return Kind::kString;
    case 't':
    case 'f': return Kind::kBool;
    case 'n': return Kind::kNull;
    default: return text_[at_] == '-' || IsDigit(text_[at_]) ? Kind::kNumber : Kind::kNone;
  }
}

bool JsonScanner::Nested(char open, char close, const std::function<bool()>& each) {
  if (failed_) return false;
  SkipSpace();
  // Containers may nest kMaxDepth deep, which bounds the recursion. Failing paths leave depth_
  // raised, which is harmless because the failure is sticky.
  if (at_ >= text_.size() || text_[at_] != open || ++depth_ > kMaxDepth) return Fail();
  ++at_;
  SkipSpace();
  // The empty container is handled here, so after a comma the loop always demands another item.
  if (at_ < text_.size() && text_[at_] == close) {
    ++at_;
    --depth_;
    return true;
  }
  for (;;) {
    if (!each()) return Fail();
    SkipSpace();
    if (at_ >= text_.size()) return Fail();
    if (text_[at_] == close) break;
    if (text_[at_++] != ',') return Fail();
  }
  ++at_;
  --depth_;
  return true;
}

bool JsonScanner::Object(const std::function<bool(std::string_view key)>& member) {
  return Nested('{', '}', [&] {
    // The key is local to this call: the view given to `member` is valid only until it returns.
    std::string key;
    if (!String(key)) return false;
    SkipSpace();
    if (at_ >= text_.size() || text_[at_++] != ':') return false;
    return member(key) && !failed_;
  });
}

bool JsonScanner::Array(const std::function<bool()>& element) {
  // Testing failed_ as well stops the scan even when a callback ignores a failed read and returns
  // true.
  return Nested('[', ']', [&] { return element() && !failed_; });
}

bool JsonScanner::Escape(std::string& out) {
  if (at_ >= text_.size()) return false;
  const char c = text_[at_++];
  switch (c) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return false;
  }
  uint32_t code = 0;
  if (!Hex4(text_, at_, code)) return false;
  at_ += 4;
  if (code >= 0xD800 && code < 0xDC00) {  // a high surrogate: its low half follows
    uint32_t low = 0;
    if (at_ + 2 > text_.size() || text_[at_] != '\\' || text_[at_ + 1] != 'u' || !Hex4(text_, at_ + 2, low) ||
        low < 0xDC00 || low >= 0xE000)
      return false;
    at_ += 6;
    // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  } else if (code >= 0xDC00 && code < 0xE000) {
    return false;
  }
  Utf16::AppendUtf8(out, code);
  return true;
}

bool JsonScanner::String(std::string& out) {
  if (Peek() != Kind::kString) return Fail();
  ++at_;
  out.clear();
  for (;;) {
    const size_t start = at_;
    // Copies plain runs whole, stopping at a quote, a backslash or a raw control character. The
    // unsigned cast keeps UTF-8 bytes from 0x80 up from comparing as negative.
    while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\' && static_cast<unsigned char>(text_[at_]) >= 0x20)
      ++at_;
    out.append(text_.data() + start, at_ - start);
    if (at_ >= text_.size() || static_cast<unsigned char>(text_[at_]) < 0x20) return Fail();
    if (text_[at_++] == '"') return true;
    if (!Escape(out)) return Fail();
  }
}

bool JsonScanner::Number(double& out, bool* integer) {
  if (Peek() != Kind::kNumber) return Fail();
  const size_t start = at_;
  if (text_[at_] == '-') ++at_;
  // JSON's grammar: no leading zeros, digits after a point and in an exponent.
  if (at_ >= text_.size() || !IsDigit(text_[at_])) return Fail();
  // A leading 0 ends the integer part, so in "01" the 1 stays unread and fails at the next
  // separator or end check.
  if (text_[at_] == '0') ++at_;
  else
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
  bool whole = true;
  if (at_ < text_.size() && text_[at_] == '.') {
    whole = false;
    if (++at_ >= text_.size() || !IsDigit(text_[at_])) return Fail();
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
  }
  if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
    whole = false;
    ++at_;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    if (at_ >= text_.size() || !IsDigit(text_[at_])) return Fail();
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
  }
  const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + at_, out);
  // A number outside the double range, such as 1e999, fails here. `integer` reflects the spelling,
  // not the value: 1.0 and 1e2 are not integers.
  if (ec != std::errc() || end != text_.data() + at_) return Fail();
  if (integer) *integer = whole;
  return true;
}

bool JsonScanner::Literal(std::string_view word) {
  if (text_.substr(at_, word.size()) != word) return Fail();
  at_ += word.size();
  return true;
}

// A value that is no array, or an element that is no number, is skipped and only clears `numbers`;
// malformed JSON alone returns false.
bool JsonScanner::Numbers(NumberList& list) {
  list = {};
  if (Peek() != Kind::kArray) {
    list.numbers = false;
    return Skip();
  }
  return Array([&] {
    if (Peek() != Kind::kNumber) {
      list.numbers = false;
      return Skip();
    }
    double d = 0;
    bool integer = false;
    if (!Number(d, &integer)) return false;
    list.integers = list.integers && integer;
    // `count` goes on past the capacity of `v`, so a caller must bound its index by both.
    if (list.count < std::size(list.v)) list.v[list.count] = d;
    ++list.count;
    return true;
  });
}

// Skipped values pass through the same readers, so they must be well formed too.
bool JsonScanner::Skip() {
  switch (Peek()) {
    case Kind::kObject: return Object([this](std::string_view) { return Skip(); });
    case Kind::kArray: return Array([this] { return Skip(); });
    case Kind::kString: {
      std::string ignored;
      return String(ignored);
    }
    case Kind::kNumber: {
      double ignored = 0;
      return Number(ignored);
    }
    case Kind::kBool: return Literal(text_[at_] == 't' ? "true" : "false");
    case Kind::kNull: return Literal("null");
    case Kind::kNone: return Fail();
  }
  return Fail();
}

bool JsonScanner::End() {
  if (failed_) return false;
  SkipSpace();
  return at_ == text_.size() || Fail();
}

}  // namespace platform::data
