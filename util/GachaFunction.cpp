#include "util/GachaFunction.h"

#include <utility>

#include "platform/data/Base64.h"
#include "platform/data/Gzip.h"
#include "platform/data/Utf16.h"

namespace brisora {

using platform::data::DateTime;

// ---- Date text -----------------------------------------------------------------------------

bool GachaFunction::TryParseDateTime(std::string_view text, DateTime& out) {
  if (auto exact = DateTime::TryParseExact(text, timeFormat)) {
    out = *exact;
    return true;
  }
  if (auto lenient = DateTime::TryParse(text)) {
    out = *lenient;
    return true;
  }
  out = DateTime::MinValue;
  return false;
}

DateTime GachaFunction::ParseDateTime(std::string_view text) {
  DateTime value;
  return TryParseDateTime(text, value) ? value : DateTime::Now();
}

std::string GachaFunction::DateTimeToString(const DateTime& value) { return value.Format(timeFormat); }

// ---- Compact text --------------------------------------------------------------------------

std::string GachaFunction::Compress(std::string_view text) {
  const platform::data::Bytes packed = platform::data::Gzip::Compress(platform::data::AsBytes(text));
  platform::data::Bytes out;
  out.reserve(4 + packed.size());
  const uint32_t n = static_cast<uint32_t>(text.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
  out.insert(out.end(), packed.begin(), packed.end());
  return platform::data::Base64::Encode(out);
}

platform::data::Result<std::string> GachaFunction::Decompress(std::string_view compressed) {
  auto raw = platform::data::Base64::Decode(compressed);
  if (!raw.ok()) return platform::data::Error{raw.error()};
  const platform::data::Bytes& bytes = raw.value();
  if (bytes.size() < 4) return platform::data::Error{"compact text shorter than its length prefix"};
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  const int32_t length = static_cast<int32_t>(u);
  if (length < 0 || length > kMaxDecompressedBytes)
    return platform::data::Error{"compact text length out of range: " + std::to_string(length)};
  auto body = platform::data::Gzip::Decompress(
      platform::data::ByteSpan(bytes.data() + 4, bytes.size() - 4), static_cast<size_t>(length));
  if (!body.ok()) return platform::data::Error{body.error()};
  if (body.value().size() != static_cast<size_t>(length))
    return platform::data::Error{"compact text length does not match its content"};
  return std::string(body.value().begin(), body.value().end());
}

// ---- Word filter ---------------------------------------------------------------------------

ResultCurse GachaFunction::resultCurse;

ResultCurse& GachaFunction::CheckContainsCurse(const std::string& text) {
  ResultCurse& result = resultCurse;
  result.Init();
  std::string& running = result.resultStr;
  running = text;
  std::string masked;
  for (std::string_view entry : filterNickName) {
    size_t at = running.find(entry);
    if (at == std::string::npos) continue;  // the common case: no allocation
    result.have = true;
    masked.clear();
    masked.reserve(running.size());
    size_t from = 0;
    do {
      masked.append(running, from, at - from);
      masked.append("**");
      from = at + entry.size();
      at = running.find(entry, from);
    } while (at != std::string::npos);
    masked.append(running, from, std::string::npos);
    running.swap(masked);
  }
  return result;
}

bool GachaFunction::CheckingSpecialText(std::string_view text) {
  return text.find_first_of(kRefusedSpecialCharacters) != std::string_view::npos;
}

bool GachaFunction::isContainHangul(std::string_view text) {
  for (char16_t unit : platform::data::Utf16::ToUtf16(text)) {
    if (platform::data::Utf16::IsLetterOther(unit)) return true;
  }
  return false;
}

}  // namespace brisora
