/*
 * Draws the gem and furniture rewards of a quest by cumulative weight. Randomness enters only
 * through the Roll function handed in, so a given number gives the same pick for the same tables.
 * RollItem decides whether an item is due, then sums the candidates' weights, and PickItem walks
 * the same list to turn one roll into an item.
 */
#include "tower/core/dialogs/QuestRewardDraw.h"

#include <numeric>

#include "tower/core/config/VarList.h"
#include "tower/core/records/C_DBUser.h"

namespace brisora {

namespace {

int OwnedOf(const std::map<int, int>& owned, int itemId) {
  auto it = owned.find(itemId);
  return it == owned.end() ? 0 : it->second;
}

bool CanGainOneMore(const C_ItemStaticInfo& item, int owned) {
  return item.maxHaveAmount <= 0 || owned < item.maxHaveAmount;
}

}  // namespace

int QuestRewardDraw::GemWeightTotal() {
  return std::accumulate(VarList::questRewardGemProb.begin(), VarList::questRewardGemProb.end(), 0);
}

// With weights of 70, 20 and 10, for example, a roll of 75 is not below 70 but is below 90, so it
// picks the second amount. A roll beyond the total falls back to the first.
int QuestRewardDraw::GemAmount(int r) {
  int sum = 0;
  for (size_t i = 0; i < VarList::questRewardGemProb.size(); ++i) {
    sum += VarList::questRewardGemProb[i];
    if (r < sum) return VarList::questRewardGemAmount[i];
  }
  return VarList::questRewardGemAmount[0];
}

std::vector<QuestRewardDraw::Candidate> QuestRewardDraw::ItemCandidates(const std::map<int, C_ItemStaticInfo>& items,
                                                                        const std::map<int, int>& owned) {
  std::vector<Candidate> candidates;
  for (const auto& [id, item] : items) {
    if (item.buyType == BuyType::Gem) continue;
    const int have = OwnedOf(owned, id);
    if (!CanGainOneMore(item, have)) continue;
    // A cap of 5 with 3 owned weighs 2. Pieces at their cap were dropped above, so each weight is
    // at least 1.
    candidates.push_back({id, item.maxHaveAmount <= 0 ? 1 : item.maxHaveAmount - have});
  }
  return candidates;
}

int QuestRewardDraw::PickItem(const std::vector<Candidate>& candidates, int r) {
  if (candidates.empty()) return -1;
  int sum = 0;
  for (const Candidate& c : candidates) {
    sum += c.weight;
    if (r < sum) return c.itemId;
  }
  return candidates.front().itemId;
}

QuestRewardDraw::Item QuestRewardDraw::RollItem(const C_DBUser& user, const std::map<int, C_ItemStaticInfo>& items,
                                                const Roll& roll) {
  const std::map<int, int>& owned = user.inventory.haveItemCount;
  // This path uses no roll. If the first-mission item is not in the table or is already at its
  // cap, the ordinary chance below applies.
  if (!user.isCompletedFirstMission) {
    const int firstId = VarList::firstMissionRewardtemId;
    auto first = items.find(firstId);
    if (first != items.end() && CanGainOneMore(first->second, OwnedOf(owned, firstId))) return {firstId, true};
  }
  if (roll(100) >= VarList::questRewardItemProb) return {};
  const std::vector<Candidate> candidates = ItemCandidates(items, owned);
  int total = 0;
  for (const Candidate& c : candidates) total += c.weight;
  // Must come before the second roll: with no candidates the total is 0, and there is no number in
  // [0, 0) to draw.
  if (candidates.empty()) return {};
  return {PickItem(candidates, roll(total)), false};
}

}  // namespace brisora
