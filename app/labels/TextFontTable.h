#pragma once
// The one CJK font asset and its named materials, as labels ask for them (the font type plays no
// part). Reads the current App's font resources.

#include <memory>
#include <string_view>

#include "app/labels/FontType.h"
#include "app/labels/TextMaterialType.h"
#include "platform/render/FontAsset.h"
#include "platform/render/FontMaterial.h"

namespace brisora {

class TextFontTable {
 public:
  static constexpr const char* kFontPath = "Font/NotoSansCJKkr/NotoSansCJKkr SDF";
  static constexpr const char* kMaterialFolder = "Font/NotoSansCJKkr";

  // Falls back to the built-in Noto Sans CJK KR when the resource is missing.
  static std::shared_ptr<platform::render::FontAsset> GetFontAsset(FontType fontType);
  // Null when no material has the name.
  static std::shared_ptr<platform::render::FontMaterial> GetMaterial(FontType fontType, TextMaterialType type);
  static std::shared_ptr<platform::render::FontMaterial> GetMaterial(FontType fontType, std::string_view name);
};

}  // namespace brisora
