#pragma once
// Base of the tops: torso and both arms, renderers in ShirtSuffix order (the over-collar is not drawn).

#include <span>
#include <string_view>

#include "avatar/rig/CharacterLayeredPart.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "platform/core/Weak.h"

namespace brisora {

class CodyParticleLoader;

class CharacterShirt : public CharacterLayeredPart {
 public:
  using ShirtSuffix = brisora::ShirtSuffix;
  static constexpr std::string_view NAME_TEAMPLATE_TORSO = "renderer_{0}_{1}_torso";
  static constexpr std::string_view NAME_TEAMPLATE_L_FOREARM = "renderer_{0}_{1}_l_forearm";
  static constexpr std::string_view NAME_TEAMPLATE_L_UPPERARM = "renderer_{0}_{1}_l_upperarm";
  static constexpr std::string_view NAME_TEAMPLATE_R_FOREARM = "renderer_{0}_{1}_r_forearm";
  static constexpr std::string_view NAME_TEAMPLATE_R_UPPERARM = "renderer_{0}_{1}_r_upperarm";

  platform::render::SpriteRenderer* Torso() const { return Renderer(At(ShirtSuffix::TORSO)); }
  platform::render::SpriteRenderer* L_forearm() const { return Renderer(At(ShirtSuffix::FOREARM_LEFT)); }
  platform::render::SpriteRenderer* R_forearm() const { return Renderer(At(ShirtSuffix::FOREARM_RIGHT)); }
  platform::render::SpriteRenderer* L_upperarm() const { return Renderer(At(ShirtSuffix::UPPERARM_LEFT)); }
  platform::render::SpriteRenderer* R_upperarm() const { return Renderer(At(ShirtSuffix::UPPERARM_RIGHT)); }

  void SetPart(int code) override {}
  void SetPartSpriteRenderer() override {}
  // Entries in ShirtSuffix order to torso, upper arms, forearms.
  void Draw(std::span<const SpritePtr> sprites) { Show(sprites); }

 protected:
  static int At(ShirtSuffix s) { return static_cast<int>(s); }
  // The five renderers of garment `word` ("inner", "outer"), and the particle loader beside them.
  void SpawnShirt(std::string_view word, platform::Weak<CodyParticleLoader>& loader);
  // Draws `lookup`'s pictures of `code`, then the item's particle.
  void DrawItem(Lookup lookup, int code, CodyParticleLoader* loader);
};

}  // namespace brisora
