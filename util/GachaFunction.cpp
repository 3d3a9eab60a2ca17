/*
 * Converts dates, pictures and compact text, and holds a log switch and a word filter. The
 * conversions keep no state; the log flag lives in the current app's services, and the filter
 * refills one static record on each check. Compress and Decompress must agree on the 4-byte length
 * prefix. The resizing helpers work on copies and leave the source picture as it was.
 */
#include "util/GachaFunction.h"

#include <utility>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Base64.h"
#include "platform/render/Renderer.h"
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
  // A caller can't tell this fallback from a time that was really read; use TryParseDateTime where
  // that matters.
  return TryParseDateTime(text, value) ? value : DateTime::Now();
}

std::string GachaFunction::DateTimeToString(const DateTime& value) { return value.Format(timeFormat); }

// ---- Pictures ------------------------------------------------------------------------------

namespace {

GachaFunction::TexturePtr CopyRect(const platform::render::Texture& source, const platform::Rect& r) {
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  auto out = platform::render::Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out->SetPixel(x, y, source.GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y));
  out->Apply();
  return out;
}

// Resize changes the texture it is called on, so it gets a copy. A picture that isn't square is
// stretched to fit.
GachaFunction::TexturePtr Scaled(const platform::render::Texture& source, int side) {
  auto out = source.Copy();
  out->Resize(side, side);
  return out;
}

}  // namespace

platform::Rect GachaFunction::CenteredSquare(int w, int h) {
  // Each half is truncated before subtracting: 101 x 200 gives an offset of 100 - 50 = 50 and a
  // side of 101, so rows 50 to 150 are kept. Halving the difference instead would give 49.
  if (w < h) return {0, static_cast<float>(h / 2 - w / 2), static_cast<float>(w), static_cast<float>(w)};
  return {static_cast<float>(w / 2 - h / 2), 0, static_cast<float>(h), static_cast<float>(h)};
}

std::shared_ptr<platform::render::Sprite> GachaFunction::GetTexture2dToSprite(const TexturePtr& texture) {
  return platform::render::Sprite::Create(texture, CenteredSquare(texture->width(), texture->height()), {0.5f, 0.5f});
}

GachaFunction::TexturePtr GachaFunction::GetTexture2DResizeDown(const platform::render::Texture& texture) {
  // Cutting the square out before scaling keeps the proportions, unlike the helpers below, which
  // scale the whole picture.
  auto square = CopyRect(texture, CenteredSquare(texture.width(), texture.height()));
  square->Resize(256, 256);
  return square;
}

GachaFunction::TexturePtr GachaFunction::GetTexture2DResizeDownFor256(const platform::render::Texture& t) {
  return Scaled(t, 256);
}
GachaFunction::TexturePtr GachaFunction::GetTexture2DResizeDownFor32(const platform::render::Texture& t) {
  return Scaled(t, 32);
}
GachaFunction::TexturePtr GachaFunction::GetTexture2DResizeUp(const platform::render::Texture& t) { return Scaled(t, 512); }

platform::data::Bytes GachaFunction::GetTexture2DToByteArr(const platform::render::Texture& texture) {
  return texture.EncodeToPNG();
}

GachaFunction::TexturePtr GachaFunction::GetTextureFromRender(const platform::render::RenderTexture& target, int size) {
  using platform::render::RenderTexture;
  auto& renderer = platform::render::Renderer::Of(platform::App::Current());
  // ReadPixels takes its pixels from the active target, so the picture is first scaled into a
  // temporary one of exactly the wanted size.
  auto temporary = RenderTexture::GetTemporary(size, size);
  renderer.Blit(target, *temporary);
  // Nothing may render between switching the active target and restoring it.
  RenderTexture* previous = RenderTexture::active();
  RenderTexture::set_active(temporary.get());
  auto out = platform::render::Texture::Create(size, size);
  out->ReadPixels({0, 0, static_cast<float>(size), static_cast<float>(size)}, 0, 0);
  out->Apply();
  // The previous target comes back before the temporary one is released, so the active target
  // doesn't point at a released one.
  RenderTexture::set_active(previous);
  RenderTexture::ReleaseTemporary(temporary);
  return out;
}

