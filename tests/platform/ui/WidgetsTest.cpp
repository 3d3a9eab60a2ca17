/*
 * Drives toggles, a slider, a text field and a dropdown with simulated taps, drags, keys and text
 * in a headless app, then checks their state and the callbacks they fired. Positions are measured
 * from the canvas centre with y growing upwards, so a row below the dropdown has a smaller y.
 * Widgets carry an Image for taps to land on, and labels laid over them opt out of raycasts.
 * Injected text, keys and drags are followed by harness steps before the result is checked.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::ui {
namespace {

TEST(ToggleTest, GroupKeepsExactlyOneOn) {
  UiTestKit kit;
  auto* group = kit.canvasObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = -200, 0 and 200; at 100 wide the toggles don't overlap, so a tap at
    // 200 can only hit the third.
    GameObject* go = kit.Make("t" + std::to_string(i), {100, 100}, {-200.0f + 200 * i, 0});
    go->AddComponent<Image>();
    auto* t = go->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(i == 0);
    t->set_group(group);
    // Added after the starting state and the group are set, so the list holds just what the taps
    // cause. The index and sign record order too: the old toggle reports off before the new one
    // reports on.
    t->onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  kit.Tap({200, 0});
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  kit.Tap({200, 0});  // tapping the one that is on keeps it on
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
  // With this allowed, the same tap that had no effect above now turns the last toggle off and
  // leaves the group with none on.
  group->set_allowSwitchOff(true);
  kit.Tap({200, 0});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(SliderTest, PressAndDragSetTheValue) {
  UiTestKit kit;
  GameObject* go = kit.Make("slider", {1000, 40}, {0, 0});
  go->AddComponent<Image>();
  auto* slider = go->AddComponent<Slider>();
  slider->set_minValue(0);
  slider->set_maxValue(255);
  slider->set_wholeNumbers(true);
  GameObject* fill = kit.Make("fill", {0, 0}, {0, 0}, go);
  // The fill starts as large as the slider; the slider then moves its right anchor to the value's
  // share of the range, which is why anchorMax().x is checked below.
  fill->GetComponent<RectTransform>()->Stretch();
  slider->set_fillRect(fill->GetComponent<RectTransform>());
  std::vector<float> seen;
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });

  kit.Tap({0, 0});  // the middle
  EXPECT_EQ(slider->value(), 128);  // 127.5 rounds up
  // The slider spans x from -500 to 500, so the drag ends 100 units past its left edge and the
  // value has to stop at the minimum.
  kit.input().InjectDrag(UiTestKit::Screen({0, 0}), UiTestKit::Screen({-600, 0}), 3);
  kit.harness().Step(6);
  EXPECT_EQ(slider->value(), 0);  // clamped at the start
  EXPECT_EQ(seen.front(), 128);
  EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax().x, 0);
}

// Each test gets a fresh focusable field, 600 by 100 at the centre, with every text change and
// every end of an edit recorded in order.
class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = kit_.Make("field", {600, 100}, {0, 0});
    go->AddComponent<Image>();
    field_ = go->AddComponent<InputField>();
    auto* label = kit_.Make("Text", {600, 100}, {0, 0}, go)->AddComponent<Label>();
    // The label covers the whole field, so it must let taps through to the Image beneath.
    label->set_raycastTarget(false);
    field_->set_textComponent(label);
    field_->onValueChanged.Add([this](const std::string& t) { changes_.push_back(t); });
    field_->onEndEdit.Add([this](const std::string& t) { ended_.push_back(t); });
  }
  // Steps one frame after injecting, so callers can check the text straight away.
  void Type(const std::string& s) {
    kit_.input().InjectText(s);
    kit_.harness().Step();
  }
  UiTestKit kit_;
  InputField* field_ = nullptr;
  std::vector<std::string> changes_, ended_;
};

TEST_F(InputFieldTest, TapFocusesTypedTextIsFilteredAndLimited) {
  struct Case {
    ContentType type;
    int limit;
    const char* typed;
    const char* expect;
  };
  // A limit of 0 means no limit. With 5, the three letters and the two-unit emoji fill it exactly
  // and "def" is dropped. A minus counts only at the front, and a second decimal point is skipped
  // while the digits after it stay.
  const Case cases[] = {
      {ContentType::Standard, 0, "익명 guest", "익명 guest"},
      {ContentType::Standard, 5, "abc😀def", "abc😀"},  // the emoji is two UTF-16 units
      {ContentType::IntegerNumber, 0, "-12a-3", "-123"},
      {ContentType::DecimalNumber, 0, "1.5.2", "1.52"},
      {ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
      {ContentType::Pin, 0, "12ab34", "1234"},
  };
  // The cases share one field, so each must end its focus before the next tap can begin a new
  // edit; y = 700 is well outside the field's -50 to 50.
  for (const Case& c : cases) {
    field_->SetTextWithoutNotify("");
    field_->set_contentType(c.type);
    field_->set_characterLimit(c.limit);
    kit_.Tap({0, 0});
    ASSERT_TRUE(field_->isFocused());
    Type(c.typed);
    EXPECT_EQ(field_->text(), c.expect) << c.typed;
    EXPECT_EQ(field_->textComponent()->text(), c.expect);
    kit_.Tap({0, 700});  // elsewhere: focus ends
    EXPECT_FALSE(field_->isFocused());
  }
  // One end of edit per case: losing focus reports once, not once per character or frame.
  EXPECT_EQ(ended_.size(), std::size(cases));
  field_->set_contentType(ContentType::Password);
  field_->set_text("abc");
  EXPECT_EQ(field_->textComponent()->text(), "***");
}

TEST_F(InputFieldTest, KeysAndChangeNotifications) {
  // The text held at this tap is what Escape later restores, so it has to come before any typing.
  kit_.Tap({0, 0});
  Type("hey");
  kit_.input().InjectKey(input::Key::Backspace);
  kit_.harness().Step(2);
  EXPECT_EQ(field_->text(), "he");
  // A handler that rewrites the text gets one more call with its own text, then the chain stops.
  int calls = 0;
  // Typing "y" gives "hey", and this handler sets "HEY", which notifies again from inside the
  // first call. The second call sets the same "HEY", which is no change, so nothing more fires and
  // calls stays at 2.
  Subscription upper = field_->onValueChanged.Subscribe([&](const std::string& t) {
    ++calls;
    std::string u = t;
    // toupper is undefined for negative values, and char may be signed, hence the cast to unsigned
    // char first.
    for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    field_->set_text(u);
  });
  changes_.clear();
  Type("y");
  EXPECT_EQ(field_->text(), "HEY");
  EXPECT_EQ(changes_, (std::vector<std::string>{"hey", "HEY"}));
  EXPECT_EQ(calls, 2);
  // Without this the handler would also turn the later "ok" into "OK" and the submit check would
  // fail.
  upper.Reset();
  // Escape puts the text back to what it was when focus began and ends the edit.
  kit_.input().InjectKey(input::Key::Escape);
  kit_.harness().Step(2);
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(field_->text(), "");
  EXPECT_EQ(ended_.back(), "");
  // Return submits.
  std::string submitted;
  field_->onSubmit.Add([&](const std::string& t) { submitted = t; });
  kit_.Tap({0, 0});
  Type("ok");
  kit_.input().InjectKey(input::Key::Return);
  kit_.harness().Step(2);
  EXPECT_EQ(submitted, "ok");
  EXPECT_FALSE(field_->isFocused());
}

TEST_F(InputFieldTest, CompositionShowsAfterTheTextUntilCommittedAndKeepsKeys) {
  // Pairs of shown flag and height; the hide notice is expected to carry the height of 700 as
  // well.
  std::vector<std::pair<bool, int>> keyboard;
  kit_.input().set_screenKeyboardHeight(700);
  Subscription seen = kit_.input().onScreenKeyboard.Subscribe([&](bool shown, int h) { keyboard.emplace_back(shown, h); });
  kit_.Tap({0, 0});
  // 1920 less the keyboard's 700.
  EXPECT_EQ(kit_.input().visibleFrameHeight(1920), 1220);
  const Rect area = kit_.input().textInputArea();
  EXPECT_EQ(area.Center(), UiTestKit::Screen({0, 0})) << "candidates go beside the field";
  EXPECT_EQ(area.width, 600);
  Type("가");
  struct Step {
    const char* composing;  // what the input method shows now
    const char* shown;      // the label
  };
  // Hangul jamo composing into a syllable, then kana before conversion.
  for (const Step& s : {Step{"ㄴ", "가ㄴ"}, Step{"나", "가나"}, Step{"낭", "가낭"}}) {
    kit_.input().InjectComposition(s.composing);
    kit_.harness().Step();
    EXPECT_EQ(field_->textComponent()->text(), s.shown);
    EXPECT_EQ(field_->text(), "가") << "a composition is not text yet";
  }
  // During a composition this key must not reach the field, or it would delete the committed
  // syllable.
  kit_.input().InjectKey(input::Key::Backspace);  // the input method's own key
  kit_.harness().Step(2);
  EXPECT_EQ(field_->text(), "가");
  // The committed syllable takes the place of the one being composed, so the label shows it once,
  // not twice.
  Type("낭");  // committed
  EXPECT_EQ(field_->text(), "가낭");
  EXPECT_EQ(field_->textComponent()->text(), "가낭");
  kit_.input().InjectComposition("にほん");
  kit_.harness().Step();
  EXPECT_EQ(field_->textComponent()->text(), "가낭にほん");
  kit_.input().InjectComposition("");  // given up
  kit_.harness().Step();
  EXPECT_EQ(field_->textComponent()->text(), "가낭");
  // Only the two commits notify; no composition step appears here.
  EXPECT_EQ(changes_, (std::vector<std::string>{"가", "가낭"}));
  kit_.Tap({0, 700});
  EXPECT_EQ(keyboard, (std::vector<std::pair<bool, int>>{{true, 700}, {false, 700}}));
  EXPECT_EQ(kit_.input().visibleFrameHeight(1920), 1920);
}

TEST_F(InputFieldTest, SelectingAKeeperLeavesTheFieldFocused) {
  GameObject* send = kit_.Make("send", {200, 100}, {0, -300});
  send->AddComponent<Image>();
  send->AddComponent<Button>();
  GameObject* other = kit_.Make("other", {200, 100}, {0, 300});
  other->AddComponent<Image>();
  other->AddComponent<Button>();
  // Registers the send button as an object that may take the selection without ending the edit;
  // the other button is left unregistered for contrast.
  field_->KeepFocusWhenSelecting(send);
  kit_.Tap({0, 0});
  kit_.Tap({0, -300});
  EXPECT_TRUE(field_->isFocused());
  EXPECT_TRUE(kit_.input().textInputActive());
  // Puts the selection back on the field, so the next tap moves it from the field straight to the
  // unregistered button.
  kit_.events().SetSelectedGameObject(field_->gameObject());
  kit_.Tap({0, 300});
  EXPECT_FALSE(field_->isFocused());
}

TEST(DropdownTest, ChoosingAnItemSetsTheValue) {
  UiTestKit kit;
  GameObject* go = kit.Make("dropdown", {400, 80}, {0, 300});
  go->AddComponent<Image>();
  auto* dd = go->AddComponent<Dropdown>();
  auto* caption = kit.Make("Label", {400, 80}, {0, 0}, go)->AddComponent<Label>();
  caption->set_raycastTarget(false);
  dd->set_captionText(caption);
  dd->AddOptions({"All", "Hair", "Top"});
  // No option has index -1, so the check for 1 can't pass unless the callback ran.
  int picked = -1;
  dd->onValueChanged.Add([&](int v) { picked = v; });
  EXPECT_EQ(caption->text(), "All");

  kit.Tap({0, 300});
  ASSERT_TRUE(dd->IsExpanded());
  ASSERT_EQ(dd->items().size(), 3u);
  // From the centre at 300, 40 reaches the bottom edge, 80 passes the first row and 40 more
  // reaches the middle of the second: y = 140, index 1.
  kit.Tap({0, 300 - 40 - 80 - 40});  // the middle of the second row below the dropdown
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(caption->text(), "Hair");
  EXPECT_FALSE(dd->IsExpanded());

  kit.Tap({0, 300});
  // Three rows of 80 below the edge at 260 end at y = 20, so -800 is far clear of the list.
  kit.Tap({0, -800});  // outside the list: closes, keeps the value
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(dd->value(), 1);
}

}  // namespace
}  // namespace platform::ui
