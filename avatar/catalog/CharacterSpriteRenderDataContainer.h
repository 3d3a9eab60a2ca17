#pragma once
// The renderer layout table, read once per App on first use. A missing or unreadable resource is
// logged and gives no rows.

#include <string_view>
#include <vector>

#include "avatar/catalog/CharacterSpriteRenderData.h"

namespace brisora {

class CharacterSpriteRenderDataContainer {
 public:
  static constexpr const char* kResource = "CodyData/CharacterSpriteRenderData";

  static bool IsInit();
  static const std::vector<CharacterSpriteRenderData>& Datas();
  // The first row named `name`; null (and an error line) when none is.
  static const CharacterSpriteRenderData* GetDataToName(std::string_view name);
};

}  // namespace brisora
