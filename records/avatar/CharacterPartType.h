#pragma once
// The part slots of an avatar; stored and sent as integers.

namespace brisora {

enum class CharacterPartType {
  SKIN = 0,
  HAIR_FRONT = 1,
  HAIR_BACK = 2,
  EYE = 3,
  EYEBROW = 4,
  MOUTH = 5,
  FACE = 6,
  TOP_INNER = 7,
  TOP_OUTER = 8,
  BOTTOM_PANTS = 9,
  BOTTOM_SKIRT = 10,
  ONEPIECE = 11,
  SHOES = 12,
  SOCKS = 13,
  ACCESSORY_HEAD = 14,
  ACCESSORY_EYE = 15,
  ACCESSORY_EAR = 16,
  ACCESSORY_MOUTH = 17,
  ACCESSORY_NECK = 18,
  ACCESSORY_HAND = 19,
  ACCESSORY_BODY = 20,
  ACCESSORY_FACE = 21,
  ACCESSORY_BACKGROUND = 22,
};

}  // namespace brisora