GachaFunction::TexturePtr GachaFunction::GetTextureFromByte(platform::data::ByteSpan bytes, ProfileTextureType type) {
  // This is only the size at creation; the type doesn't scale the loaded image.
  const int side = type == ProfileTextureType::TEXTURE_256 ? 256 : 32;
  auto out = platform::render::Texture::Create(side, side);
  out->LoadImage(bytes);
  return out;
}

// ---- Test-mode log -------------------------------------------------------------------------

namespace {
struct TestModeState : platform::Service {
  bool on = false;
};
}  // namespace

void GachaFunction::SetTestMode(bool on) {
  // The flag is created on first use and starts off, so Log writes nothing until this has turned
  // it on. Without a current app both methods do nothing.
  if (platform::App* app = platform::App::CurrentOrNull()) app->services().GetOrCreate<TestModeState>().on = on;
}

void GachaFunction::Log(std::string_view text) {
  platform::App* app = platform::App::CurrentOrNull();
  if (app && app->services().GetOrCreate<TestModeState>().on) platform::Log::Info(text);
}

// ---- Compact text --------------------------------------------------------------------------

std::string GachaFunction::Compress(std::string_view text) {
  const platform::data::Bytes packed = platform::data::Gzip::Compress(platform::data::AsBytes(text));
  platform::data::Bytes out;
  out.reserve(4 + packed.size());
  const uint32_t n = static_cast<uint32_t>(text.size());
  // The lowest byte goes first: a text of 300 bytes (0x12C) gets the prefix 2C 01 00 00.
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
  // The length comes from the input itself, so it is checked before it is used for unpacking. A
  // prefix of FF FF FF FF reads as -1 and is refused here.
  if (length < 0 || length > kMaxDecompressedBytes)
    return platform::data::Error{"compact text length out of range: " + std::to_string(length)};
  auto body = platform::data::Gzip::Decompress(
      platform::data::ByteSpan(bytes.data() + 4, bytes.size() - 4), static_cast<size_t>(length));
  if (!body.ok()) return platform::data::Error{body.error()};
  // Catches a stream that unpacks without error but to another size than its prefix states.
  if (body.value().size() != static_cast<size_t>(length))
    return platform::data::Error{"compact text length does not match its content"};
  return std::string(body.value().begin(), body.value().end());
}

// ---- Word filter ---------------------------------------------------------------------------

ResultCurse GachaFunction::resultCurse;

ResultCurse& GachaFunction::CheckContainsCurse(const std::string& text) {
  ResultCurse& result = resultCurse;
  // This clears the shared record before the text is copied, so `text` must not refer to the
  // record's own resultStr.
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
    // With the entry "ab", "xabab" is found at 1 and 3 and becomes "x****". Each search resumes
    // after the last match, so an entry must not be empty, or `from` would never advance.
    do {
      masked.append(running, from, at - from);
      masked.append("**");
      from = at + entry.size();
      at = running.find(entry, from);
    } while (at != std::string::npos);
    masked.append(running, from, std::string::npos);
    // The masked text becomes the input for the next entry, and the old buffer goes to `masked`
    // for reuse.
    running.swap(masked);
  }
  return result;
}

bool GachaFunction::CheckingSpecialText(std::string_view text) {
  // Searching byte by byte is enough: UTF-8 writes characters outside ASCII with bytes from 0x80
  // up, which can't equal a refused character.
  return text.find_first_of(kRefusedSpecialCharacters) != std::string_view::npos;
}

bool GachaFunction::isContainHangul(std::string_view text) {
  // Units are tested one at a time, so an ideograph beyond U+FFFF, split into two surrogate
  // halves, doesn't count.
  for (char16_t unit : platform::data::Utf16::ToUtf16(text)) {
    if (platform::data::Utf16::IsLetterOther(unit)) return true;
  }
  return false;
}

}  // namespace brisora
