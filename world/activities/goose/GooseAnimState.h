#pragma once
// The golden goose's animation state; playing one fires the trigger of the same name.

#include <string_view>

namespace brisora {

enum class GooseAnimState { Idle = 0, Walk = 1, Spawn = 2, Run = 3 };

inline std::string_view GooseAnimName(GooseAnimState s) {
  constexpr std::string_view names[] = {"Idle", "Walk", "Spawn", "Run"};
  return names[static_cast<int>(s)];
}

}  // namespace brisora
