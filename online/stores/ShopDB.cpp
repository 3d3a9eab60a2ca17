/*
 * Loads the shop catalogue in one coroutine started by LoadData: the version is read first, and
 * the answer decides between the text kept on the device and a read of the whole node. Either
 * document goes through Parse, which fills the rows of backendShopDB. LoadRoutine runs the steps
 * strictly one after another, and they pass their results on through jsonObj and nowVersion.
 * `loaded` turns true at the end of both paths, so it means that loading has ended, not that a
 * catalogue arrived.
 */
#include "online/stores/ShopDB.h"

#include <cmath>

#include "online/stores/DbInstances.h"
#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "platform/data/JsonField.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace brisora {

using Json = platform::data::OrderedJson;

namespace {

// A JSON null counts as absent, and so does a lookup in something that is not an object, so
// callers need only the one null test.
const Json* Member(const Json& o, const char* key) {
  if (!o.is_object()) return nullptr;
  auto it = o.find(key);
  return it == o.end() || it->is_null() ? nullptr : &*it;
}
int Int(const Json& o, const char* key) {
  return platform::data::JsonField::IntOr(o, key, 0);
}
std::string Text(const Json& o, const char* key) {
  const Json* m = Member(o, key);
  return m && m->is_string() ? m->get<std::string>() : std::string();
}
// Leaves `out` at the record's own default when the key is absent, where a plain Int would put 0
// in its place.
void OptInt(const Json& o, const char* key, int& out) {
  if (Member(o, key)) out = Int(o, key);
}
void OptText(const Json& o, const char* key, std::string& out) {
  if (Member(o, key)) out = Text(o, key);
}

// The rows are built aside and moved in at the end. A missing key or a value that is not an array
// keeps the rows already there, while an empty array clears them.
template <class Row, class Fill>
void ReadRows(const Json& doc, const char* key, std::vector<Row>& field, Fill fill) {
  const Json* a = Member(doc, key);
  if (!a || !a->is_array()) return;
  std::vector<Row> rows;
  rows.reserve(a->size());
  for (const Json& e : *a) {
    Row r;
    fill(e, r);
    rows.push_back(std::move(r));
  }
  field = std::move(rows);
}

// Diagnostic lines of test mode only.
void TestLog(std::string_view text) {
  if (User::Instance() && User::Instance()->isTestMode) platform::Log::Debug(text);
}

}  // namespace

BackendDB* ShopDB::AddTo(platform::GameObject* database) {
  return platform::App::Current().CreateGameObject("ShopDB", database)->AddComponent<ShopDB>();
}

void ShopDB::InitBackendDB() { dbType = BackendDBType::SHOP; }

void ShopDB::LoadData() {
  loaded = false;
  dbReference = DbInstances::DefaultRoot(User::Instance() && User::Instance()->isTestMode);
  StartCoroutine(LoadRoutine());
}

// `serverVersion` keeps the caller's -1 when the read fails or the node holds no integer. The
// reference stays valid because LoadRoutine, which owns the variable, is suspended until this
// routine ends.
platform::Routine ShopDB::ReadVersion(int& serverVersion) {
  auto task = dbReference.Child(SHOP_DIRECTORY).Child(VERSION_CHECK_DIRECTORY).GetValueAsync();
  co_await platform::WaitUntil([&task] { return task.IsCompleted(); });
  if (!task.IsCompletedSuccessfully()) {
    isActive = false;
    co_return;
  }
  const Json& v = task.Result().Value();
  if (v.is_number_integer()) serverVersion = platform::data::JsonField::IntOf(v).value_or(-1);
  else platform::Log::Warning("shop version is not an integer; taken as -1");
}

platform::Routine ShopDB::ReadWhole() {
  auto task = dbReference.Child(SHOP_DIRECTORY).GetValueAsync();
  co_await platform::WaitUntil([&task] { return task.IsCompleted(); });
  if (task.IsCompletedSuccessfully() && task.Result().Exists()) {
    jsonObj = task.Result().Value();
  } else {
    platform::Log::Error("Fail Load To ShopData " + task.Error().message);
    jsonObj.reset();
  }
  // Set after a failed read as well; whether a document came is told by jsonObj.
  isLoadToServer = true;
}

