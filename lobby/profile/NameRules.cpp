/*
 * Checks names and returns the key of the first rule they break, so the order of the tests decides
 * which warning the player sees.
 */
#include "lobby/profile/NameRules.h"

#include "util/GachaFunction.h"

namespace brisora {

namespace {
constexpr const char* kCurse = "message_inappropriate_text";
constexpr const char* kLength = "popup_name_length_contents";
constexpr const char* kSpecial = "popup_ban_special_character_contents";
bool HasCurse(const std::string& text) { return GachaFunction::CheckContainsCurse(text).have; }
}  // namespace

std::string NameRules::WithoutSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

int NameRules::Length(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "é" is C3 A9, so it
  // counts as 1.
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

const char* NameRules::CheckNick(const std::string& candidate) {
  if (HasCurse(candidate)) return kCurse;
  if (Length(candidate) < kMinLength) return kLength;
  if (GachaFunction::CheckingSpecialText(candidate)) return kSpecial;
  return nullptr;
}

// A text that is both too short and caught by the word filter gets the length warning here, but
// the word warning in CheckNick.
const char* NameRules::CheckCharName(const std::string& typed) {
  if (Length(typed) < kMinLength) return kLength;
  if (HasCurse(typed)) return kCurse;
  if (GachaFunction::CheckingSpecialText(typed)) return kSpecial;
  return nullptr;
}

}  // namespace brisora
