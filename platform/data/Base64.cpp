/*
 * Packs three bytes into four characters of six bits each, and back. Encoding finishes a remainder
 * of one or two bytes with padding; decoding first strips white space, so that the length check
 * and the grouping into fours see only significant characters, and stops with an error at the
 * first bad one.
 */
#include "platform/data/Base64.h"

namespace platform::data {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(ByteSpan data) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    // Bytes 1, 2, 3 make 0x010203, whose six-bit groups are 0, 16, 8 and 3, giving AQID.
    const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = data.size() - i;
  if (rest == 1) {
    const unsigned v = data[i] << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const unsigned v = (data[i] << 16) | (data[i + 1] << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

Result<Bytes> Base64::Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!IsSpace(c)) clean += c;
  if (clean.size() % 4 != 0) return Error{"base64: length is not a multiple of 4"};
  size_t pad = 0;
  if (!clean.empty() && clean.back() == '=') ++pad;
  // Padding counts only from the end. In AB=C pad becomes 1, which admits '=' at index 3 alone, so
  // the one at index 2 is refused.
  if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++pad;
  Bytes out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    const bool lastQuad = i + 4 == clean.size();
    int v[4];
    for (int k = 0; k < 4; ++k) {
      const char c = clean[i + k];
      if (c == '=' && lastQuad && k >= 4 - static_cast<int>(pad)) {
        v[k] = 0;
        continue;
      }
      v[k] = Value(c);
      if (v[k] < 0) {
        return Error{c == '=' ? "base64: misplaced padding"
                              : "base64: invalid character at offset " + std::to_string(i + k)};
      }
    }
    const unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    // Two padding characters leave one byte in the last group, and one leaves two.
    if (!(lastQuad && pad >= 2)) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (!(lastQuad && pad >= 1)) out.push_back(static_cast<std::uint8_t>(n));
  }
  return out;
}

}  // namespace platform::data
