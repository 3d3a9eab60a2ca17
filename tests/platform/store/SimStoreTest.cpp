/*
 * Drives the simulated store through an App and checks what a listener hears, what the trace
 * records and what is written to the receipts file. Requests are not answered inside the call but
 * in a later frame, so each test makes its requests, steps the harness and then compares the whole
 * list of heard lines, order included. Purchase and initialisation outcomes are scripted and have
 * to be set before the request they apply to. Ownership is kept in the app's data directory and
 * outlives the App.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/store/SimStore.h"

using namespace platform;
using namespace platform::store;

namespace {

// The last id is defined here but has no catalogue entry, so the store lists it as a product that
// can't be bought.
const std::vector<ProductDefinition> kProducts = {
    {"brisora_no_ads", ProductType::NonConsumable, ""},
    {"brisora_crystal_60", ProductType::Consumable, ""},
    {"not_in_catalogue", ProductType::Consumable, ""},
};

// A store initialised with kProducts whose listener logs what it hears.
struct StoreFixture {
  // Only fills in the listener; nothing is registered until Init, so a test can script an outcome
  // or make an early request first. The callbacks capture `this`, so the fixture has to stay where
  // it was built.
  explicit StoreFixture(Harness& harness, AppConfig config = {}) : h(harness), app(h.AddApp(config)) {
    listener.onInitialized = [this] { heard.push_back("initialized"); };
    listener.onInitializeFailed = [this](InitializationFailureReason r) {
      heard.push_back("initfailed " + std::string(ReasonName(r)));
    };
    listener.processPurchase = [this](const PurchaseEvent& e) {
      heard.push_back(std::string(e.restored ? "restored " : "purchased ") + e.product.definition.id);
      lastReceipt = e.product.receipt;
    };
    listener.onPurchaseFailed = [this](const Product& p, PurchaseFailureReason r) {
      heard.push_back("failed " + p.definition.id + " " + std::string(ReasonName(r)));
    };
  }
  // The step delivers the result of the initialisation, along with any answer still waiting from
  // before.
  void Init() {
    subscription = sim.Initialize(kProducts, listener);
    h.Step();
  }
  // One line stands for one receipt. A file that does not exist can't be read and counts as 0.
  int ReceiptLines() const {
    std::ifstream in(sim.receipts().path());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) ++n;
    return n;
  }
  Harness& h;
  App& app;
  // Has to stay below `app`, since members are initialised in the order of their declaration and
  // this one reads it.
  SimStore& sim = SimStore::Of(app);
  StoreListener listener;
  // Ties the listener to the fixture: once it is reset, the listener hears nothing more.
  Subscription subscription;
  std::vector<std::string> heard;
  std::string lastReceipt;
};

}  // namespace

TEST(SimStoreTest, ScriptedPurchaseOutcomesReachTheListenerTraceAndReceipts) {
  struct Case {
    PurchaseOutcome outcome;
    const char* heard;
    const char* traced;
    int receipts;
  };
  const Case cases[] = {
      {PurchaseOutcome::Success, "purchased brisora_crystal_60", "purchase brisora_crystal_60 SUCCESS", 1},
      {PurchaseOutcome::Failure, "failed brisora_crystal_60 PaymentDeclined", "purchase brisora_crystal_60 FAIL", 0},
      {PurchaseOutcome::Cancel, "failed brisora_crystal_60 UserCancelled", "purchase brisora_crystal_60 CANCEL", 0},
  };
  for (const Case& c : cases) {
    Harness h;
    StoreFixture f(h);
    f.Init();
    f.sim.QueuePurchaseOutcome(c.outcome);
    f.sim.InitiatePurchase("brisora_crystal_60");
    // Only "initialized" is there so far; the purchase is answered in the next step.
    EXPECT_EQ(f.heard.size(), 1u) << "answered inside the call";
    h.Step();
    EXPECT_EQ(f.heard, (std::vector<std::string>{"initialized", c.heard}));
    EXPECT_EQ(f.app.trace().lines().back(), c.traced);
    EXPECT_EQ(f.ReceiptLines(), c.receipts);
    if (c.receipts) {
      EXPECT_NE(f.lastReceipt.find("TransactionID"), std::string::npos);
    }
  }
}

TEST(SimStoreTest, PendingPurchaseWaitsForItsResolutionAndBlocksAnother) {
  Harness h;
  StoreFixture f(h);
  f.Init();
  f.sim.QueuePurchaseOutcome(PurchaseOutcome::Pending);
  f.sim.InitiatePurchase("brisora_crystal_60");
  // Several frames pass to show that a pending purchase does not settle by itself.
  h.Step(5);
  EXPECT_EQ(f.sim.pending(), "brisora_crystal_60");
  // A different product is refused as well: one pending purchase blocks the whole store.
  f.sim.InitiatePurchase("brisora_no_ads");
  h.Step();
  f.sim.ResolvePending(PurchaseOutcome::Success);
  h.Step();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"initialized", "failed brisora_no_ads ExistingPurchasePending",
                                               "purchased brisora_crystal_60"}));
  EXPECT_EQ(f.app.trace().Matching("purchase brisora_crystal_60"),
            (std::vector<std::string>{"purchase brisora_crystal_60 PENDING", "purchase brisora_crystal_60 SUCCESS"}));
}

TEST(SimStoreTest, ProductsCarryLocalPricesAndUnknownOnesAreRefused) {
  Harness h;
  StoreFixture f(h);
  // No listener is registered yet, but the refusal waits for the next frame. By then Init has
  // registered one, so it is heard, even ahead of "initialized".
  f.sim.InitiatePurchase("brisora_no_ads");  // still initialising
  EXPECT_EQ(f.sim.GetProduct("brisora_no_ads"), nullptr);
  f.Init();
  const Product* noAds = f.sim.GetProduct("brisora_no_ads");
  ASSERT_NE(noAds, nullptr);
  EXPECT_TRUE(noAds->availableToPurchase);
  EXPECT_EQ(noAds->metadata.localizedPriceText, "5900");
  EXPECT_EQ(noAds->metadata.localizedPrice, 5900);
  EXPECT_EQ(noAds->metadata.isoCurrencyCode, "KRW");
  EXPECT_EQ(noAds->metadata.localizedPriceString, "₩5,900");
  EXPECT_FALSE(f.sim.GetProduct("not_in_catalogue")->availableToPurchase);
  f.sim.InitiatePurchase("not_in_catalogue");
  f.sim.InitiatePurchase("never_defined");
  h.Step();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"failed brisora_no_ads PurchasingUnavailable", "initialized",
                                               "failed not_in_catalogue ProductUnavailable",
                                               "failed never_defined ProductUnavailable"}));
  // Grouping applies to the whole part only and leaves the decimals alone.
  EXPECT_EQ(StoreCatalog::FormatPrice("$", "1234567.99"), "$1,234,567.99");
  EXPECT_EQ(StoreCatalog::FormatPrice("", "100"), "100");
}

TEST(SimStoreTest, OwnedProductsSurviveARestartAndComeBackByRestore) {
  Harness h;
  AppConfig config;
  // Both Apps below use this directory, which is how the second learns what the first one bought.
  config.dataDir = h.NewTempDir();
  {
    StoreFixture first(h, config);
    first.Init();
    first.sim.InitiatePurchase("brisora_no_ads");
    // Refused as pending and not as a duplicate, because the first purchase has not been delivered
    // yet. The same request after the step finds the product owned and fails with
    // DuplicateTransaction.
    first.sim.InitiatePurchase("brisora_no_ads");  // a second tap while the first runs
    h.Step();
    EXPECT_EQ(first.heard, (std::vector<std::string>{"initialized", "purchased brisora_no_ads",
                                                     "failed brisora_no_ads ExistingPurchasePending"}));
    first.sim.InitiatePurchase("brisora_no_ads");
    h.Step();
    EXPECT_EQ(first.heard.back(), "failed brisora_no_ads DuplicateTransaction");
    // Ends the first App, so the next fixture starts as after a restart, with only the files left.
    h.RemoveApp(first.app);
  }
  StoreFixture again(h, config);
  again.Init();
  // The receipt is known right after initialising, before any restore is asked for.
  EXPECT_TRUE(again.sim.GetProduct("brisora_no_ads")->hasReceipt);
  // Stays empty until the callback runs, which tells an answer of false from no answer at all.
  std::optional<bool> restored;
  again.sim.RestoreTransactions([&](bool ok) { restored = ok; });
  h.Step();
  EXPECT_EQ(restored, true);
  EXPECT_EQ(again.heard.back(), "restored brisora_no_ads");

  again.subscription.Reset();  // the owner went away: nothing reaches it any more
  again.sim.InitiatePurchase("brisora_crystal_60");
  h.Step();
  EXPECT_EQ(again.heard.back(), "restored brisora_no_ads");
}

TEST(SimStoreTest, InitialisationFailureLeavesNoProducts) {
  Harness h;
  StoreFixture f(h);
  f.sim.SetInitializeOutcome(InitializationFailureReason::PurchasingUnavailable);
  f.Init();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"initfailed PurchasingUnavailable"}));
  EXPECT_FALSE(f.sim.initialized());
  std::optional<bool> restored;
  f.sim.RestoreTransactions([&](bool ok) { restored = ok; });
  h.Step();
  // A store that failed to initialise still answers the restore, with false, so a caller waiting
  // for it is not left hanging.
  EXPECT_EQ(restored, false);
}

TEST(SimStoreTest, AnswersOfAGoneOwnerAreDroppedUnrunWhileTheStoreCarriesOn) {
  Harness h;
  StoreFixture f(h);
  App::Scope scope(f.app);
  GameObject* shop = GameObject::Create("shop");
  // Ties the listener to the shop object in place of the fixture's subscription, which stays
  // unused here.
  f.sim.Initialize(kProducts, shop, f.listener);
  h.Step();
  f.sim.InitiatePurchase("brisora_crystal_60");
  h.Step();
  bool restoreHeard = false;
  f.sim.InitiatePurchase("brisora_no_ads");
  // Asked in the same frame as the purchase but handled after it, so it already finds the new
  // product and traces RESTORED behind SUCCESS.
  f.sim.RestoreTransactions(shop, [&](bool) { restoreHeard = true; });
  // Goes before the step, while both answers are still on their way.
  Destroy(shop);
  h.Step(2);
  EXPECT_EQ(f.heard, (std::vector<std::string>{"initialized", "purchased brisora_crystal_60"}));
  EXPECT_FALSE(restoreHeard);
  // The store still did its work: the purchase and the restore went through, unheard.
  EXPECT_EQ(f.app.trace().Matching("purchase brisora_no_ads"),
            (std::vector<std::string>{"purchase brisora_no_ads SUCCESS", "purchase brisora_no_ads RESTORED"}));
}

TEST(SimStoreTest, ListenerMayEndItsOwnSubscriptionWhileItRuns) {
  Harness h;
  StoreFixture f(h);
  // Copied into the callback, which reads it after ending its own subscription. That works only if
  // the store keeps the callback alive until it returns. The text is too long for the usual
  // small-string buffers, so it sits on the heap and a callback freed too early would leave it
  // dangling.
  const std::string note = "the purchase came after all, keep this";  // held by the running listener
  f.listener.processPurchase = [&f, note](const PurchaseEvent&) {
    f.subscription.Reset();
    f.heard.push_back(note);
  };
  f.Init();
  f.sim.InitiatePurchase("brisora_crystal_60");
  h.Step();
  // Comes after the subscription has ended, so it must add no second note.
  f.sim.DeliverUnrequested("brisora_crystal_60");
  h.Step();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"initialized", note}));
}
