/*
 * Loads the label font and finds its materials by name through the current App's text assets. The
 * enum overload only builds a name and hands it to the string overload.
 */
#include "app/labels/TextFontTable.h"

#include <string>

#include "app/base/TextDataContainer.h"
#include "platform/render/TextAssets.h"

namespace brisora {

std::shared_ptr<platform::render::FontAsset> TextFontTable::GetFontAsset(FontType) {
  if (auto font = platform::render::TextAssets::Current().LoadFont(kFontPath)) return font;
  return platform::render::FontAsset::Default();
}

std::shared_ptr<platform::render::FontMaterial> TextFontTable::GetMaterial(FontType fontType, TextMaterialType type) {
  // Box_Dia gives the title followed by "Box_Dia"; a type outside the enumeration adds nothing.
  std::string name = TextDataContainer::notoFontTitle;
  name += TextMaterialTypeName(type);
  return GetMaterial(fontType, name);
}

std::shared_ptr<platform::render::FontMaterial> TextFontTable::GetMaterial(FontType, std::string_view name) {
  return platform::render::TextAssets::Current().FindMaterial(kMaterialFolder, name);
}

}  // namespace brisora
