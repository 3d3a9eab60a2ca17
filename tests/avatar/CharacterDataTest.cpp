/*
 * Checks the avatar record by itself: its JSON form, the rules for putting an item code into it,
 * its reset and its one-item form for icons, and last the colour tables. Most tests change a fresh
 * record and compare it with another fresh one, so a new default value changes both sides.
 */
#include <gtest/gtest.h>

#include "records/avatar/CharacterData.h"
#include "records/avatar/CharacterHairColorData.h"
#include "records/avatar/CharacterSkinData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/Harness.h"

namespace brisora {
namespace {

TEST(CharacterData, NewRecordSerialisesWithBaseCodesAndDefaultHair) {
  const auto j = platform::data::ToJson(CharacterData());
  EXPECT_EQ(j.begin().key(), "name");
  EXPECT_EQ(j["name"], "None");
  EXPECT_EQ(j["frontHair"], 120000);
  EXPECT_EQ(j["acc_background"], 360000);
  EXPECT_EQ(j["skinColorIndex"], 0);
  // The default colour in bytes is 130, 101, 83: 130 / 255 = 0.5098, 101 / 255 = 0.3961, 83 / 255
  // = 0.3255.
  EXPECT_NEAR(j["backHairSkinColor"]["r"].get<double>(), 0.5098, 1e-4);
  EXPECT_NEAR(j["backHairSkinColor"]["g"].get<double>(), 0.3961, 1e-4);
  EXPECT_NEAR(j["backHairSkinColor"]["b"].get<double>(), 0.3255, 1e-4);
  EXPECT_EQ(j["backHairSkinColor"]["a"], 1.0);
  auto back = platform::data::JsonRead<CharacterData>(platform::data::JsonWrite(CharacterData()));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value(), CharacterData());
}

TEST(CharacterData, SetItemCodeRules) {
  struct Case {
    int code;
    CharacterPartType type;
    bool right;
    int eye, emoticon, face, leftHand, rightHand, head;
  };
  const CharacterData d;
  const Case cases[] = {
      {140031, CharacterPartType::EYE, true, 140031, 0, d.face, d.acc_leftHand, d.acc_rightHand, 280005},
      {610001, CharacterPartType::EYE, true, 140000, 610001, d.face, d.acc_leftHand, d.acc_rightHand, 280005},
      {610000, CharacterPartType::EYE, true, 140000, 610000, d.face, d.acc_leftHand, d.acc_rightHand, 280005},
      {330002, CharacterPartType::ACCESSORY_HAND, false, 140000, 0, d.face, 330002, d.acc_rightHand, 280005},
      {330003, CharacterPartType::ACCESSORY_HAND, true, 140000, 0, d.face, d.acc_leftHand, 330003, 280005},
      {CharacterData::ACC_CLEAR_CODE, CharacterPartType::FACE, true, 140000, 0, d.face, 330000, 330000, 280000},
  };
  for (const Case& c : cases) {
    CharacterData x;
    // Set away from its base 280000 so that the clear code has something to remove. That code
    // empties head and both hands although the type passed is FACE. A 61xxxx code given as EYE
    // goes to emoticonIndex and leaves the eye alone, and the flag picks the hand.
    x.acc_head = 280005;
    x.SetItemCode(c.code, c.type, c.right);
    EXPECT_EQ(x.eye, c.eye) << c.code;
    EXPECT_EQ(x.emoticonIndex, c.emoticon) << c.code;
    EXPECT_EQ(x.face, c.face) << c.code;
    EXPECT_EQ(x.acc_leftHand, c.leftHand) << c.code;
    EXPECT_EQ(x.acc_rightHand, c.rightHand) << c.code;
    EXPECT_EQ(x.acc_head, c.head) << c.code;
  }
  // Skin colour index 0 reads back as item code 1.
  EXPECT_EQ(d.GetItemCodeData(CharacterPartType::SKIN, false), 1);
  EXPECT_EQ(CharacterSpriteContainer::GetPartCode(CharacterPartType::SKIN), 0);
  EXPECT_EQ(CharacterSpriteContainer::GetPartCode(static_cast<CharacterPartType>(23)), 0);
  EXPECT_EQ(CharacterSpriteContainer::GetPartCode(CharacterPartType::TOP_INNER), 210000);
}

TEST(CharacterData, SetDefaultKeepsNameAndHeartsAndOneItemRecordsForIcons) {
  CharacterData x;
  x.name = "mine";
  x.heartCount = 4;
  x.eye = 140009;
  x.acc_body = 340002;
  x.skinColorIndex = 5;
  x.SetDefault();
  CharacterData expected;
  expected.name = "mine";
  expected.heartCount = 4;
  EXPECT_EQ(x, expected);

  EXPECT_EQ(CharacterData::GetCharacterData(CharacterPartType::TOP_OUTER, 220004).outer, 220004);
  // A hand item needs this hook to tell its side. Without an answer for a code, as for 330009, the
  // record stays at its defaults.
  CharacterData::handSuffixOf = [](int code) -> std::optional<std::string> {
    if (code == 330001) return "LEFT";
    return std::nullopt;
  };
  EXPECT_EQ(CharacterData::GetCharacterData(CharacterPartType::ACCESSORY_HAND, 330001).acc_leftHand, 330001);
  EXPECT_EQ(CharacterData::GetCharacterData(CharacterPartType::ACCESSORY_HAND, 330009), CharacterData());
  // The hook is static, so one left behind would reach later tests. The checks above use EXPECT,
  // which lets this line run even when they fail.
  CharacterData::handSuffixOf = nullptr;
}

TEST(CharacterData, PalettesGiveWhiteOutsideTheirRows) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  const int n = CharacterSkinData::Length();
  ASSERT_GT(n, 17);
  EXPECT_EQ(CharacterSkinData::GetChracterSkinColor(-1), platform::Color::White());
  // n is the first index past the end and -1 the last before the start. Row 0 must not be white,
  // or white would not show that an index was out of range.
  EXPECT_EQ(CharacterSkinData::GetChracterSkinColor(n), platform::Color::White());
  EXPECT_NE(CharacterSkinData::GetChracterSkinColor(0), platform::Color::White());
  ASSERT_GT(CharacterHairColorData::Length(), 0);
  EXPECT_EQ(CharacterHairColorData::GetChracterHairColor(0), platform::Color::FromBytes(52, 52, 52));
}

}  // namespace
}  // namespace brisora
