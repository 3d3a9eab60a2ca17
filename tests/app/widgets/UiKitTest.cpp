/*
 * Makes rects, labels, buttons, tabs and badges with the kit, then checks where they land and
 * which of them a tap reaches. Placed reduces an object to a centre and a size in its parent's
 * space, so the expected numbers follow from the parent's size alone. Click counters on the
 * buttons tell whether a tap arrived. Children are looked up by name, "Text" and "Icon" by
 * default, so renaming them in the kit breaks these tests.
 */
#include "app/widgets/UiKit.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/widgets/UiSkin.h"
#include "platform/core/App.h"
#include "tests/platform/ui/UiTestKit.h"

namespace brisora {
namespace {

using platform::GameObject;
using platform::Vector2;
using K = UiKit;
namespace ui = platform::ui;

struct UiKitTest : ::testing::Test {
  ui::UiTestKit kit;
  // Taken from kit, so kit has to stay declared above it: members are initialised in declaration
  // order.
  GameObject* canvas = kit.canvasObject();

  // Centre and size of `go`'s rect in its parent's space (the parent's pivot at the origin).
  static std::pair<Vector2, Vector2> Placed(GameObject& go) {
    const platform::Rect r = go.GetComponent<ui::RectTransform>()->rect();
    const auto p = go.transform().localPosition();
    // rect() is measured from the object's own pivot, so the pivot's position plus the low corner
    // plus half the size is the centre for any pivot.
    return {{p.x + r.x + r.width / 2, p.y + r.y + r.height / 2}, {r.width, r.height}};
  }
};

TEST_F(UiKitTest, BoxesPutRectsWhereTheySay) {
  // The parent's own offset of 40 must not show in the results. Its edges lie at x = ±500 and y =
  // ±400: the pinned box centres at -500 + 20 + 160 = -320 and 400 - 20 - 30 = 350, the strip at
  // 400 - 150 = 250, and the fill loses its inset on both sides, 1000 - 20 by 800 - 10.
  GameObject* parent = K::Rect("Parent", canvas, {{1000, 800}, {40, 0}});
  const struct {
    const char* what;
    K::Box box;
    Vector2 centre, size;
  } cases[] = {
      {"size at a position", {{200, 100}, {30, -40}}, {30, -40}, {200, 100}},
      {"fill less an inset", K::Box::Fill({10, 5}), {0, 0}, {980, 790}},
      {"pinned to the top-left corner", K::Box::Pinned({0, 1}, {320, 60}, {20, -20}), {-320, 350}, {320, 60}},
      {"strip along the top", K::Box::TopStrip(300), {0, 250}, {1000, 300}},
  };
  for (const auto& c : cases) {
    const auto [centre, size] = Placed(*K::Rect(c.what, parent, c.box));
    EXPECT_EQ(centre, c.centre) << c.what;
    EXPECT_EQ(size, c.size) << c.what;
  }
}

// A button below something else the kit made, at the same place: does the tap reach the button?
TEST_F(UiKitTest, LabelsAndPicturesLetTapsThroughPanelsAndTappableLabelsStopThem) {
  const struct {
    const char* what;
    GameObject* (*make)(GameObject* parent);
    bool reachesButton;
  } cases[] = {
      {"label", [](GameObject* p) { return K::Text("Over", p, {{400, 200}}, {})->gameObject(); }, true},
      {"label that takes taps",
       [](GameObject* p) { return K::Text("Over", p, {{400, 200}}, {.takesTaps = true})->gameObject(); }, false},
      {"picture",
       [](GameObject* p) { return K::Picture("Over", p, {{400, 200}}, UiPalette::kClear)->gameObject(); }, true},
      {"image",
       [](GameObject* p) { return K::Image("Over", p, {{400, 200}}, UiPalette::kClear)->gameObject(); }, false},
      {"panel", [](GameObject* p) { return K::Panel("Over", p, UiPalette::kDim)->gameObject(); }, false},
  };
  for (const auto& c : cases) {
    GameObject* layer = K::Rect("Layer", canvas, K::Box::Fill());
    int clicks = 0;
    // Made before the object under test, so that object lies over the button. The picture and the
    // image share one colour, so the kind of object decides who gets the tap, not its colour.
    K::Button("btnUnder", layer, {{400, 200}}, UiPalette::kButton)->onClick.Add([&] { ++clicks; });
    c.make(layer);
    kit.harness().Step();
    kit.Tap({0, 0});
    EXPECT_EQ(clicks, c.reachesButton ? 1 : 0) << c.what;
    platform::Destroy(layer);
    // The button has to be gone before the next case: its click handler refers to a counter that
    // ends with this iteration.
    kit.harness().Step();
  }
}

TEST_F(UiKitTest, CaptionFillsItsButtonLessTheInsetAndLongTextShrinksToFit) {
  const K::TextLook look{.size = 52, .wrap = false, .shrinkTo = 24};
  ui::Button* button =
      K::Button("btnGo", canvas, {{300, 130}}, UiPalette::kButton, {.text = "Go", .look = look, .inset = {10, 5}});
  auto* caption = button->gameObject()->FindChild("Text")->GetComponent<ui::Label>();
  ASSERT_TRUE(caption);
  // The inset comes off both sides: 300 - 2 * 10 and 130 - 2 * 5.
  EXPECT_EQ(Placed(*caption->gameObject()).second, Vector2(280, 120));
  EXPECT_FLOAT_EQ(caption->effectiveFontSize(), 52) << "a short caption keeps its size";
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  kit.Tap({0, 0});
  EXPECT_EQ(clicks, 1) << "a tap on the caption presses the button";

  ui::Button* named = K::Button("btnLong", canvas, {{300, 130}, {0, -300}}, UiPalette::kButton,
                                {.text = "Sign in as a guest", .look = look, .name = "txtLong"});
  auto* shrunk = named->gameObject()->FindChild("txtLong")->GetComponent<ui::Label>();
  ASSERT_TRUE(shrunk);
  // The text may not wrap, so the font size has to give way, though not below shrinkTo.
  EXPECT_LT(shrunk->effectiveFontSize(), 52);
  EXPECT_GE(shrunk->effectiveFontSize(), 24);
  EXPECT_LE(shrunk->renderedWidth(), 300);
}

TEST_F(UiKitTest, InputTakesTheTapAndShowsWhatIsTyped) {
  ui::InputField* field = K::Input("inputNick", canvas, {{700, 120}}, {.size = 48}, {10, 5});
  K::Paint(field->gameObject(), UiPalette::kInputField);
  kit.harness().Step();
  kit.Tap({0, 0});
  ASSERT_TRUE(field->isFocused());
  // Typed text goes to the focused field, hence the assert before it, and shows up once a frame
  // has run.
  kit.input().InjectText("Mia");
  kit.harness().Step();
  EXPECT_EQ(field->text(), "Mia");
  auto* shown = field->gameObject()->FindChild("Text")->GetComponent<ui::Label>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text(), "Mia");
  EXPECT_FALSE(shown->raycastTarget());
}

// A word must stand in the right place in the name, not just occur in it: closet, btnToSetting and
// categoryButtonHAIR_BACK get no icon, while btnCloseCredit gets the one for close. IconOf returns
// null for no icon.
TEST_F(UiKitTest, ButtonNamesPickTheirIcons) {
  const struct {
    const char* button;
    const char* icon;
  } cases[] = {
      {"settingButton", "icon_settings"}, {"btnClose", "icon_close"},   {"btnCloseCredit", "icon_close"},
      {"btnLeaveWorld", "icon_arrow_left"}, {"worldButton", "icon_world"}, {"customButton", "icon_custom"},
      {"btnHeart", "icon_heart"},         {"ButtonBack", "icon_arrow_left"}, {"btnYes", nullptr},
      {"categoryButtonHAIR_BACK", nullptr}, {"btnToSetting", nullptr},        {"btnSettings", "icon_settings"},
      {"leaveButton", "icon_arrow_left"}, {"closet", nullptr},               {"btn", nullptr},
      {"miniGameButton", "icon_minigame"},
  };
  for (const auto& c : cases) {
    const char* icon = UiSkin::IconOf(c.button);
    EXPECT_STREQ(icon ? icon : "none", c.icon ? c.icon : "none") << c.button;
  }
}

// The icon shows the named picture, centred on a bare button or left of a caption that makes room
// for it, and lets the tap through to its button.
TEST_F(UiKitTest, AnIconSitsOnItsButtonAndTheCaptionMakesRoom) {
  ui::Button* bare = K::Button("settingButton", canvas, {{140, 140}, {0, 400}}, UiPalette::kBrand);
  GameObject* gear = bare->gameObject()->FindChild("Icon");
  ASSERT_TRUE(gear);
  EXPECT_EQ(gear->GetComponent<ui::Image>()->sprite()->name(), "icon_settings");
  EXPECT_EQ(Placed(*gear), std::make_pair(Vector2(0, 0), Vector2(98, 98)));

  ui::Button* close = K::Button("btnClose", canvas, {{400, 100}}, UiPalette::kButton,
                                {.text = "Close", .look = {.size = 40}, .inset = {10, 5}});
  GameObject* cross = close->gameObject()->FindChild("Icon");
  ASSERT_TRUE(cross);
  // The icon is 60 wide and starts 20 in from the left edge at -200, so it ends at -120. The
  // caption runs from -120 + 10 to 200 - 10, which is 300 wide around 40.
  EXPECT_EQ(Placed(*cross), std::make_pair(Vector2(-200 + 20 + 30, 0), Vector2(60, 60)));
  EXPECT_EQ(Placed(*close->gameObject()->FindChild("Text")), std::make_pair(Vector2(40, 0), Vector2(300, 90)))
      << "the caption keeps its inset right of the icon";
  int clicks = 0;
  close->onClick.Add([&] { ++clicks; });
  kit.harness().Step();
  kit.Tap({-150, 0});
  EXPECT_EQ(clicks, 1) << "a tap on the icon presses the button";

  ui::Button* heart = K::Button("btnHeart", canvas, {{120, 120}, {0, -300}}, UiPalette::kButton, {.text = "Heart"});
  // The top edge is at 60; less a gap of 10 and half of 54 that puts the icon at 23. It ends at
  // -4, and the caption takes the rest down to -60, 56 high around -32.
  EXPECT_EQ(Placed(*heart->gameObject()->FindChild("Icon")), std::make_pair(Vector2(0, 60 - 10 - 27), Vector2(54, 54)))
      << "a squarish button holds its icon above the caption";
  EXPECT_EQ(Placed(*heart->gameObject()->FindChild("Text")), std::make_pair(Vector2(0, -32), Vector2(120, 56)));

  EXPECT_FALSE(K::Button("btnYes", canvas, {{200, 100}}, UiPalette::kButton)->gameObject()->FindChild("Icon"));
}

TEST_F(UiKitTest, TabsWearTheirOnOrOffPictureAndBadgesSitOnTheCorner) {
  ui::Button* tab = K::Tab("tabHair", canvas, {{200, 100}}, true, {.text = "Hair"});
  auto* image = tab->GetComponent<ui::Image>();
  EXPECT_EQ(image->sprite()->name(), "tab_on");
  UiSkin::DressTab(image, false);
  EXPECT_EQ(image->sprite()->name(), "tab_off");
  ASSERT_TRUE(tab->gameObject()->FindChild("Text"));

  ui::Image* badge = K::Badge(tab->gameObject(), true);
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->sprite()->name(), "badge_new");
  EXPECT_FALSE(badge->raycastTarget());
  const auto [centre, size] = Placed(*badge->gameObject());
  EXPECT_EQ(size, Vector2(48, 48));
  // The tab's corner is at (100, 50). The badge sticks out by 16 and its centre is half of 48 back
  // from there, at (92, 42).
  EXPECT_EQ(centre, Vector2(100 + 16 - 24, 50 + 16 - 24)) << "hanging over the top-right corner";
}

}  // namespace
}  // namespace brisora
