// Gacha draws, granting and the box-opening screen, tapped as a player does in the shop.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "online/stores/GachaBoxContainer.h"
#include "platform/core/GameObject.h"
#include "shop/gacha/GachaBox.h"
#include "shop/gacha/GachaBoxAnimationObject.h"
#include "shop/gacha/GachaEffect.h"
#include "shop/gacha/GachaItemIcon.h"
#include "shop/gacha/GachaResult.h"
#include "shop/gacha/GachaResultBuilder.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using namespace brisora;
using platform::App;
using platform::GameObject;

// The button names below spell this number out, as in Gacha800002x10, so the two have to change
// together.
constexpr int kBox = 800002;
// In crystals. The tests build their balances from these, such as kOnePrice - 1 = 29 for the
// refused draw.
constexpr int kTenPrice = 270, kOnePrice = 30;

// Draws are made with the page's own buttons after InShop. The tests of the odds, the icon and the
// box looks do not enter the shop: they build what they need inside a scope and call it directly.
class GachaTest : public testkit::ShopKit {
 protected:
  App& InShop(int crystals) {
    App& app = Player(0, crystals);
    EnterShop(app);
    EXPECT_TRUE(TapMain(app, "toGachaButton"));
    return app;
  }
  // A draw button of the gacha page, then yes in the confirmation.
  ::testing::AssertionResult Draw(App& app, const char* button) {
    // Fits draws the player can pay for. A draw he cannot pay for brings the warning and no
    // confirmation, so ChooseLeft would have nothing to answer.
    if (auto r = testkit::Finger(h, app).Tap(button); !r) return r;
    return ChooseLeft(app);
  }
  // A name that is not found counts as not active, so a false result does not tell a hidden object
  // from a missing one.
  static bool Active(App& app, const char* name) {
    App::Scope s(app);
    GameObject* go = GameObject::Find(name);
    return go && go->activeInHierarchy();
  }
  // Looked up by type because it is also needed while the screen is closed, when a test adds its
  // listener before the draw.
  static GachaResult* Result(App& app) {
    App::Scope s(app);
    return app.FindObjectOfType<GachaResult>(true);
  }
  // Adds up the counts, so repeats matter: a ten-draw from 6 codes must repeat some and still
  // comes to 10. The codes passed in have to be distinct, or one would be counted twice.
  int OwnedOf(App& app, const std::vector<int>& codes) {
    int n = 0;
    for (int code : codes) n += Owned(app, code);
    return n;
  }
  std::vector<int> BoxCodes(App& app, int box) {
    App::Scope s(app);
    return GachaBoxContainer::GetGachaItemCode(box);
  }
};

TEST_F(GachaTest, DistinctDrawGivesEachPartOnceOverTheRowDrawWhichCountsRows) {
  App& app = Player(0, 0);
  App::Scope s(app);
  constexpr int kA = 120010, kB = 120011, kDraws = 10000;
  // Box 1 has the rows A, A, B. By distinct code A is 1 of 2, by row 2 of 3. The row of box 2 must
  // stay out: counted in, it would bring A down to 2 of 4 rows.
  GachaBoxContainer::Init({{1, kA, 0}, {1, kA, 0}, {1, kB, 0}, {2, kB, 0}});
  // A fixed seed makes the run repeatable, so the tolerances below do not fail by chance now and
  // then.
  app.random().Seed(11);
  GachaBox box;
  int distinctA = 0, rowA = 0;
  for (int i = 0; i < kDraws; ++i) {
    const ItemData* d = box.GetResult(1);
    const ItemData* r = box.GetRowResult(1);
    ASSERT_TRUE(d && r);
    distinctA += d->itemCode == kA;
    rowA += r->itemCode == kA;
  }
  // Over 10,000 draws such a share has a standard deviation of about 0.005. A tolerance of 0.02 is
  // four of these, and still far smaller than the gap of 0.17 between the two expected shares.
  EXPECT_NEAR(distinctA / double(kDraws), 0.5, 0.02);
  EXPECT_NEAR(rowA / double(kDraws), 2.0 / 3.0, 0.02);
  // The odds a box shows are the draw's, not a column nobody fills.
  const auto odds = GachaBoxContainer::GetGachaItemInfo(1);
  ASSERT_EQ(odds.size(), 2u);
  EXPECT_EQ(odds[0].first, kA);
  // In percent and by distinct code: the two rows of A make one entry of 50, not 66.7.
  EXPECT_FLOAT_EQ(odds[0].second, 50.f);
  EXPECT_FLOAT_EQ(odds[1].second, 50.f);
  EXPECT_EQ(box.GetResult(3), nullptr) << "a box without rows gives nothing";
  EXPECT_TRUE(box.GetResult10(3).empty());
}

