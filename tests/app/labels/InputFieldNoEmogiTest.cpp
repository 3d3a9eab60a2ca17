/*
 * Sends text through an input field that carries the InputFieldNoEmogi component and compares what
 * is left in it. A table of cases covers pasted and typed text, and a separate test checks that
 * TranslateRichTextMobileInput gives the field's label its font once the app has stepped.
 */
#include "app/labels/InputFieldNoEmogi.h"

#include <gtest/gtest.h>

#include "LabelTestKit.h"
#include "app/labels/TextFontTable.h"
#include "app/labels/TranslateRichTextMobileInput.h"

namespace brisora {
namespace {

using platform::ui::InputField;

struct FilterCase {
  const char* name;
  bool removeSpace;
  const char* start;  // set first (typed text is appended to it)
  const char* typed;  // null: `start` is pasted
  const char* result;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }


class NoEmogiField : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NoEmogiField, FiltersEveryChange) {
  const FilterCase& c = GetParam();
  LabelTestKit kit(LanguageType::english);
  auto* go = platform::GameObject::Create("inputNick");
  auto* field = go->AddComponent<InputField>();
  go->AddComponent<InputFieldNoEmogi>()->isRemoveSpace = c.removeSpace;
  int changes = 0;
  field->onValueChanged.Add([&](const std::string&) { ++changes; });
  field->set_text(c.start);
  if (c.typed) field->Append(c.typed);
  EXPECT_EQ(field->text(), c.result);
  // Putting filtered text back into the field is itself a change and notifies again, so the count
  // is bounded to catch a filter that never settles.
  EXPECT_LT(changes, 6) << "the chain of change notifications ends";
}

// The Greek case marks the ends of a removed range: U+1F30 and U+1F5F vanish, while U+1F60 right
// after it stays. TrailingSpaceVanishes holds with isRemoveSpace off, because trimming the ends
// does not depend on that flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoEmogiField,
    ::testing::Values(FilterCase{"TrailingSpaceVanishes", false, "ab", " ", "ab"},
                      FilterCase{"InnerSpaceStays", false, "a b", nullptr, "a b"},
                      FilterCase{"InnerSpaceRemoved", true, "two words", nullptr, "twowords"},
                      FilterCase{"PastedEmoji", false, "hi\U0001F600 there\U0001F389", nullptr, "hi there"},
                      FilterCase{"GreekExtendedBlock", false, "x\u1F30y\u1F5Fz\u1F60", nullptr, "xyz\u1F60"},
                      FilterCase{"TrimsBothEnds", false, "\t pad \u3000", nullptr, "pad"},
                      FilterCase{"HangulKept", false, "가나", "다", "가나다"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TranslateRichTextInput, GivesTheFieldTheTableFontWhenStarted) {
  LabelTestKit kit(LanguageType::english);
  auto* go = platform::GameObject::Create("inputField");
  auto* field = go->AddComponent<InputField>();
  auto* text = platform::GameObject::Create("Text", go)->AddComponent<platform::ui::Label>();
  field->set_textComponent(text);
  go->AddComponent<TranslateRichTextMobileInput>();
  kit.harness().Step();
  EXPECT_EQ(text->font(), TextFontTable::GetFontAsset(FontType::NOTO));
}

}  // namespace
}  // namespace brisora
