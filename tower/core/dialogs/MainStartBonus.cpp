/*
 * Adds up what owned furniture and extra items bring to the start of a main game. The enum values
 * serve directly as array indexes, so the leading SkillType values must keep the order of Colour,
 * and the item skills the order of ItemType.
 */
#include "tower/core/dialogs/MainStartBonus.h"

namespace brisora {

MainStartBonus MainStartBonus::Of(const std::map<int, int>& owned, const std::map<int, C_ItemStaticInfo>& catalog,
                                  const std::map<ItemType, int>& extraItems) {
  MainStartBonus bonus;
  for (const auto& [id, count] : owned) {
    const auto it = catalog.find(id);
    if (it == catalog.end()) continue;
    // Three pieces with an effect of 5 add 15; a skill outside both ranges below adds nothing.
    const int value = count * it->second.skillEffect;
    const int skill = static_cast<int>(it->second.skillType);
    if (skill <= static_cast<int>(SkillType::AddScore_AllBlock)) bonus.score[static_cast<size_t>(skill)] += value;
    else if (skill >= static_cast<int>(SkillType::AddItem_Destroy1Block) && skill <= static_cast<int>(SkillType::AddItem_Refill))
      bonus.items[static_cast<size_t>(skill - static_cast<int>(SkillType::AddItem_Destroy1Block))] += value;
  }
  for (const auto& [type, count] : extraItems)
    if (type != ItemType::None) bonus.items[static_cast<size_t>(type)] += count;
  return bonus;
}

}  // namespace brisora
