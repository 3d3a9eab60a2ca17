#pragma once
// The twelve body pictures of a rig; never exchanged, only tinted in the skin colour.

#include <array>
#include <string_view>

#include "records/avatar/CharacterDirectionType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {

class CharacterSkin : public platform::Behaviour<CharacterSkin> {
 public:
  using Renderer = platform::render::SpriteRenderer;
  // Renderer indices, in the order the renderers are found.
  enum Index { HEAD, BODY, HIP, NECK, ARM_LEFT_TOP, ARM_LEFT_BOTTOM, ARM_RIGHT_TOP, ARM_RIGHT_BOTTOM,
               LEG_LEFT_TOP, LEG_LEFT_BOTTOM, LEG_RIGHT_TOP, LEG_RIGHT_BOTTOM, kCount };
  // Object names, '#' = view letter.
  static constexpr std::array<std::string_view, kCount> kNames = {
      "layer_#_head",     "layer_#_torso",      "layer_#_hip",        "layer_#_neck",
      "layer_#_l_upperarm", "layer_#_l_forearm", "layer_#_r_upperarm", "layer_#_r_forearm",
      "layer_#_l_thigh",  "layer_#_l_shin",     "layer_#_r_thigh",    "layer_#_r_shin"};

  CharacterDirectionType characterDirection = CharacterDirectionType::F;

  Renderer* Get(Index i) const { return renderers_[i].get(); }
  Renderer* Head() const { return Get(HEAD); }
  Renderer* Hip() const { return Get(HIP); }
  Renderer* Body() const { return Get(BODY); }
  Renderer* Neck() const { return Get(NECK); }
  Renderer* ArmLeftTop() const { return Get(ARM_LEFT_TOP); }
  Renderer* ArmLeftBottom() const { return Get(ARM_LEFT_BOTTOM); }
  Renderer* ArmRightTop() const { return Get(ARM_RIGHT_TOP); }
  Renderer* ArmRightBottom() const { return Get(ARM_RIGHT_BOTTOM); }
  Renderer* LegLeftTop() const { return Get(LEG_LEFT_TOP); }
  Renderer* LegLeftBottom() const { return Get(LEG_LEFT_BOTTOM); }
  Renderer* LegRightTop() const { return Get(LEG_RIGHT_TOP); }
  Renderer* LegRightBottom() const { return Get(LEG_RIGHT_BOTTOM); }
  std::string_view DirectionSmallChar() const;

  // White for -1, else the skin palette's colour (white past its end).
  void SetSkinColor(int colorIndex);
  void SetSkinColor(platform::Color color);
  // Takes the twelve renderers from the rig's objects of their names.
  void SetSkinSpriteRenderer();
  // The renderer of the rig object `name`, with the layout row's sorting when there is one.
  bool FindSprite(std::string_view name, Renderer*& renderer);

 private:
  std::array<platform::Weak<Renderer>, kCount> renderers_;
};

}  // namespace brisora