TEST_F(GachaTest, TenDrawGrantsTenItemsPaysOnceAndLogsThemInOrder) {
  // The spare 5 shows that the price was taken once and exactly: 275 - 270 = 5.
  App& app = InShop(kTenPrice + 5);
  const std::vector<int> codes = BoxCodes(app, kBox);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(Draw(app, "Gacha800002x10"));
  EXPECT_EQ(OwnedOf(app, codes), 10);
  EXPECT_EQ(Crystals(app), 5);
  const auto events = EventsNamed(app, "result_randombox");
  ASSERT_EQ(events.size(), 1u);
  std::map<std::string, int64_t> params;
  // Keeps the integer parameters. get_if gives null for a value of another type, and that one is
  // skipped.
  for (const auto& p : events[0].parameters)
    if (auto* v = std::get_if<int64_t>(&p.value)) params[p.name] = *v;
  // Reading a name the event did not carry gives 0 from the map, so a missing parameter fails the
  // comparison.
  EXPECT_EQ(params["randombox_id"], kBox);
  const GachaResult* result = Result(app);
  ASSERT_EQ(result->resultDatas.size(), 10u);
  // The event numbers its items from 1 and the result list from 0, so item_1 is resultDatas[0] and
  // item_10 is resultDatas[9].
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(params["item_" + std::to_string(i)], result->resultDatas[static_cast<size_t>(i - 1)].itemCode) << i;

  // The box is open: a press where the one-draw button sits lands on the screen and changes nothing.
  finger.Tap(platform::Vector2{540 + 40, 960 + 480});
  EXPECT_EQ(Crystals(app), 5);
  EXPECT_EQ(OwnedOf(app, codes), 10);
}

TEST_F(GachaTest, DrawWithoutEnoughCrystalsWarnsAndGrantsNothing) {
  App& app = InShop(kOnePrice - 1);
  const std::vector<int> codes = BoxCodes(app, kBox);
  testkit::Finger finger(h, app);
  // Pressed without Draw, because the warning comes in place of the confirmation.
  ASSERT_TRUE(finger.Tap("Gacha800002x1"));
  EXPECT_TRUE(WarningShown(app));
  EXPECT_EQ(OwnedOf(app, codes), 0);
  EXPECT_EQ(Crystals(app), kOnePrice - 1);
  EXPECT_FALSE(Active(app, "GachaResult"));
}

TEST_F(GachaTest, SingleDrawOpensThenOkClosesTheScreenWithoutSkip) {
  App& app = InShop(kOnePrice);
  testkit::Finger finger(h, app);
  int completed = 0;
  {
    App::Scope s(app);
    // Added before the draw, so it counts from the start; the screen must report its end once.
    Result(app)->OnCompleteShowResultEvent.Add([&] { ++completed; });
  }
  ASSERT_TRUE(Draw(app, "Gacha800002x1"));
  EXPECT_TRUE(Active(app, "GachaResult"));
  EXPECT_TRUE(Active(app, "gachaBox")) << "the gacha look";
  EXPECT_FALSE(Active(app, "yellowBox"));
  ASSERT_TRUE(finger.Tap("openButton"));
  // The open button goes as soon as it is pressed, so the box cannot be opened twice.
  EXPECT_FALSE(Active(app, "openButton"));
  ASSERT_TRUE(finger.Tap("okButton"));  // shows 0.7 s after the open
  EXPECT_FALSE(Active(app, "skipButton"));
  EXPECT_FALSE(Active(app, "GachaResult"));
  EXPECT_EQ(completed, 1);
}

TEST_F(GachaTest, TenDrawStepsThroughWithOkAndSkipJumpsToTheRowOfAllTen) {
  App& app = InShop(kTenPrice);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(Draw(app, "Gacha800002x10"));
  // The box is opened by hand for the first item alone. After that each ok moves showIndex on by
  // one: 1, 2, 3.
  for (int shown = 0; shown < 3; ++shown) {
    if (shown == 0) {
      ASSERT_TRUE(finger.Tap("openButton"));
    }
    ASSERT_TRUE(finger.Tap("okButton")) << shown;
    EXPECT_EQ(Result(app)->showIndex, shown + 1);
  }
  ASSERT_TRUE(finger.WaitFor("skipButton"));
  ASSERT_TRUE(finger.Tap("skipButton"));
  EXPECT_TRUE(Active(app, "GachaResult"));
  // Skip does not close the screen: it swaps the single-item view for the row of ten, which has
  // its own button to finish.
  EXPECT_FALSE(Active(app, "individualResult"));
  EXPECT_TRUE(Active(app, "allResult"));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Active(app, ("GachaItemIcon" + std::to_string(i)).c_str())) << i;
  int completed = 0;
  {
    App::Scope s(app);
    // Added after the skip, so the count is what completeButton raises.
    Result(app)->OnCompleteShowResultEvent.Add([&] { ++completed; });
  }
  ASSERT_TRUE(finger.Tap("completeButton"));
  EXPECT_FALSE(Active(app, "GachaResult"));
  EXPECT_EQ(completed, 1);
}

