/*
 * Keeps one rig's outfit record in step with the parts that draw it, and enforces which garments
 * can be worn together. A whole outfit enters through SetPartsData(), which copies the record and
 * has MatchPartSpriteToData() replay it onto the parts; a single change enters through
 * SetPartItem(), which hands garments to their own setters. A one-piece excludes the inner, outer,
 * pants and skirt, and a garment that is not worn is stored as its type's base code. When a part
 * is missing, the record still changes.
 */
#include "avatar/rig/Character.h"

#include "avatar/rig/CharacterAccBody.h"
#include "avatar/rig/CharacterAccEar.h"
#include "avatar/rig/CharacterAccHand.h"
#include "avatar/rig/CharacterAccHead.h"
#include "avatar/rig/CharacterAccSingle.h"
#include "avatar/rig/CharacterBackHair.h"
#include "avatar/rig/CharacterEmoge.h"
#include "avatar/rig/CharacterEye.h"
#include "avatar/rig/CharacterEyebrow.h"
#include "avatar/rig/CharacterFace.h"
#include "avatar/rig/CharacterFrontHair.h"
#include "records/avatar/CharacterHairColorData.h"
#include "avatar/rig/CharacterInner.h"
#include "avatar/rig/CharacterMouth.h"
#include "avatar/rig/CharacterOnepiece.h"
#include "avatar/rig/CharacterOuter.h"
#include "avatar/rig/CharacterPant.h"
#include "avatar/rig/CharacterShoes.h"
#include "avatar/rig/CharacterSkin.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/rig/CharacterSocks.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/sort/CharacterSpriteSort.h"

