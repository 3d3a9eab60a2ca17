#pragma once
// The store of the shop catalogue, the node "shop" of the default instance: reads the version
// "shop/v" first, takes the stored copy when it is not older, otherwise reads the whole node and
// stores it; then fills the catalogue holder.

#include <optional>

#include "online/stores/BackendDB.h"
#include "online/stores/ShopCatalogDB.h"
#include "platform/core/Behaviour.h"
#include "platform/data/Json.h"

namespace brisora {

class ShopDB : public platform::Behaviour<ShopDB, BackendDB> {
 public:
  static constexpr const char* SHOP_DIRECTORY = "shop";
  static constexpr const char* VERSION_CHECK_DIRECTORY = "v";
  static constexpr const char* SHOP_DB_LOCAL_VERSION_KEY = "shop_db_version";
  static constexpr const char* SHOP_DB_LOCAL_DATA_KEY = "shop_db";

  ShopCatalogDB backendShopDB;
  int nowVersion = 0;
  std::optional<platform::data::OrderedJson> jsonObj;
  bool isLoadToServer = false;
  bool isActive = true;

  // A new store in a new child of `database` (BuildBackendTree's ShopStoreMaker).
  static BackendDB* AddTo(platform::GameObject* database);

  void InitBackendDB() override;
  void LoadData() override;
  void NewDay() override { backendShopDB.NewDayDailyDeal(false); }
  void StopRoutine() { StopAllCoroutines(); }
  bool IsActive() const { return isActive; }

  void Parse(const platform::data::OrderedJson& document);
  void SaveLocalData();

 private:
  platform::Routine LoadRoutine();
  platform::Routine ReadVersion(int& serverVersion);
  platform::Routine ReadWhole();
  bool UseStoredCopy(int storedVersion);
};

}  // namespace brisora