// Returns false, with the catalogue and nowVersion untouched, when the text is empty, does not
// parse or is not an object; LoadRoutine then goes on to the full read.
bool ShopDB::UseStoredCopy(int storedVersion) {
  const std::string stored = LocalDataLoader::Instance().GetLocalStringData(SHOP_DB_LOCAL_DATA_KEY);
  if (stored.empty()) return false;
  auto parsed = platform::data::JsonParse(stored);
  if (!parsed.ok() || !parsed.value().is_object()) {
    platform::Log::Warning("stored shop catalogue unreadable; reading it again");
    return false;
  }
  Parse(parsed.value());
  nowVersion = storedVersion;
  return true;
}

platform::Routine ShopDB::LoadRoutine() {
  int serverVersion = -1;
  platform::Routine nested1 = ReadVersion(serverVersion);
  co_await std::move(nested1);
  const int storedVersion = LocalDataLoader::Instance().GetLocalIntigerData(SHOP_DB_LOCAL_VERSION_KEY);
  // Stored 7 against server 7 takes the stored copy; server 8 skips it and reads the node. After a
  // failed version read the test is 7 >= -1, so the stored copy still serves.
  if (storedVersion >= serverVersion && UseStoredCopy(storedVersion)) {
    TestLog(" end load data2 ");
    loaded = true;
    co_return;
  }
  platform::Routine nested2 = ReadWhole();
  co_await std::move(nested2);
  if (jsonObj) {
    Parse(*jsonObj);
    // Must come before SaveLocalData, which writes nowVersion next to the document.
    nowVersion = serverVersion;
    SaveLocalData();
    TestLog(" end load data1 _ server ");
  }
  loaded = true;
}

void ShopDB::Parse(const Json& doc) {
  ShopCatalogDB& h = backendShopDB;
  if (const Json* b = Member(doc, "isBannerOn"); b && b->is_boolean()) h.isBannerOn = b->get<bool>();
  ReadRows(doc, "coinPackData", h.coinPackData, [](const Json& e, CoinPackData& r) {
    r.count = Int(e, "count");
    r.currencyType = Text(e, "currencyType");
    r.name = Text(e, "name");
    r.price = Int(e, "price");
  });
  ReadRows(doc, "crystalPackData", h.crystalPackData, [](const Json& e, CrystalPackData& r) {
    r.count = Int(e, "count");
    r.name = Text(e, "name");
  });
  ReadRows(doc, "dailyDealData", h.dailyDealData, [](const Json& e, DailyDealData& r) {
    r.item = Int(e, "item");
    OptInt(e, "itemAmount", r.itemAmount);
    r.priceValue = Int(e, "priceValue");
    r.priceType = Text(e, "priceType");
  });
  ReadRows(doc, "gachaBoxData", h.gachaBoxData, [](const Json& e, GachaBoxData& r) {
    r.item = Int(e, "item");
    r.indexGachaBox = Int(e, "indexGachaBox");
  });
  ReadRows(doc, "packageItemData", h.packageItemData, [](const Json& e, PackageItemData& r) {
    r.item = Int(e, "item");
    r.indexPackageItem = Int(e, "indexPackageItem");
  });
  ReadRows(doc, "randomBoxData", h.randomBoxData, [](const Json& e, RandomBoxData& r) {
    OptInt(e, "price", r.price);
    OptText(e, "boxType", r.boxType);
    OptText(e, "priceType", r.priceType);
  });
  ReadRows(doc, "shopProductData", h.shopProductData, [](const Json& e, ShopProductData& r) {
    OptInt(e, "indexShopProduct", r.indexShopProduct);
    OptText(e, "productType", r.productType);
    OptInt(e, "specialOfferDisplay", r.specialOfferDisplay);
    OptInt(e, "gachaBoxDisplay", r.gachaBoxDisplay);
    OptInt(e, "product", r.product);
    OptText(e, "startTime", r.startTime);
    OptText(e, "endTime", r.endTime);
    OptText(e, "priceType", r.priceType);
    OptInt(e, "priceValue", r.priceValue);
    OptInt(e, "discountRate", r.discountRate);
    OptInt(e, "nTimesValue", r.nTimesValue);
    OptInt(e, "priceValue10ea", r.priceValue10ea);
    OptInt(e, "discountRate10ea", r.discountRate10ea);
  });
  // Comes last because it hands on the rows read above; called earlier, it would pass on those of
  // the previous parse.
  h.SetData();
}

void ShopDB::SaveLocalData() {
  if (!jsonObj) return;
  auto& local = LocalDataLoader::Instance();
  local.SaveLocalData(SHOP_DB_LOCAL_DATA_KEY, platform::data::JsonDump(*jsonObj));
  local.SaveLocalData(SHOP_DB_LOCAL_VERSION_KEY, nowVersion);
}

}  // namespace brisora
