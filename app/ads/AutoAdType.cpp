/*
 * Turns each AutoAdType value into a string literal spelled like its enumerator.
 */
#include "app/ads/AutoAdType.h"

namespace brisora {

const char* AutoAdTypeName(AutoAdType t) {
  switch (t) {
    case AutoAdType::studio_save: return "studio_save";
    case AutoAdType::studio_slot_save: return "studio_slot_save";
    case AutoAdType::customize_save: return "customize_save";
    case AutoAdType::world_leave: return "world_leave";
    case AutoAdType::return_app: return "return_app";
    case AutoAdType::minigame_end: return "minigame_end";
  }
  // Reached only by a value outside the enumerators, such as a cast 6.
  return "";
}

}  // namespace brisora
