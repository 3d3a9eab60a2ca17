#pragma once
// Static helpers shared by the whole game. The class has no instances; its static fields are
// fixed before first use and never change (apart from the filter's shared result record).
//
// Members are grouped by topic; each group keeps its declarations together here and its
// definitions in GachaFunction.cpp (the word list itself lives in CurseWordList.cpp).

#include <span>
#include <string>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/DateTime.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/data/Result.h"
#include "util/ResultCurse.h"

namespace brisora {

class GachaFunction {
 public:
  GachaFunction() = delete;

  // ---- Date text ---------------------------------------------------------------------------
  // Every stored or sent time is "MM/dd/yyyy HH:mm:ss" under en-US rules, with no zone.

  static constexpr std::string_view timeFormat = "MM/dd/yyyy HH:mm:ss";

  // Strict reading of the date text, then the lenient en-US reader; false (and MinValue) when
  // neither reads it.
  static bool TryParseDateTime(std::string_view text, platform::data::DateTime& out);
  // The same reading; the device's local now when it fails.
  static platform::data::DateTime ParseDateTime(std::string_view text);
  static std::string DateTimeToString(const platform::data::DateTime& value);

  // ---- Pictures ----------------------------------------------------------------------------

  enum class ProfileTextureType { TEXTURE_256 = 0, TEXTURE_32 = 1 };
  using TexturePtr = std::shared_ptr<platform::render::Texture>;

  // The centred square of a w x h picture (bottom-left origin): side min(w, h), the longer side's
  // offset half the length minus half the side, each half truncated.
  static platform::Rect CenteredSquare(int w, int h);
  // A sprite over the texture's centred square (no copy), pivot at its centre.
  static std::shared_ptr<platform::render::Sprite> GetTexture2dToSprite(const TexturePtr& texture);
  // A new 256 x 256 texture of the centred square.
  static TexturePtr GetTexture2DResizeDown(const platform::render::Texture& texture);
  // New textures of the whole picture at 256, 32 and 512 pixels square.
  static TexturePtr GetTexture2DResizeDownFor256(const platform::render::Texture& texture);
  static TexturePtr GetTexture2DResizeDownFor32(const platform::render::Texture& texture);
  static TexturePtr GetTexture2DResizeUp(const platform::render::Texture& texture);
  static platform::data::Bytes GetTexture2DToByteArr(const platform::render::Texture& texture);
  // A size x size read-back of an off-screen render target (the copy scales it).
  static TexturePtr GetTextureFromRender(const platform::render::RenderTexture& target, int size);
  // A texture loaded from PNG or JPEG bytes (it takes the image's size; bad bytes leave it blank).
  static TexturePtr GetTextureFromByte(platform::data::ByteSpan bytes, ProfileTextureType type);

  // ---- Test-mode log -----------------------------------------------------------------------

  // Writes a diagnostic line only while the player object's test mode is on.
  static void Log(std::string_view text);
  static void SetTestMode(bool on);

  // ---- Compact text ------------------------------------------------------------------------
  // Base64 of [UTF-8 length, 32-bit little-endian][gzip of the UTF-8 bytes].

  static std::string Compress(std::string_view text);
  // Refuses bad Base64, a short prefix, a negative or oversized length and a damaged stream.
  static platform::data::Result<std::string> Decompress(std::string_view compressed);
  static constexpr int32_t kMaxDecompressedBytes = 16 * 1024 * 1024;

  // ---- Word filter -------------------------------------------------------------------------
  // Chat lines, nicknames, avatar names, profile texts, room hashtags and quiz/vote texts pass
  // through these checks before they leave the device.

  // Tests `text` against every entry of filterNickName in list order and gives the shared
  // result record: `have` when any entry occurs, `resultStr` the text with every non-overlapping
  // occurrence of each entry (left to right, on the text as masked by the entries before it)
  // replaced by "**". Matching is exact and case-sensitive, code unit by code unit (for valid
  // UTF-8 the same as byte by byte); invalid UTF-8 sequences are kept as they are and never
  // match. The record stays valid only until the next check.
  static ResultCurse& CheckContainsCurse(const std::string& text);

  // True when `text` holds one of the 27 refused ASCII punctuation characters (every printable
  // ASCII punctuation or symbol except , . _ [ ]). Letters, digits, space, control characters and
  // everything outside ASCII pass.
  static bool CheckingSpecialText(std::string_view text);

  // True when any UTF-16 code unit of `text` is of general category Lo (Hangul, CJK ideographs,
  // kana, Thai, Arabic, Hebrew, ...). Latin letters, digits and surrogate halves are not.
  static bool isContainHangul(std::string_view text);

  // The built-in word list in its testing order (4,264 entries, UTF-8). Compiled in, never
  // changed at run time.
  static const std::span<const std::string_view> filterNickName;

  // The characters CheckingSpecialText refuses.
  static constexpr std::string_view kRefusedSpecialCharacters = "~!@#$%^&*()=+|\\/:;?\"<>'{}`-";

 private:
  static ResultCurse resultCurse;  // the one record every CheckContainsCurse refills
};

}  // namespace brisora
