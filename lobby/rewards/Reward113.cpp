/*
 * Repairs an inventory in three ways: it raises groups of items to the best count among related
 * ones, restores claimed heart pass items that are missing, and adds a fixed set of parts. The
 * helpers only read counts and add pieces; nothing is taken away.
 */
#include "lobby/rewards/Reward113.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "avatar/items/ItemInventory.h"
#include "lobby/rewards/HeartPassDataLoader.h"
#include "lobby/rewards/RewardPayer.h"

namespace brisora {

namespace {
using Codes = std::initializer_list<int>;

int Highest(const ItemInventory& inventory, Codes reference) {
  int best = 0;
  for (int code : reference) best = std::max(best, inventory.GetItemCount(code));
  return best;
}
// Both ends are included. Passing the previous result as best lets several ranges share one
// maximum.
int HighestOfRange(const ItemInventory& inventory, int from, int to, int best) {
  for (int code = from; code <= to; ++code) best = std::max(best, inventory.GetItemCount(code));
  return best;
}
// Adds only the shortfall: with a target of 3, an item owned once gets 2 more and one owned 4
// times is left alone.
void BringUp(ItemInventory& inventory, Codes items, int target) {
  for (int code : items) {
    const int owned = inventory.GetItemCount(code);
    if (owned < target) inventory.GetItem(code, target - owned, true);
  }
}
}  // namespace

void Reward113::GetReward(ItemInventory& inventory, const std::string& clearHeartPass) const {
  BringUp(inventory, {230046, 240053, 220118, 150024, 270022, 320013, 210053},
          Highest(inventory, {220117, 240052, 260052, 250111, 220116, 260051, 260053, 120103, 130068, 120102, 120101,
                              130069, 140092}));
  BringUp(inventory, {310007},
          Highest(inventory, {140022, 140049, 250093, 250094, 250095, 250096, 250097, 250098, 250099, 250100, 280064,
                              310007, 330008, 330009}));
  // One maximum over three code ranges; the items raised to it are the last codes of those ranges.
  int c = HighestOfRange(inventory, 140094, 140108, 0);
  c = HighestOfRange(inventory, 120105, 120110, c);
  c = HighestOfRange(inventory, 130071, 130078, c);
  BringUp(inventory, {140108, 120110, 130078}, c);
  // Restores at most one piece per claimed ITEM step, and only if none is owned. The default
  // ladder has no such steps.
  for (const HeartPassData& step : heartPassSetting.heartPassDatas) {
    const int code = RewardPayer::ToInt(step.rewardValue);
    if (step.rewardType == RewardType::ITEM && HeartPassDataLoader::CheckReceiveReward(clearHeartPass, step.idx) &&
        inventory.GetItemCount(code) < 1)
      inventory.GetItem(code, 1, true);
  }
  // Added whatever is already owned, so every call gives two more of each.
  for (int code : {160044, 170045, 250114, 260054, 280077, 290010, 300013, 350006, 360017}) inventory.GetItem(code, 2, true);
}

}  // namespace brisora
