/*
 * Builds a signed-in player with the shop's services and gives tests the means to drive the shop
 * and read what it did. Player has to run first: it boots and signs in, hangs the services under
 * the "DontDestroy" object and registers the scene that EnterShop later loads. Lookups by name or
 * path meet in FindIn, which Reveal, TextOf and Shown share. Reads of the game's singletons open
 * an App::Scope on the given app first, and Until does the same around each check of its
 * condition. Quest events collect in quests, which QuestCount reads.
 */
#include "tests/shop/ShopKit.h"

#include <algorithm>

#include "app/overlay/DataProcessingPanel.h"
#include "app/overlay/DataProcessingPanelManager.h"
#include "app/popup/PopUpManager.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/lobby/QuestEvents.h"
#include "tests/common/Finger.h"
#include "platform/store/SimStore.h"
#include "platform/store/StoreCatalog.h"
#include "records/shop/ItemRarity.h"
#include "shop/iap/IAP.h"
#include "shop/iap/IAPBuilder.h"
#include "shop/scene/ShopSceneBuilder.h"
#include "shop/wealth/WealthDisplayBuilder.h"

namespace testkit {

using platform::App;

App& ShopKit::Player(int coins, int crystals, const std::vector<ExtraProduct>& extra, bool storeStarts,
                     std::filesystem::path dataDir, bool drawn) {
  App& app = Boot(drawn, std::move(dataDir));
  SignIn(app);
  App::Scope s(app);
  brisora::ItemRarity::Install([](int code) -> std::optional<int> {
    const brisora::ItemData* item = brisora::ItemDataContainer::GetItemData(code);
    return item ? std::optional<int>(item->rarity) : std::nullopt;
  });
  // The handler appends to this fixture's list, which Player does not clear, so the counts add up
  // when one test makes several players.
  brisora::QuestEvents::Install([this](brisora::QuestGoalType type, int) { quests.push_back(type); });
  // Set before the wrapper is built on this store. The same flag skips the wait at the end, which
  // would otherwise fail.
  if (!storeStarts) platform::store::SimStore::Of(app).SetInitializeOutcome(std::nullopt, 1 << 30);
  platform::GameObject* root = platform::GameObject::Find("DontDestroy");
  brisora::WealthDisplayBuilder::BuildUIRoot(root);
  brisora::IAP* iap = brisora::IAPBuilder::Build(root);
  if (!extra.empty()) {
    // An extra product goes into two lists under the same ProductID: the wrapper's packages and
    // the store's catalogue. The catalogue is loaded, extended and set as a whole, so the products
    // it already had stay for sale.
    auto catalog = platform::store::StoreCatalog::Load(app);
    for (const ExtraProduct& p : extra) {
      iap->packageList.push_back(p.row);
      catalog.products.push_back({p.row.ProductID, p.price, p.row.ProductID, ""});
    }
    platform::store::SimStore::Of(app).SetCatalog(std::move(catalog));
  }
  brisora::User* user = brisora::User::Instance();
  // Zero is a real amount and empties the counter; only a negative number leaves the stored one
  // alone.
  if (coins >= 0) user->userData.coin = coins;
  if (crystals >= 0) user->userData.crystal = crystals;
  // Scene switches asked for by the shop are dropped here. A test that wants to see them registers
  // the scene again before EnterShop.
  app.scenes().Register(kShopScene, [](platform::Scene&) { brisora::ShopSceneBuilder::Build([](std::string_view) {}); });
  if (storeStarts) {
    // EXPECT rather than ASSERT, because an ASSERT may only stand in a function that returns void.
    EXPECT_TRUE(Until(
        app, [iap] { return iap->IsInitialized(); }, 20));
  }
  return app;
}

void ShopKit::EnterShop(App& app) {
  {
    App::Scope s(app);
    app.scenes().LoadScene(kShopScene);
  }
  EXPECT_TRUE(Until(app, [] { return platform::GameObject::Find("CrystalUIPanel") != nullptr; }, 20));
  h.Step(2);
}

// Moves the content by the distance between the view and the object. With the view at y 900 and
// the object at y 300, the shift is 600 and the content goes up by that much. Without the object
// or the scroll view, only the frame is stepped.
void ShopKit::Reveal(App& app, const std::string& path) {
  {
    App::Scope s(app);
    platform::GameObject* go = FindIn(app, path);
    platform::GameObject* view = app.Find("shopScroll");
    auto* scroll = view ? view->GetComponent<platform::ui::ScrollRect>() : nullptr;
    if (go && scroll && scroll->content()) {
      const float shift = view->transform().position().y - go->transform().position().y;
      const platform::Vector2 at = scroll->content()->anchoredPosition();
      scroll->content()->set_anchoredPosition({at.x, at.y + shift});
      // Near either end of the page the full shift would pull the content past its edge, so the
      // position is held between 0 and 1 and the object may then sit off the view's centre.
      scroll->set_verticalNormalizedPosition(std::clamp(scroll->verticalNormalizedPosition(), 0.f, 1.f));
    }
  }
  h.Step(1);
}

::testing::AssertionResult ShopKit::TapMain(App& app, const std::string& path) {
  Reveal(app, path);
  return Finger(h, app).Tap(path);
}

::testing::AssertionResult ShopKit::ChooseLeft(App& app) { return Finger(h, app).Tap(std::string(kPopup) + "/leftButton"); }
::testing::AssertionResult ShopKit::ChooseRight(App& app) { return Finger(h, app).Tap(std::string(kPopup) + "/rightButton"); }

// An object by name, then a child path under it ("DailyDeal0/priceText").
platform::GameObject* ShopKit::FindIn(App& app, const std::string& path) {
  // Only the first slash splits: "A/B/C" finds A, then the child path "B/C" below it. Without a
  // slash, substr takes the whole string and the object itself is returned.
  const size_t slash = path.find('/');
  platform::GameObject* go = app.Find(path.substr(0, slash));
  return go && slash != std::string::npos ? go->FindChild(path.substr(slash + 1)) : go;
}

// An absent object, one without a label and an empty label all read as "".
std::string ShopKit::TextOf(App& app, const std::string& path) {
  App::Scope s(app);
  platform::GameObject* go = FindIn(app, path);
  auto* label = go ? go->GetComponent<platform::ui::Label>() : nullptr;
  return label ? label->text() : "";
}

// A hidden parent hides the object too, and an absent object counts as not shown.
bool ShopKit::Shown(App& app, const std::string& path) {
  App::Scope s(app);
  platform::GameObject* go = FindIn(app, path);
  return go && go->activeInHierarchy();
}

int ShopKit::QuestCount(brisora::QuestGoalType type) const {
  return static_cast<int>(std::count(quests.begin(), quests.end(), type));
}

bool ShopKit::Until(App& app, const std::function<bool()>& done, int maxFrames) {
  return h.RunUntil(
      [&app, &done] {
        // Opened anew for each check, so a condition can use the singletons without a scope of its
        // own.
        App::Scope s(app);
        return done();
      },
      maxFrames);
}

int ShopKit::Coins(App& app) {
  App::Scope s(app);
  return brisora::User::Instance()->userData.coin;
}

int ShopKit::Crystals(App& app) {
  App::Scope s(app);
  return brisora::User::Instance()->userData.crystal;
}

int ShopKit::Owned(App& app, int itemCode) {
  App::Scope s(app);
  return brisora::User::Instance()->itemInventory->GetItemCount(itemCode);
}

std::vector<platform::analytics::RecordedEvent> ShopKit::EventsNamed(App& app, const std::string& name) {
  std::vector<platform::analytics::RecordedEvent> out;
  for (const auto& e : platform::analytics::AnalyticsRecorder::Of(app).events())
    if (e.name == name) out.push_back(e);
  return out;
}

platform::data::OrderedJson ShopKit::StoredUserChild(App& app, const std::string& child) {
  h.Step(2);  // the writes are sent without waiting
  std::string uid;
  {
    App::Scope s(app);
    uid = brisora::User::Instance()->userData.userId;
  }
  const auto& cfg = backend->instances();
  // Goes through the instances that hold users and returns the first value found; one that answers
  // with an error or null is passed over.
  for (const auto& instance : cfg.instances()) {
    if (instance.role != platform::cloud::InstanceRole::User) continue;
    auto v = backend->AdminGet(instance.address, "users/" + uid + "/" + child);
    if (v.ok() && !v->is_null()) return *v;
  }
  return {};
}

bool ShopKit::WarningShown(App& app) {
  App::Scope s(app);
  return brisora::PopUpManager::CheckActivePopUp(brisora::PopUpType::WORNING);
}

bool ShopKit::BlockPanelShown(App& app) {
  App::Scope s(app);
  brisora::DataProcessingPanel* panel =
      brisora::DataProcessingPanelManager::GetProcessingPanel(brisora::DataProcessingPanelType::BLOCK);
  return panel && panel->gameObject()->activeInHierarchy();
}

}  // namespace testkit
