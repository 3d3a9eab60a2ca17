#pragma once
// One avatar outfit: slot name, hearts received, one item code per part slot (hands split left and
// right), skin index, front and back hair tint, expression and emotion eye. The base code of a slot
// means nothing is worn there.

#include <functional>
#include <optional>
#include <string>

#include "records/avatar/CharacterColor.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/data/Json.h"

namespace brisora {

struct CharacterData {
  static constexpr int ACC_CLEAR_CODE = -10000;
  static constexpr CharacterColor kDefaultHair{130 / 255.0f, 101 / 255.0f, 83 / 255.0f, 1.0f};

  std::string name = "None";
  int heartCount = 0;
  int eyebrow = 150000;
  int eye = 140000;
  int mouth = 160000;
  int face = 170000;
  int backHair = 130000;
  int frontHair = 120000;
  int onepiece = 250000;
  int outer = 220000;
  int skirt = 240000;
  int pant = 230000;
  int shoes = 260000;
  int socks = 270000;
  int inner = 210000;
  int acc_head = 280000;
  int acc_eye = 290000;
  int acc_ear = 300000;
  int acc_mouth = 310000;
  int acc_neck = 320000;
  int acc_leftHand = 330000;
  int acc_rightHand = 330000;
  int acc_body = 340000;
  int acc_face = 350000;
  int acc_background = 360000;
  int expressionIndex = 0;
  int emoticonIndex = 0;
  int skinColorIndex = 0;
  CharacterColor frontHairSkinColor = kDefaultHair;
  CharacterColor backHairSkinColor = kDefaultHair;

  // Skin, hair tints, every slot back to its base code, expression and emotion eye cleared;
  // name and hearts kept.
  void SetDefault();
  void SetAccDefault();
  void SetItemCode(int code, CharacterPartType type, bool isRightHand);
  // The code in the slot of `type`; 1 for a type outside 1..22.
  int GetItemCodeData(CharacterPartType type, bool isRightHand) const;

  // Which hand a hand accessory is held in ("RIGHT"/"LEFT"), from the part catalogue: set by
  // ItemPartDataContainer on its first use (or RegisterHandSuffix); while unset no code has a row.
  static std::function<std::optional<std::string>(int code)> handSuffixOf;
  // A default record wearing one item (for part icons).
  static CharacterData GetCharacterData(CharacterPartType type, int code);

  bool operator==(const CharacterData&) const = default;

 private:
  int* Slot(CharacterPartType type, bool isRightHand);
};
BRISORA_RECORD(CharacterData, name, heartCount, eyebrow, eye, mouth, face, backHair, frontHair, onepiece,
               outer, skirt, pant, shoes, socks, inner, acc_head, acc_eye, acc_ear, acc_mouth, acc_neck,
               acc_leftHand, acc_rightHand, acc_body, acc_face, acc_background, expressionIndex,
               emoticonIndex, skinColorIndex, frontHairSkinColor, backHairSkinColor)

}  // namespace brisora
