#pragma once
// The kind of an interaction spot.

namespace brisora {

enum class ApprochInteractType { CHAIR = 0, FIND_OBJECT = 1, DANCE_STAGE = 2, GOLDEN_EGG = 3, GardenFlower = 4 };

}  // namespace brisora
