/*
 * Keeps the catalogue's product rows in a service of the current App and answers queries by
 * scanning them in table order. Init replaces the rows, and the lookups return pointers into that
 * vector, so such a pointer must not be used after the next Init. Whether an offer was bought is
 * not part of its row: that sits in local settings under a key made from the product code. The
 * random pick reads those flags and clears them once no unbought offer remains.
 */
#include "online/stores/ShopProductDataContainer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "online/player/User.h"
#include "platform/core/App.h"
#include "records/online/LocalDataLoader.h"
#include "util/GachaFunction.h"

namespace brisora {

namespace {

struct Products : platform::Service {
  std::vector<ShopProductData> rows;
};
// The holder is created empty on first use, so a query made before Init finds no rows.
Products& State() { return platform::App::Current().services().GetOrCreate<Products>(); }

constexpr std::array<std::pair<int, const char*>, 6> kPackageKeys = {{
    {800005, "brisora_magical_package"},
    {800006, "brisora_girlgroup_package"},
    {800007, "brisora_boygroup_package"},
    {800008, "brisora_champion_package"},
    {800009, "brisora_premium1_package"},
    {800010, "brisora_premium2_package"},
}};

// Code 800001 gives "bought_special_offer_800001". Changing this text would orphan the flags
// already stored on devices.
std::string OfferKey(int code) { return "bought_special_offer_" + std::to_string(code); }

bool IsSpecialOffer(const ShopProductData& row) { return row.specialOfferDisplay == 1; }

}  // namespace

const std::vector<ShopProductData>& ShopProductDataContainer::ShopProductDatas() { return State().rows; }

void ShopProductDataContainer::Init(std::vector<ShopProductData> rows) { State().rows = std::move(rows); }

const ShopProductData* ShopProductDataContainer::GetShopProductData(int product) {
  for (const ShopProductData& row : State().rows)
    if (row.product == product) return &row;
  return nullptr;
}

const ShopProductData* ShopProductDataContainer::GetSpecialOfferDisplayProduct() {
  for (const ShopProductData& row : State().rows)
    if (IsSpecialOffer(row)) return &row;
  return nullptr;
}

std::vector<const ShopProductData*> ShopProductDataContainer::GetSpecialOfferDisplayProductList() {
  const User* user = User::Instance();
  // Without a user the tutorial counts as not pending, and row 800001 is left out.
  const bool tutorialPending = user && user->userData.hasTutorial;
  std::vector<const ShopProductData*> list;
  for (const ShopProductData& row : State().rows)
    if (IsSpecialOffer(row) && (tutorialPending || row.product != kTutorialSpecialOffer)) list.push_back(&row);
  return list;
}

std::vector<const ShopProductData*> ShopProductDataContainer::GetProductDatas(std::string_view type) {
  std::vector<const ShopProductData*> list;
  for (const ShopProductData& row : State().rows)
    if (row.productType == type && row.gachaBoxDisplay > 0) list.push_back(&row);
  std::stable_sort(list.begin(), list.end(),
                   [](const ShopProductData* a, const ShopProductData* b) { return a->gachaBoxDisplay < b->gachaBoxDisplay; });
  return list;
}

std::optional<std::string> ShopProductDataContainer::GetInappPackageKey(int productKey) {
  for (const auto& [code, id] : kPackageKeys)
    if (code == productKey) return std::string(id);
  return std::nullopt;
}

bool ShopProductDataContainer::IsBuySpecialOffer(int code) {
  return LocalDataLoader::Instance().GetLocalBooleanData(OfferKey(code));
}

void ShopProductDataContainer::BuySpecialOffer(int code) { LocalDataLoader::Instance().SaveLocalData(OfferKey(code), true); }

void ShopProductDataContainer::SetAllBuyFalse() {
  for (const ShopProductData& row : State().rows)
    if (IsSpecialOffer(row)) LocalDataLoader::Instance().SaveLocalData(OfferKey(row.product), false);
}

bool ShopProductDataContainer::GetAllBuySpecialOffer() {
  const auto& rows = State().rows;
  // Rows that are not special offers pass the test, so they cannot hold back the result.
  return std::all_of(rows.begin(), rows.end(),
                     [](const ShopProductData& row) { return !IsSpecialOffer(row) || IsBuySpecialOffer(row.product); });
}

ShopProductData ShopProductDataContainer::GetRandomSpecialOffer() {
  // Has to run before the candidates are gathered. With offers A, B and C all bought the list
  // would come out empty; after the reset all three can be drawn. With only A and B bought, C is
  // the sole candidate.
  if (GetAllBuySpecialOffer()) SetAllBuyFalse();
  std::vector<const ShopProductData*> candidates;
  for (const ShopProductData& row : State().rows)
    if (IsSpecialOffer(row) && !IsBuySpecialOffer(row.product)) candidates.push_back(&row);
  if (candidates.empty()) return ShopProductData{};
  // The row is copied out, so the result stays valid after a later Init.
  return *candidates[platform::App::Current().random().RangeInt(0, static_cast<int>(candidates.size()))];
}

platform::data::DateTime ShopProductDataContainer::StartDateTime(const ShopProductData& row) {
  return GachaFunction::ParseDateTime(row.startTime);
}

platform::data::DateTime ShopProductDataContainer::EndDateTime(const ShopProductData& row) {
  return GachaFunction::ParseDateTime(row.endTime);
}

}  // namespace brisora
