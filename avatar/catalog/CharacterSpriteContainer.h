#pragma once
// The part atlases of a scene that shows avatars and the name rules by which a part finds its
// pictures, plus the base codes and item counts of the part types.
//
// Picture names: "<code>_<view>" + a sub-name ("_face"), or "<code>_<view>_<type>_<suffix>" for the
// suffix sets, view "f" or "s" and type and suffix in lower case. The front view looks in
// `frontAtlas`, the side view in `sideAtlas`; a name the atlas lacks gives an empty entry.
//
// One container per scene: the first that starts while none is alive becomes `Instance()`.
// Atlas fields left unset when it wakes are taken from the App's atlases of the default names.

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/avatar/CharacterDirectionType.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "records/avatar/CharacterPartCodes.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/render/SpriteAtlas.h"

namespace brisora {

class CharacterSpriteContainer : public platform::Behaviour<CharacterSpriteContainer> {
 public:
  using Atlas = std::shared_ptr<platform::render::SpriteAtlas>;
  using SpritePtr = std::shared_ptr<platform::render::Sprite>;
  using Sprites = std::vector<SpritePtr>;

  static constexpr std::string_view kFrontAtlasName = "CharacterFront";
  static constexpr std::string_view kSideAtlasName = "CharacterSide";
  static constexpr std::string_view kEmogeAtlasName = "StudioEmoge";
  static constexpr std::string_view kEmotionAtlasName = "EmotionEye";

  static constexpr auto kPartCodes = CharacterPartCodes::kPartCodes;
  static constexpr int kCodeRange = CharacterPartCodes::kCodeRange;

  Atlas frontAtlas;
  Atlas sideAtlas;
  Atlas emogeSpriteAtlas;
  Atlas emotionSpriteAtlas;

  // The registered container of the current App; null when none is alive.
  static CharacterSpriteContainer* Instance();

  const Atlas& FrontAtlas() const { return frontAtlas; }
  const Atlas& SideAtlas() const { return sideAtlas; }
  // `frontAtlas` for F, `sideAtlas` for S.
  const Atlas& AtlasOf(CharacterDirectionType direction) const;

  // One picture per sub-name: "<code>_<view>" + sub-name, from `atlas`.
  Sprites GetSpriteArray(int code, CharacterDirectionType direction, const Atlas& atlas,
                         std::span<const std::string_view> subNames) const;
  Sprites GetSpriteArray(int code, CharacterDirectionType direction, const Atlas& atlas,
                         std::initializer_list<std::string_view> subNames) const {
    return GetSpriteArray(code, direction, atlas, std::span<const std::string_view>(subNames.begin(), subNames.size()));
  }
  // One picture per member of the suffix set E, in member order.
  template <PartSuffix E>
  Sprites GetPartToSuffix(const Atlas& atlas, int itemCode, CharacterPartType type,
                          CharacterDirectionType direction) const {
    return SuffixSprites(atlas, itemCode, type, direction, SuffixSet<E>::names);
  }

  Sprites GetEyeSprites(int code, CharacterDirectionType direction) const;
  // Left and right emotion eye.
  Sprites GetEmotoinEye(int code, CharacterDirectionType direction) const;
  Sprites GetEyebrowSprites(int code, CharacterDirectionType direction) const;
  Sprites GetMouthSprites(int code, CharacterDirectionType direction) const;
  Sprites GetFaceSprites(int code, CharacterDirectionType direction) const;
  // Colourable, then coloured layer.
  Sprites GetBackHairSprites(int code, CharacterDirectionType direction) const;
  Sprites GetFrontHairSprites(int code, CharacterDirectionType direction) const;
  Sprites GetShoesSprites(int code, CharacterDirectionType direction) const;
  Sprites GetSocksSprites(int code, CharacterDirectionType direction) const;
  // Left, then right hand.
  Sprites GetAccHand(int code, CharacterDirectionType direction) const;
  Sprites GetInnerSprites(int code, CharacterDirectionType direction) const;
  Sprites GetOuterSprites(int code, CharacterDirectionType direction) const;
  Sprites GetPantSprites(int code, CharacterDirectionType direction) const;
  Sprites GetSkirtSprites(int code, CharacterDirectionType direction) const;
  Sprites GetOnepieceSprites(int code, CharacterDirectionType direction) const;
  Sprites GetAccHead(int code, CharacterDirectionType direction) const;
  Sprites GetAccEarSprites(int code, CharacterDirectionType direction) const;
  Sprites GetAccBody(int code, CharacterDirectionType direction) const;

  // Expression picture "studio_emoge_<index>".
  SpritePtr GetEmoge(int index) const;
  int GetEmogeCount() const;
  // Pictures of the emotion atlas / 4 (two eyes in two views per emotion).
  int GetEmotionCount() const;
  // The picture of `name` in `atlas`; null when either is missing.
  static SpritePtr GetPartSprite(const Atlas& atlas, std::string_view name);

  // The base code of `type`; 0 for SKIN and any value outside 1..22.
  static int GetPartCode(CharacterPartType type);
  // The type whose base code is `code` rounded down to its ten thousands; SKIN when none.
  static CharacterPartType TypeOfCode(int code);
  // The member name of `type` ("HAIR_FRONT"); empty for a value outside 0..22.
  static std::string_view GetPartTypeName(CharacterPartType type);
  // The type of a member name (exact match); none for any other text.
  static std::optional<CharacterPartType> ParsePartType(std::string_view name);
  // "f" for F, "s" for S.
  static std::string_view DirectionLetter(CharacterDirectionType direction);

  // N of the type (its items are base + 1 .. base + N) from its part catalogue, at most
  // kCodeRange - 1; 0 outside 1..22. A type without a catalogue resource counts up to its largest
  // item-catalogue code instead.
  static int GetItemCount(CharacterPartType type);

  // Fills every atlas field the scene left empty with the shipped atlas (also before Awake, for
  // avatars dressed while their scene is still being built).
  void UseDefaultAtlases();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Sprites SuffixSprites(const Atlas& atlas, int code, CharacterPartType type, CharacterDirectionType direction,
                        std::span<const std::string_view> suffixes) const;
  // Starts the name buffer with "<code>_<view>".
  void BeginName(int code, CharacterDirectionType direction) const;
  SpritePtr Lookup(const Atlas& atlas) const;

  mutable std::string name_;  // reused for every built name
};

}  // namespace brisora
