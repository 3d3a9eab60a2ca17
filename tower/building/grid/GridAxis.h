#pragma once
// The room grid's axes and how its cell markers show.

namespace brisora {

enum class Axis { X = 0, Y = 1, Z = 2, NONE = 3 };
enum class GridUnitState { General = 0, Possible = 1, Impossible = 2, Inactive = 3 };
enum class GridUnitShowType { Ground = 0, Wall = 1, Empty = 2 };

}  // namespace brisora
