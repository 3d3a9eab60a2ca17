/*
 * Builds picture names from an item code, a view and a part, and looks them up in the atlas of
 * that view. The per-part getters only choose a name table or suffix set; GetSpriteArray and
 * SuffixSprites do the work, one look-up per entry, so a result has the length and order of its
 * table. Names are composed in the shared buffer name_, which const methods rewrite, so calls on
 * one container must not overlap between threads. Awake fills unset atlases, Start claims the
 * singleton slot and OnDestroy releases it.
 */
#include "avatar/catalog/CharacterSpriteContainer.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "avatar/catalog/ItemPartDataContainer.h"
#include "platform/core/App.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

namespace {

// Sub-names follow the view letter directly, so they bring their own leading underscore. Their
// order is that of the returned pictures: here entry 0 is the left eye, entry 1 the right.
constexpr std::array<std::string_view, 2> kEyeNames = {"_eye_normal_left", "_eye_normal_right"};
constexpr std::array<std::string_view, 2> kEmotionEyeNames = {"_eye_emotion_left", "_eye_emotion_right"};
constexpr std::array<std::string_view, 2> kEyebrowNames = {"_eyebrow_left", "_eyebrow_right"};
constexpr std::array<std::string_view, 1> kMouthNames = {"_mouth"};
constexpr std::array<std::string_view, 1> kFaceNames = {"_face"};
constexpr std::array<std::string_view, 2> kBackHairNames = {"_hair_back_colorable", "_hair_back_colored"};
constexpr std::array<std::string_view, 2> kFrontHairNames = {"_hair_front_colorable", "_hair_front_colored"};
constexpr std::array<std::string_view, 5> kShoesNames = {"_shoes_hip", "_shoes_thigh_left", "_shoes_thigh_right",
                                                         "_shoes_shin_left", "_shoes_shin_right"};
constexpr std::array<std::string_view, 5> kSocksNames = {"_socks_hip", "_socks_thigh_left", "_socks_thigh_right",
                                                         "_socks_shin_left", "_socks_shin_right"};
constexpr std::array<std::string_view, 2> kAccHandNames = {"_accessory_hand_left", "_accessory_hand_right"};
constexpr std::string_view kEmogePrefix = "studio_emoge_";

// 16 characters hold any 32-bit int: the longest, -2147483648, takes 11. to_chars writes no
// terminator, so the text ends at the returned pointer.
void AppendInt(std::string& out, int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a signed char can give.
void AppendLower(std::string& out, std::string_view text) {
  for (char c : text) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
}

// The shipped atlas of that name where the scene set none.
void UseDefault(CharacterSpriteContainer::Atlas& field, platform::App& app, std::string_view name) {
  // An atlas already set is kept, so running this again changes nothing once the fields are
  // filled.
  if (!field) field = platform::render::AtlasLibrary::Of(app).Get(name);
}

}  // namespace

CharacterSpriteContainer* CharacterSpriteContainer::Instance() {
  return platform::App::CurrentSingleton<CharacterSpriteContainer>();
}

void CharacterSpriteContainer::Awake() {
  name_.reserve(64);
  UseDefaultAtlases();
}

void CharacterSpriteContainer::UseDefaultAtlases() {
  UseDefault(frontAtlas, app(), kFrontAtlasName);
  UseDefault(sideAtlas, app(), kSideAtlasName);
  UseDefault(emogeSpriteAtlas, app(), kEmogeAtlasName);
  UseDefault(emotionSpriteAtlas, app(), kEmotionAtlasName);
}

void CharacterSpriteContainer::Start() { app().services().ClaimSingleton(this); }

void CharacterSpriteContainer::OnDestroy() { app().services().ReleaseSingleton(this); }

const CharacterSpriteContainer::Atlas& CharacterSpriteContainer::AtlasOf(CharacterDirectionType direction) const {
  // Any direction other than S falls to the front atlas, just as DirectionLetter falls to "f", so
  // letter and atlas agree.
  return direction == CharacterDirectionType::S ? sideAtlas : frontAtlas;
}

// Clears the buffer first, so nothing of the previous name is left. Code 7 in the front view gives
// "7_f".
void CharacterSpriteContainer::BeginName(int code, CharacterDirectionType direction) const {
  name_.clear();
  AppendInt(name_, code);
  name_.push_back('_');
  name_.append(DirectionLetter(direction));
}

CharacterSpriteContainer::SpritePtr CharacterSpriteContainer::Lookup(const Atlas& atlas) const {
  return GetPartSprite(atlas, name_);
}

CharacterSpriteContainer::Sprites CharacterSpriteContainer::GetSpriteArray(
    int code, CharacterDirectionType direction, const Atlas& atlas, std::span<const std::string_view> subNames) const {
  Sprites sprites;
  sprites.reserve(subNames.size());
  for (std::string_view sub : subNames) {
    // The name is rebuilt for each entry, since the previous sub-name still stands at its end.
    // Code 7, front view and "_face" give "7_f_face".
    BeginName(code, direction);
    name_.append(sub);
    // A picture that is not found still takes its place as null, which keeps later entries at
    // their table positions.
    sprites.push_back(Lookup(atlas));
  }
  return sprites;
}

// Unlike the sub-name tables, suffixes come without underscores, so these are added here, and type
// and suffix are put in lower case. Code 7, TOP_INNER in the side view gives "7_s_top_inner_"
// followed by the suffix.
CharacterSpriteContainer::Sprites CharacterSpriteContainer::SuffixSprites(
    const Atlas& atlas, int code, CharacterPartType type, CharacterDirectionType direction,
    std::span<const std::string_view> suffixes) const {
  Sprites sprites;
  sprites.reserve(suffixes.size());
  for (std::string_view suffix : suffixes) {
    BeginName(code, direction);
    name_.push_back('_');
    AppendLower(name_, GetPartTypeName(type));
    name_.push_back('_');
    AppendLower(name_, suffix);
    sprites.push_back(Lookup(atlas));
  }
  return sprites;
}

using Sprites = CharacterSpriteContainer::Sprites;
using Direction = CharacterDirectionType;

Sprites CharacterSpriteContainer::GetEyeSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kEyeNames);
}
// Emotion eyes come from the front or side atlas like the other parts; emotionSpriteAtlas is used
// here only for GetEmotionCount.
Sprites CharacterSpriteContainer::GetEmotoinEye(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kEmotionEyeNames);
}
Sprites CharacterSpriteContainer::GetEyebrowSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kEyebrowNames);
}
Sprites CharacterSpriteContainer::GetMouthSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kMouthNames);
}
Sprites CharacterSpriteContainer::GetFaceSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kFaceNames);
}
Sprites CharacterSpriteContainer::GetBackHairSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kBackHairNames);
}
Sprites CharacterSpriteContainer::GetFrontHairSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kFrontHairNames);
}
Sprites CharacterSpriteContainer::GetShoesSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kShoesNames);
}
Sprites CharacterSpriteContainer::GetSocksSprites(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kSocksNames);
}
Sprites CharacterSpriteContainer::GetAccHand(int code, Direction d) const {
  return GetSpriteArray(code, d, AtlasOf(d), kAccHandNames);
}
// The suffix set and the part type must belong together: the type gives the middle of the name,
// the set its endings.
Sprites CharacterSpriteContainer::GetInnerSprites(int code, Direction d) const {
  return GetPartToSuffix<ShirtSuffix>(AtlasOf(d), code, CharacterPartType::TOP_INNER, d);
}
Sprites CharacterSpriteContainer::GetOuterSprites(int code, Direction d) const {
  return GetPartToSuffix<ShirtSuffix>(AtlasOf(d), code, CharacterPartType::TOP_OUTER, d);
}
Sprites CharacterSpriteContainer::GetPantSprites(int code, Direction d) const {
  return GetPartToSuffix<PantSuffix>(AtlasOf(d), code, CharacterPartType::BOTTOM_PANTS, d);
}
Sprites CharacterSpriteContainer::GetSkirtSprites(int code, Direction d) const {
  return GetPartToSuffix<SkirtSuffix>(AtlasOf(d), code, CharacterPartType::BOTTOM_SKIRT, d);
}
Sprites CharacterSpriteContainer::GetOnepieceSprites(int code, Direction d) const {
  return GetPartToSuffix<OnepieceSuffix>(AtlasOf(d), code, CharacterPartType::ONEPIECE, d);
}
Sprites CharacterSpriteContainer::GetAccHead(int code, Direction d) const {
  return GetPartToSuffix<AccHeadSuffix>(AtlasOf(d), code, CharacterPartType::ACCESSORY_HEAD, d);
}
Sprites CharacterSpriteContainer::GetAccEarSprites(int code, Direction d) const {
  return GetPartToSuffix<AccEarSuffix>(AtlasOf(d), code, CharacterPartType::ACCESSORY_EAR, d);
}
Sprites CharacterSpriteContainer::GetAccBody(int code, Direction d) const {
  return GetPartToSuffix<AccBodySuffix>(AtlasOf(d), code, CharacterPartType::ACCESSORY_BODY, d);
}

