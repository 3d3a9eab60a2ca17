#pragma once
// A font family as labels use it: a regular face and an optional bold face. Resources describe
// one as JSON: {"kind": "font", "regular": {"file": "NotoSansCJK-Regular.ttc", "face": 1},
// "bold": {"file": "NotoSansCJK-Bold.ttc", "face": 1}}.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Result.h"
#include "platform/render/FontFace.h"
#include "platform/render/FontLibrary.h"

namespace platform::render {

class FontAsset {
 public:
  FontAsset(std::string name, FontFace regular, std::optional<FontFace> bold);
  // Noto Sans CJK KR (face 1 of the Noto CJK collections).
  static const std::shared_ptr<FontAsset>& Default();
  static data::Result<std::shared_ptr<FontAsset>> Parse(std::string name, std::string_view json);

  const std::string& name() const { return name_; }
  const FontFace& regular() const { return regular_; }
  const std::optional<FontFace>& bold() const { return bold_; }
  // Bold uses the bold face when there is one, else a synthetic bold of the regular face. The
  // font keeps the size while the lease lives.
  FontLibrary::Lease Get(int pixelSize, bool bold, bool italic = false, int outline = 0) const;
  // Whether the regular face can be opened.
  data::Status Check() const;

 private:
  std::string name_;
  FontFace regular_;
  std::optional<FontFace> bold_;
};

}  // namespace platform::render
