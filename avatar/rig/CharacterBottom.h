#pragma once
// Base of the leg wear: hip, thighs and shins, renderers in the order hip, left thigh, right thigh,
// left shin, right shin (the order of the leg-wear lookups).

#include <algorithm>
#include <span>
#include <string_view>

#include "avatar/rig/CharacterLayeredPart.h"

namespace brisora {

class CharacterBottom : public CharacterLayeredPart {
 public:
  enum Slot { HIP_SLOT, L_THIGH_SLOT, R_THIGH_SLOT, L_SHIN_SLOT, R_SHIN_SLOT, kSlotCount };
  static constexpr std::string_view NAME_TEAMPLATE_HIP = "renderer_{0}_{1}_hip";
  static constexpr std::string_view NAME_TEAMPLATE_L_SHIN = "renderer_{0}_{1}_l_shin";
  static constexpr std::string_view NAME_TEAMPLATE_L_THIGH = "renderer_{0}_{1}_l_thigh";
  static constexpr std::string_view NAME_TEAMPLATE_R_SHIN = "renderer_{0}_{1}_r_shin";
  static constexpr std::string_view NAME_TEAMPLATE_R_THIGH = "renderer_{0}_{1}_r_thigh";

  platform::render::SpriteRenderer* Hip() const { return Renderer(HIP_SLOT); }
  platform::render::SpriteRenderer* LShin() const { return Renderer(L_SHIN_SLOT); }
  platform::render::SpriteRenderer* LThigh() const { return Renderer(L_THIGH_SLOT); }
  platform::render::SpriteRenderer* RShin() const { return Renderer(R_SHIN_SLOT); }
  platform::render::SpriteRenderer* RThigh() const { return Renderer(R_THIGH_SLOT); }

  void SetPart(int code) override {}
  void SetPartSpriteRenderer() override {}
  // Five entries to hip, left thigh, right thigh, left shin, right shin.
  void Draw(std::span<const SpritePtr> sprites) { Show(sprites.first(std::min<size_t>(sprites.size(), kSlotCount))); }

 protected:
  // The renderers of garment `word` ("pant", "shoes", "socks"); without `withHip` the hip has none.
  void SpawnBottom(std::string_view word, bool withHip);
};

}  // namespace brisora
