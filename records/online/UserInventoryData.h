#pragma once
// The owned items of the user record: one text per part category (its content belongs to the
// owned-item inventory). Empty = never stored.

#include <array>
#include <string>

namespace brisora {

struct UserInventoryData {
  static constexpr std::array<const char*, 22> kKeys = {
      "acc_background", "acc_body", "acc_ear", "acc_eye", "acc_face", "acc_head", "acc_hand", "acc_mouth",
      "acc_neck", "backHair", "eye", "eyebrow", "face", "frontHair", "inner", "mouth", "onepiece", "outer",
      "pant", "shoes", "skirt", "socks"};

  // In the order of kKeys.
  std::array<std::string, 22> texts;

  std::string& Get(size_t i) { return texts[i]; }
};

}  // namespace brisora
