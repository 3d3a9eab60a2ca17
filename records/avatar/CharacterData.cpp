/*
 * Maps part types to the fields of an outfit record and resets, writes and reads the item codes
 * through that mapping. Slot is the single place where a type meets its field; the other methods
 * go through it. Resets take their base codes from CharacterPartCodes, and building a record for
 * one item starts from a full reset before the item is put on.
 */
#include "records/avatar/CharacterData.h"

#include "records/avatar/CharacterPartCodes.h"

namespace brisora {

std::function<std::optional<std::string>(int)> CharacterData::handSuffixOf;

namespace {
// Codes 140000 to 149999 are normal eyes; the upper bound is excluded.
bool IsNormalEye(int code) { return code >= 140000 && code < 150000; }
}  // namespace

// The hand flag matters for ACCESSORY_HAND alone. The result points into this record, and is null
// for a type without a field, so callers taking arbitrary types must check it.
int* CharacterData::Slot(CharacterPartType type, bool isRightHand) {
  switch (type) {
    case CharacterPartType::HAIR_FRONT: return &frontHair;
    case CharacterPartType::HAIR_BACK: return &backHair;
    case CharacterPartType::EYE: return &eye;
    case CharacterPartType::EYEBROW: return &eyebrow;
    case CharacterPartType::MOUTH: return &mouth;
    case CharacterPartType::FACE: return &face;
    case CharacterPartType::TOP_INNER: return &inner;
    case CharacterPartType::TOP_OUTER: return &outer;
    case CharacterPartType::BOTTOM_PANTS: return &pant;
    case CharacterPartType::BOTTOM_SKIRT: return &skirt;
    case CharacterPartType::ONEPIECE: return &onepiece;
    case CharacterPartType::SHOES: return &shoes;
    case CharacterPartType::SOCKS: return &socks;
    case CharacterPartType::ACCESSORY_HEAD: return &acc_head;
    case CharacterPartType::ACCESSORY_EYE: return &acc_eye;
    case CharacterPartType::ACCESSORY_EAR: return &acc_ear;
    case CharacterPartType::ACCESSORY_MOUTH: return &acc_mouth;
    case CharacterPartType::ACCESSORY_NECK: return &acc_neck;
    case CharacterPartType::ACCESSORY_HAND: return isRightHand ? &acc_rightHand : &acc_leftHand;
    case CharacterPartType::ACCESSORY_BODY: return &acc_body;
    case CharacterPartType::ACCESSORY_FACE: return &acc_face;
    case CharacterPartType::ACCESSORY_BACKGROUND: return &acc_background;
    default: return nullptr;
  }
}

void CharacterData::SetAccDefault() {
  // Relies on the accessory types having consecutive values that Slot knows, as the result is
  // dereferenced unchecked. Writing with both hand flags resets both hands; for other types the
  // second write repeats the first.
  for (int t = static_cast<int>(CharacterPartType::ACCESSORY_HEAD);
       t <= static_cast<int>(CharacterPartType::ACCESSORY_BACKGROUND); ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    *Slot(type, false) = CharacterPartCodes::GetPartCode(type);
    *Slot(type, true) = CharacterPartCodes::GetPartCode(type);
  }
}

void CharacterData::SetDefault() {
  skinColorIndex = 0;
  frontHairSkinColor = kDefaultHair;
  backHairSkinColor = kDefaultHair;
  // Starts at 1 because SKIN, at 0, has no slot and would give a null pointer.
  for (int t = 1; t < static_cast<int>(CharacterPartType::ACCESSORY_HEAD); ++t) {
    const auto type = static_cast<CharacterPartType>(t);
    *Slot(type, false) = CharacterPartCodes::GetPartCode(type);
  }
  SetAccDefault();
  expressionIndex = 0;
  emoticonIndex = 0;
}

void CharacterData::SetItemCode(int code, CharacterPartType type, bool isRightHand) {
  // The clear code resets the accessories, both hands included, whatever type and hand were
  // passed; clothes and hair stay.
  if (code == ACC_CLEAR_CODE) {
    SetAccDefault();
    return;
  }
  // An eye code of 145000 goes on to the eye slot, while 150000 is stored in emoticonIndex and
  // leaves the eye as it was.
  if (type == CharacterPartType::EYE && !IsNormalEye(code)) {
    emoticonIndex = code;
    return;
  }
  if (int* slot = Slot(type, isRightHand)) *slot = code;
}

int CharacterData::GetItemCodeData(CharacterPartType type, bool isRightHand) const {
  // The cast lets a const method share Slot; the field is just read through the pointer.
  int* slot = const_cast<CharacterData*>(this)->Slot(type, isRightHand);
  return slot ? *slot : 1;
}

CharacterData CharacterData::GetCharacterData(CharacterPartType type, int code) {
  CharacterData c;
  c.SetDefault();
  if (type == CharacterPartType::ACCESSORY_HAND) {
    // With no lookup set or no suffix for the code, the plain default record is returned. A suffix
    // other than "RIGHT" puts the item in the left hand.
    const auto suffix = handSuffixOf ? handSuffixOf(code) : std::nullopt;
    if (suffix) c.SetItemCode(code, type, *suffix == "RIGHT");
    return c;
  }
  c.SetItemCode(code, type, true);
  return c;
}

}  // namespace brisora