TEST_F(GachaTest, ItemIconShowsThePartItsTagAndNeverTheStar) {
  App& app = Player(0, 0);
  App::Scope s(app);
  GameObject* canvas = GameObject::Create("Canvas");
  GachaItemIcon* icon = GachaResultBuilder::BuildIcon("icon", canvas, 100, 0, 0);
  h.Step(1);
  // Has a particle name, so the tag shows. The rarity of 3 must not bring up the star.
  ItemData part{.itemCode = 120010, .itemType = "HAIR_FRONT", .rarity = 3, .particleName = "sparkle"};
  icon->SetIcon(&part);
  const auto sprite = icon->Icon()->sprite();
  EXPECT_TRUE(icon->particleTagImage->gameObject()->activeSelf());
  EXPECT_FALSE(icon->starIcon->gameObject()->activeSelf());
  ASSERT_TRUE(icon->GetItemData());
  EXPECT_EQ(icon->GetItemData()->itemCode, 120010);

  ItemData untyped{.itemCode = 130010, .itemType = ""};
  // An item the icon cannot picture updates it in part: picture and item data stay those of 120010
  // while the tag goes off. GetItemData can therefore differ from the item last passed in.
  icon->SetIcon(&untyped);
  EXPECT_EQ(icon->Icon()->sprite(), sprite) << "keeps the earlier picture";
  EXPECT_FALSE(icon->particleTagImage->gameObject()->activeSelf());
  EXPECT_EQ(icon->GetItemData()->itemCode, 120010);

  // Owned or not is shown by colour alone; the picture stays.
  icon->SetHaveIcon(false);
  EXPECT_EQ(icon->Icon()->color(), GachaItemIcon::kDisabled);
  icon->SetHaveIcon(true);
  EXPECT_EQ(icon->Icon()->color(), platform::Color::White());
}

TEST_F(GachaTest, BoxLooksPlayTheirOwnOpeningAndTheItemsRarityStar) {
  App& app = Player(0, 0);
  App::Scope s(app);
  GachaResult* result = GachaResultBuilder::Build(GameObject::Create("Canvas"));
  h.Step(1);
  GachaEffect* effect = result->GetGachaEffect();
  const std::pair<GachaBoxType, GachaBoxAnimationObject*> looks[] = {{GachaBoxType::YELLOW, effect->yellowBox.get()},
                                                                      {GachaBoxType::RUBY, effect->rubyBox.get()},
                                                                      {GachaBoxType::DIA, effect->diaBox.get()},
                                                                      {GachaBoxType::GACHA, effect->gachaBox.get()}};
  // Four looks share one effect. After SetBox the chosen box must be active and the other three
  // off, whichever was on before.
  for (const auto& [type, box] : looks) {
    effect->SetBox(type);
    ASSERT_EQ(effect->currentBox(), box);
    for (const auto& [other, otherBox] : looks)
      EXPECT_EQ(otherBox->gameObject()->activeSelf(), other == type) << static_cast<int>(other);
    effect->Idle();
    EXPECT_EQ(effect->currentBox()->BoxState(), "Idle");
    effect->Open();
    EXPECT_EQ(effect->currentBox()->BoxState(), "Open");
  }
  ItemData part{.itemCode = 120010, .itemType = "HAIR_FRONT", .rarity = 4};
  effect->SetItem(part);
  // The loop ended on GACHA, so this is the gacha box. Rarity 4 picks stars[2], so the index is
  // not the rarity itself. SetItem chooses the picture but leaves the star hidden.
  EXPECT_EQ(effect->currentBox()->starIcon->sprite(), effect->currentBox()->stars[2]);
  EXPECT_FALSE(effect->currentBox()->starIcon->gameObject()->activeSelf());
  EXPECT_FALSE(effect->currentBox()->particleTagRenderer->activeSelf());
}

}  // namespace
