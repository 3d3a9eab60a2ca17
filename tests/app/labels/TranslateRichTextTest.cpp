/*
 * Checks what text, font material and character spacing a translated label ends up with in each
 * language, and whether it follows a later language change. A parameterized test builds a
 * LabelTestKit for one language, fills in the component's fields and steps the harness once before
 * it compares the label. The last two tests use a kit directly, for the language change callback
 * and for the font table's lookups.
 */
#include "app/labels/TranslateRichText.h"

#include <gtest/gtest.h>

#include "LabelTestKit.h"
#include "app/labels/TextFontTable.h"
#include "app/labels/TranslateText.h"

namespace brisora {
namespace {

using platform::ui::Label;

struct MaterialCase {
  const char* name;
  LanguageType language;
  bool diffrentMaterial, isChangeMaterial;
  const char* material;  // null: untouched
  float spacing;
};
// GoogleTest picks this overload up by argument-dependent lookup, so a failing case prints its
// name instead of the struct's raw bytes.
void PrintTo(const MaterialCase& c, std::ostream* os) { *os << c.name; }


class RichTextMaterial : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(RichTextMaterial, FollowsTheLanguageAndTheLabelsChoices) {
  const MaterialCase& c = GetParam();
  LabelTestKit kit(c.language);
  auto* go = platform::GameObject::Create("txtTitle");
  auto* label = go->AddComponent<Label>();
  // A starting value other than 0 tells the outcomes apart: 5 afterwards means the spacing was
  // left alone, 0 means the component reset it.
  label->set_characterSpacing(5);
  auto* t = go->AddComponent<TranslateRichText>();
  t->diffrentMaterial = c.diffrentMaterial;
  t->isChangeMaterial = c.isChangeMaterial;
  // The two fields get different materials so the name found later shows which one was used:
  // Box_Dia can come only from the Korean field, Gray only from the general one.
  t->mateiralType = TextMaterialType::Gray;
  t->mateiralTypeKr = TextMaterialType::Box_Dia;
  t->key = "hello";
  kit.harness().Step();
  EXPECT_EQ(label->font(), TextFontTable::GetFontAsset(FontType::NOTO));
  // A label without a shared material compares as an empty name, which is also what a null
  // expectation becomes, so MaterialLeftAlone demands that no material was set.
  EXPECT_EQ(label->fontSharedMaterial() ? label->fontSharedMaterial()->name() : "", c.material ? c.material : "");
  EXPECT_EQ(label->characterSpacing(), c.spacing);
  EXPECT_EQ(label->text(), c.language == LanguageType::korean ? "안녕" : "Hello");
}

// With diffrentMaterial set, Korean takes the Korean field and keeps spacing 5, while English
// takes the general field and drops to 0. Without it both languages take Gray and keep 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextMaterial,
    ::testing::Values(
        MaterialCase{"KoreanOwnMaterial", LanguageType::korean, true, true, "NotoSansCJKkr SDF-Box_Dia", 5},
        MaterialCase{"EnglishOtherMaterialNoSpacing", LanguageType::english, true, true, "NotoSansCJKkr SDF-Gray", 0},
        MaterialCase{"OneMaterialInKorean", LanguageType::korean, false, true, "NotoSansCJKkr SDF-Gray", 5},
        MaterialCase{"OneMaterialInEnglish", LanguageType::english, false, true, "NotoSansCJKkr SDF-Gray", 5},
        MaterialCase{"MaterialLeftAlone", LanguageType::english, true, false, nullptr, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  LanguageType language;
  bool plain;
  const char* key;
  const char* shown;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }


class LabelText : public ::testing::TestWithParam<TextCase> {};

TEST_P(LabelText, ShowsTheTableTextWithoutEnglishFallBack) {
  const TextCase& c = GetParam();
  LabelTestKit kit(c.language);
  auto* go = platform::GameObject::Create("txtLabel");
  auto* label = go->AddComponent<Label>();
  // This text marks a label the component has not written to: an empty key leaves "own" in place
  // on the rich kind but not on the plain kind.
  label->set_text("own");
  if (c.plain) {
    auto* t = go->AddComponent<TranslateText>();
    t->text = label;
    t->key = c.key;
  } else {
    go->AddComponent<TranslateRichText>()->key = c.key;
  }
  kit.harness().Step();
  EXPECT_EQ(label->text(), c.shown);
}

// Only English reports a missing key, by adding a suffix: "nokey" becomes "nokey_NOT_FOUND" and an
// empty key on the plain kind "_NOT_FOUND". Korean and Japanese show an empty text, even for
// "hello", which English has.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelText,
    ::testing::Values(TextCase{"RichKorean", LanguageType::korean, false, "hello", "안녕"},
                      TextCase{"RichMissingKorean", LanguageType::korean, false, "nokey", ""},
                      TextCase{"RichMissingEnglish", LanguageType::english, false, "nokey", "nokey_NOT_FOUND"},
                      TextCase{"RichEmptyKeyKeepsText", LanguageType::english, false, "", "own"},
                      TextCase{"PlainEnglish", LanguageType::english, true, "bye", "Bye"},
                      TextCase{"PlainEmptyKeyKorean", LanguageType::korean, true, "", ""},
                      TextCase{"PlainEmptyKeyEnglish", LanguageType::english, true, "", "_NOT_FOUND"},
                      TextCase{"PlainMissingJapanese", LanguageType::japanese, true, "hello", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranslatedLabels, OnlySubscribedLabelsFollowALanguageChange) {
  LabelTestKit kit(LanguageType::korean);
  auto make = [](const char* name, bool follow, bool plain) {
    auto* go = platform::GameObject::Create(name);
    auto* label = go->AddComponent<Label>();
    if (plain) {
      auto* t = go->AddComponent<TranslateText>();
      t->text = label, t->key = "hello", t->isUpdateChangeLanguage = follow;
    } else {
      auto* t = go->AddComponent<TranslateRichText>();
      t->key = "hello", t->isUpdateChangeLanguage = follow;
    }
    return label;
  };
  Label* richFollows = make("a", true, false);
  Label* richStays = make("b", false, false);
  Label* plainFollows = make("c", true, true);
  Label* gone = make("d", true, false);
  // This step comes before the destruction so that the labels have started and subscribed;
  // otherwise the count below would not show an unsubscription.
  kit.harness().Step();
  platform::Destroy(gone->gameObject());
  kit.harness().Step();
  // Three of the four labels follow the language; with "d" destroyed, "a" and "c" remain, which
  // gives 2.
  EXPECT_EQ(LanguageManager::changedLanguageCallback().Count(), 2u) << "a destroyed label unsubscribes";

  LanguageManager::OnChangedLanguage(LanguageType::english);
  EXPECT_EQ(richFollows->text(), "Hello");
  EXPECT_EQ(plainFollows->text(), "Hello");
  EXPECT_EQ(richStays->text(), "안녕");
}

TEST(TextFontTable, NamesMaterialsByTypeAndGivesNoneForUnknownNames) {
  LabelTestKit kit(LanguageType::english);
  auto dia = TextFontTable::GetMaterial(FontType::JUA, TextMaterialType::Box_Dia);
  // Stops the test here on a null material, because the next check dereferences it.
  ASSERT_TRUE(dia);
  EXPECT_EQ(dia->name(), "NotoSansCJKkr SDF-Box_Dia");
  EXPECT_EQ(TextFontTable::GetMaterial(FontType::NOTO, "NotoSansCJKkr SDF-Missing"), nullptr);
  EXPECT_EQ(TextFontTable::GetFontAsset(FontType::JUA), TextFontTable::GetFontAsset(FontType::SYSTEM_LANGUAGE));
}

}  // namespace
}  // namespace brisora
