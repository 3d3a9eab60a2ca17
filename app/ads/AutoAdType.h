#pragma once
// The moments of automatic advertisements; the name goes to analytics as ads_type.

namespace brisora {

enum class AutoAdType { studio_save = 0, studio_slot_save = 1, customize_save = 2, world_leave = 3, return_app = 4, minigame_end = 5 };

const char* AutoAdTypeName(AutoAdType t);

}  // namespace brisora