// Overwrites the name buffer without a code or view, so an expression has one picture whatever the
// view. Index 3 gives "studio_emoge_3".
CharacterSpriteContainer::SpritePtr CharacterSpriteContainer::GetEmoge(int index) const {
  name_.assign(kEmogePrefix);
  AppendInt(name_, index);
  return Lookup(emogeSpriteAtlas);
}

int CharacterSpriteContainer::GetEmogeCount() const { return emogeSpriteAtlas ? emogeSpriteAtlas->spriteCount() : 0; }

// Integer division drops an incomplete set, so 11 pictures count as 2 emotions.
int CharacterSpriteContainer::GetEmotionCount() const {
  return emotionSpriteAtlas ? emotionSpriteAtlas->spriteCount() / 4 : 0;
}

CharacterSpriteContainer::SpritePtr CharacterSpriteContainer::GetPartSprite(const Atlas& atlas, std::string_view name) {
  return atlas ? atlas->GetSprite(name) : nullptr;
}

int CharacterSpriteContainer::GetPartCode(CharacterPartType type) { return CharacterPartCodes::GetPartCode(type); }

CharacterPartType CharacterSpriteContainer::TypeOfCode(int code) { return CharacterPartCodes::TypeOfCode(code); }

std::string_view CharacterSpriteContainer::GetPartTypeName(CharacterPartType type) {
  return CharacterPartCodes::GetPartTypeName(type);
}

std::optional<CharacterPartType> CharacterSpriteContainer::ParsePartType(std::string_view name) {
  return CharacterPartCodes::ParsePartType(name);
}

std::string_view CharacterSpriteContainer::DirectionLetter(CharacterDirectionType direction) {
  return direction == CharacterDirectionType::S ? "s" : "f";
}

int CharacterSpriteContainer::GetItemCount(CharacterPartType type) {
  const int t = static_cast<int>(type);
  // The range is checked before the loader is asked for, so SKIN and stray values do not reach the
  // dereference below.
  if (t < 1 || t > 22) return 0;
  // Item codes run from base + 1 to base + N, and the cap keeps the last one below base +
  // kCodeRange. A count equal to kCodeRange becomes kCodeRange - 1, a negative one 0.
  return std::clamp(ItemPartDataContainer::GetLoader(type)->GetItemCount(), 0, kCodeRange - 1);
}

}  // namespace brisora
