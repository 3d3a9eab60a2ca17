#pragma once
// The part catalogues of all 23 part types (SKIN included), one loader per type, read once per App
// on the first use of any operation.

#include <optional>
#include <string>
#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "avatar/catalog/ItemPartDataLoader.h"

namespace brisora {

class ItemPartDataContainer {
 public:
  static constexpr CharacterPartType ACC_START_TYPE = CharacterPartType::ACCESSORY_HEAD;
  static constexpr int kPartTypeCount = 23;

  static void Init();
  static bool IsInit();
  // One loader per type value, in enumeration order.
  static std::vector<ItemPartDataLoader>& PartLoaders();
  // Null for a value outside the enumeration.
  static ItemPartDataLoader* GetLoader(CharacterPartType type);
  // Item counts of ACC_START_TYPE .. the last type, summed.
  static int GetAccItemCount();
  // The hand of a hand accessory: the first catalogue row's suffix; none without a row.
  static std::optional<std::string> GetHandSuffix(int itemCode);
  // Points CharacterData::handSuffixOf at GetHandSuffix (also done by Init when it is unset).
  static void RegisterHandSuffix();
};

}  // namespace brisora
