/*
 * Dresses a guide avatar in one of two fixed outfits and passes animation rows on to its player.
 * SetPreset keeps the outfit in outfit_ and lays the preset over it through WithPreset, then hands
 * the same result to the front and side views so that they match. The scene references are weak
 * and tested at use, so the outfit is kept even with no avatar to wear it.
 */
#include "minigames/tutorial/TutorialCharacter.h"

#include <span>
#include <utility>

#include "avatar/pose/CharacterTAnim.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"

namespace brisora {

namespace {

using Part = CharacterPartType;
using Item = std::pair<Part, int>;

// Takes channels from 0 to 255 and gives fractions with full opacity: Rgb(178, 149, 224) is about
// 0.70, 0.58, 0.88, 1.
constexpr CharacterColor Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

constexpr Item kPreset1[] = {{Part::HAIR_FRONT, 120037}, {Part::HAIR_BACK, 130031}, {Part::EYE, 140051},
                             {Part::EYEBROW, 150019},    {Part::MOUTH, 160021},     {Part::FACE, 170001},
                             {Part::ONEPIECE, 250023},   {Part::SHOES, 260024},     {Part::SOCKS, 270015}};
constexpr Item kPreset2[] = {{Part::HAIR_FRONT, 120038}, {Part::HAIR_BACK, 130032},   {Part::EYE, 140052},
                             {Part::EYEBROW, 150019},    {Part::MOUTH, 160020},       {Part::FACE, 170001},
                             {Part::TOP_OUTER, 220039},  {Part::BOTTOM_PANTS, 230020}, {Part::SHOES, 260025},
                             {Part::SOCKS, 270014}};

}  // namespace

CharacterData TutorialCharacter::WithPreset(CharacterData outfit, int preset) {
  if (preset != 1 && preset != 2) return outfit;
  // The lists differ in length, 9 items and 10, so they are different array types; spans give both
  // branches one type.
  const std::span<const Item> items = preset == 1 ? std::span<const Item>(kPreset1) : std::span<const Item>(kPreset2);
  const CharacterColor hair = preset == 1 ? Rgb(255, 233, 255) : Rgb(178, 149, 224);
  outfit.skinColorIndex = 0;
  outfit.frontHairSkinColor = outfit.backHairSkinColor = hair;
  for (const auto& [part, code] : items) outfit.SetItemCode(code, part, false);
  return outfit;
}

void TutorialCharacter::SetPreset(int preset) {
  // nowPreset starts at 0, so SetPreset(0) on a new guide does nothing. After 1, a call with 3 is
  // recorded but leaves the outfit alone, and a later 1 then dresses the avatar again.
  if (preset == nowPreset) return;
  nowPreset = preset;
  if (preset != 1 && preset != 2) return;
  outfit_ = WithPreset(outfit_, preset);
  if (CharacterDirection* avatar = character.get()) {
    avatar->FrontCharacter()->SetPartsData(outfit_);
    avatar->SideCharacter()->SetPartsData(outfit_);
  }
}

void TutorialCharacter::PlayAnimation(int index) {
  if (CharacterTAnim* anim = characterTAnim.get()) anim->PlayAnimation(index);
}

}  // namespace brisora