namespace brisora::CharacterCody {

using Type = CharacterPartType;

namespace {

// The code a type holds when nothing is worn; comparing with it tells whether a garment is on.
int Base(Type type) { return CharacterSpriteContainer::GetPartCode(type); }

CharacterColor ToRecord(platform::Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

void Character::InitSort() {
  brisora::CharacterSpriteSort* sort = characterSpriteSort.get();
  if (!sort) return;
  // Wiring is done before Init() and skipped once the sort is initialised. The pointers lead to
  // event members inside the parts, so they are valid only as long as those parts exist; a missing
  // part passes null.
  if (!sort->isInit) {
    sort->partEvents.accHeadChanged = characterAccHead ? &characterAccHead->OnSetPartEvent : nullptr;
    sort->partEvents.shirtTuckingChanged = characterPant ? &characterPant->OnSetHipEvent : nullptr;
    sort->partEvents.skirtTuckingChanged = characterSkirt ? &characterSkirt->OnChangedPartEvent : nullptr;
    sort->partEvents.skirtOuterChanged = characterSkirt ? &characterSkirt->OnOuterOverEvent : nullptr;
    if (characterPant) characterPant->characterSpriteSort = sort;
  }
  sort->Init();
}

void Character::Resort() {
  if (brisora::CharacterSpriteSort* sort = characterSpriteSort.get()) sort->Render();
}

void Character::SetPartsData(const CharacterData& partsData) {
  // The sort is wired to the parts' events before any part is set below.
  InitSort();
  data = partsData;
  MatchPartSpriteToData();
  OnCodyValueChagned.Invoke();
  Resort();
}

void Character::SetDefault() {
  data.SetDefault();
  // Unlike SetPartsData(), this raises no change event.
  MatchPartSpriteToData();
}

void Character::MatchPartSpriteToData() {
  // Flags of the previous outfit would outlive parts that raise nothing (an empty skirt).
  if (brisora::CharacterSpriteSort* sort = characterSpriteSort.get()) sort->ResetPartFlags();
  if (auto* skin = characterSkin.get()) skin->SetSkinColor(data.skinColorIndex);
  if (auto* ear = characterAccEar.get()) ear->SetSkin(data.skinColorIndex);
  // Taken once before the loop, because the setters below rewrite data. With a one-piece worn,
  // SetInner() or SetOuter() would take it off through CutOnePiece(), so both are skipped. Without
  // one, SetOnepiece(base) would reset the inner, outer, pants and skirt, so it is skipped
  // instead.
  const bool onepieceWorn = data.onepiece != Base(Type::ONEPIECE);
  for (int t = 1; t <= static_cast<int>(Type::ACCESSORY_BACKGROUND); ++t) {
    const Type type = static_cast<Type>(t);
    switch (type) {
      case Type::TOP_INNER:
        if (!onepieceWorn) SetInner(data.inner);
        break;
      case Type::TOP_OUTER:
        if (!onepieceWorn) SetOuter(data.outer);
        break;
      case Type::ONEPIECE:
        if (onepieceWorn) SetOnepiece(data.onepiece);
        break;
      case Type::ACCESSORY_HAND:
        // The record holds a code for each hand, so they are set separately.
        if (auto* hand = characterAccHand.get()) {
          hand->SetLeftHand(data.acc_leftHand);
          hand->SetRightHand(data.acc_rightHand);
        }
        break;
      default:
        if (brisora::CharacterPart* part = GetCharacterPart(type)) part->SetPart(data.GetItemCodeData(type, false));
    }
  }
  if (auto* hair = characterBackHair.get()) hair->SetHairColor(data.backHairSkinColor.ToColor());
  if (auto* hair = characterFrontHair.get()) hair->SetHairColor(data.frontHairSkinColor.ToColor());
  SetExpression(data.expressionIndex);
  // The loop has already set the eye by its code alone; this call also passes the emoticon index.
  if (auto* eye = characterEye.get()) eye->SetPart(data.emoticonIndex, data.eye);
  Resort();
}

// Gives null both for a type without a part and for a part that is not there, so callers need a
// single check.
brisora::CharacterPart* Character::GetCharacterPart(Type type) const {
  switch (type) {
    case Type::HAIR_FRONT: return characterFrontHair.get();
    case Type::HAIR_BACK: return characterBackHair.get();
    case Type::EYE: return characterEye.get();
    case Type::EYEBROW: return characterEyebrow.get();
    case Type::MOUTH: return characterMouth.get();
    case Type::FACE: return characterFace.get();
    case Type::TOP_INNER: return characterInner.get();
    case Type::TOP_OUTER: return characterOuter.get();
    case Type::BOTTOM_PANTS: return characterPant.get();
    case Type::BOTTOM_SKIRT: return characterSkirt.get();
    case Type::ONEPIECE: return characterOnepiece.get();
    case Type::SHOES: return characterShoes.get();
    case Type::SOCKS: return characterSocks.get();
    case Type::ACCESSORY_HEAD: return characterAccHead.get();
    case Type::ACCESSORY_EYE: return characterAccEye.get();
    case Type::ACCESSORY_EAR: return characterAccEar.get();
    case Type::ACCESSORY_MOUTH: return characterAccMouth.get();
    case Type::ACCESSORY_NECK: return characterAccNeck.get();
    case Type::ACCESSORY_HAND: return characterAccHand.get();
    case Type::ACCESSORY_BODY: return characterAccBody.get();
    case Type::ACCESSORY_FACE: return characterAccFace.get();
    case Type::ACCESSORY_BACKGROUND: return characterAccBackground.get();
    default: return nullptr;
  }
}

void Character::SetPartItem(Type type, int code) {
  // Garments and hand accessories have setters that also update whatever they conflict with. The
  // other types only write the record and pass the code to their part.
  switch (type) {
    case Type::EYE:
      data.SetItemCode(code, type, false);
      if (auto* eye = characterEye.get()) eye->SetPart(code);
      break;
    case Type::TOP_INNER: SetInner(code); break;
    case Type::TOP_OUTER: SetOuter(code); break;
    case Type::BOTTOM_PANTS: SetPant(code); break;
    case Type::BOTTOM_SKIRT: SetSkirt(code); break;
    case Type::ONEPIECE: SetOnepiece(code); break;
    case Type::ACCESSORY_HAND: SetAccHand(code); break;
    default:
      data.SetItemCode(code, type, true);
      if (brisora::CharacterPart* part = GetCharacterPart(type)) part->SetPart(code);
  }
  // Raised once, after the nested resets, so listeners see the finished outfit; the garment
  // setters called above raise nothing themselves.
  OnCodyValueChagned.Invoke();
  Resort();
}

void Character::SetAccDefault() {
  data.SetAccDefault();
  // Relies on the accessory types being consecutive from ACCESSORY_HEAD to ACCESSORY_BACKGROUND.
  for (int t = static_cast<int>(Type::ACCESSORY_HEAD); t <= static_cast<int>(Type::ACCESSORY_BACKGROUND); ++t) {
    const Type type = static_cast<Type>(t);
    if (type == Type::ACCESSORY_HAND) {
      if (auto* hand = characterAccHand.get()) hand->SetPart(Base(type));
    } else if (brisora::CharacterPart* part = GetCharacterPart(type)) {
      part->SetPart(Base(type));
    }
  }
  OnCodyValueChagned.Invoke();
}

// Looks up the item's pictures for this rig's view: slot 0 is the left hand, slot 1 the right. A
// short list or an empty slot counts as no picture, so a list of one can only fill the left.
// Without a sprite container both flags are false.
bool Character::HandPictures(int code, bool& hasLeft, bool& hasRight) const {
  const CharacterSpriteContainer* c = spriteContainer ? spriteContainer.get() : CharacterSpriteContainer::Instance();
  const auto sprites = c ? c->GetAccHand(code, directionType) : CharacterSpriteContainer::Sprites{};
  hasLeft = sprites.size() > 0 && sprites[0];
  hasRight = sprites.size() > 1 && sprites[1];
  return hasLeft || hasRight;
}

void Character::SetAccHand(int itemCode) {
  brisora::CharacterAccHand* hand = characterAccHand.get();
  const int base = Base(Type::ACCESSORY_HAND);
  // The base code empties both hands at once.
  if (itemCode == base) {
    data.acc_leftHand = data.acc_rightHand = base;
    if (hand) hand->SetPart(base);
    return;
  }
  bool left = false, right = false;
  HandPictures(itemCode, left, right);
  // The left picture is preferred: an item with both goes to the left hand, one with only a right
  // picture to the right hand. The other hand keeps its item, and an item with no picture changes
  // nothing.
  if (left) {
    data.acc_leftHand = itemCode;
    if (hand) hand->SetLeftHand(itemCode);
  } else if (right) {
    data.acc_rightHand = itemCode;
    if (hand) hand->SetRightHand(itemCode);
  }
}

void Character::SetAccHand(int itemCode, bool isRight) {
  brisora::CharacterAccHand* hand = characterAccHand.get();
  const int base = Base(Type::ACCESSORY_HAND);
  if (itemCode == base) {
    (isRight ? data.acc_rightHand : data.acc_leftHand) = base;
    if (hand) hand->SetPart(base, isRight);
  } else {
    bool left = false, right = false;
    HandPictures(itemCode, left, right);
    // The requested hand must suit the item. One with a left picture is accepted only for the left
    // hand, even if it has a right picture too; one with only a right picture is accepted only for
    // the right. Other combinations leave the record alone, but the event and the resort still
    // follow.
    if (left && !isRight) {
      data.acc_leftHand = itemCode;
      if (hand) hand->SetLeftHand(itemCode);
    } else if (!left && right && isRight) {
      data.acc_rightHand = itemCode;
      if (hand) hand->SetRightHand(itemCode);
    }
  }
  OnCodyValueChagned.Invoke();
  Resort();
}

// Writes the record and the part directly instead of using the garment setters. SetOnepiece()
// depends on this: SetPant() would call CutOnePiece(), which would take off the one-piece being
// put on.
void Character::ResetToBase(Type type) {
  const int base = Base(type);
  data.SetItemCode(base, type, false);
  if (brisora::CharacterPart* part = GetCharacterPart(type)) part->SetPart(base);
}

bool Character::CutOnePiece() {
  const int base = Base(Type::ONEPIECE);
  if (data.onepiece == base) return false;
  data.onepiece = base;
  // Also resets the inner, outer, skirt and pants to base, so callers run CutOnePiece() before
  // they store a new code.
  SetOnepiece(base);
  return true;
}

void Character::CutInner() {
  brisora::CharacterInner* inner = characterInner.get();
  if (!inner) return;
  // Hides the inner only when it is at its base code under a worn one-piece. SetInner() and
  // SetOuter() have already removed any one-piece, so from there the inner is shown.
  if (data.inner == Base(Type::TOP_INNER) && data.onepiece != Base(Type::ONEPIECE)) inner->DisableRender();
  else inner->ActiveRender();
}

void Character::SetInner(int code) {
  // Has to come before data.inner is written: removing a one-piece resets the inner, and the new
  // code would be lost.
  CutOnePiece();
  data.inner = code;
  if (auto* inner = characterInner.get()) inner->SetPart(code);
  CutInner();
}

void Character::SetOuter(int code) {
  CutOnePiece();
  data.outer = code;
  if (auto* outer = characterOuter.get()) outer->SetPart(code);
  CutInner();
}

void Character::SetPant(int code) {
  CutOnePiece();
  data.pant = code;
  if (auto* pant = characterPant.get()) pant->SetPart(code);
  ResetToBase(Type::BOTTOM_SKIRT);
}

void Character::SetSkirt(int code) {
  CutOnePiece();
  data.skirt = code;
  if (auto* skirt = characterSkirt.get()) skirt->SetPart(code);
  // Taking the skirt off leaves the pants as they are; only an actual skirt replaces them.
  if (code != Base(Type::BOTTOM_SKIRT)) ResetToBase(Type::BOTTOM_PANTS);
}

void Character::SetOnepiece(int code) {
  data.onepiece = code;
  const bool takeOff = code == Base(Type::ONEPIECE);
  if (takeOff)
    if (auto* inner = characterInner.get()) inner->ActiveRender();
  // Done both when putting on and when taking off, so removing a one-piece leaves base garments,
  // not the ones worn before it.
  for (Type type : {Type::TOP_OUTER, Type::TOP_INNER, Type::BOTTOM_SKIRT, Type::BOTTOM_PANTS}) ResetToBase(type);
  if (takeOff) {
    if (auto* onepiece = characterOnepiece.get()) onepiece->TakeOff();
    return;
  }
  // Under a one-piece the pants and skirt parts keep rendering at their base codes; only the inner
  // is hidden.
  if (auto* pant = characterPant.get()) pant->ActiveRender();
  if (auto* skirt = characterSkirt.get()) skirt->ActiveRender();
  if (auto* inner = characterInner.get()) inner->DisableRender();
  if (auto* onepiece = characterOnepiece.get()) onepiece->SetPart(code);
}

void Character::SetSkinColor(int index) {
  data.skinColorIndex = index;
  if (auto* skin = characterSkin.get()) skin->SetSkinColor(index);
  // The ear accessory takes the skin index too, so it must change together with the skin.
  if (auto* ear = characterAccEar.get()) ear->SetSkin(index);
  OnCodyValueChagned.Invoke();
}

// The index is turned into a colour here, and only the colour is stored in the record.
void Character::SetBackHairColorIndex(int index) { SetBackHairColor(CharacterHairColorData::GetChracterHairColor(index)); }

void Character::SetFrontHairColorIndex(int index) {
  SetFrontHairColor(CharacterHairColorData::GetChracterHairColor(index));
}

void Character::SetBackHairColor(platform::Color color) {
  data.backHairSkinColor = ToRecord(color);
  if (auto* hair = characterBackHair.get()) hair->SetHairColor(color);
  OnCodyValueChagned.Invoke();
}

void Character::SetFrontHairColor(platform::Color color) {
  data.frontHairSkinColor = ToRecord(color);
  if (auto* hair = characterFrontHair.get()) hair->SetHairColor(color);
  OnCodyValueChagned.Invoke();
}

// Raises no event and does not resort, so it can run inside MatchPartSpriteToData(), which resorts
// at its end.
void Character::SetExpression(int index) {
  data.expressionIndex = index;
  if (auto* emoge = characterEmoge.get()) emoge->SetEmoge(index);
}

}  // namespace brisora::CharacterCody
