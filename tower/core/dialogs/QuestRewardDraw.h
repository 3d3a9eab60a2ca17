#pragma once
// The quest reward's two draws. Gems: a weighted pick of VarList's gem amounts. Item: the
// first-mission item for the first cleared quest while the player can still own one more; else,
// with a 5 % chance, coin-bought furniture weighted by how many the player is still missing.
// Uncapped furniture (maxHaveAmount 0 or less, as the catalogue reads it) weighs 1, so it never
// turns the weights negative.

#include <functional>
#include <map>
#include <vector>

#include "tower/core/records/C_ItemStaticInfo.h"

namespace brisora {

class C_DBUser;

class QuestRewardDraw {
 public:
  // A whole number in [0, n).
  using Roll = std::function<int(int n)>;
  struct Candidate {
    int itemId = 0;
    int weight = 0;
    bool operator==(const Candidate&) const = default;
  };
  struct Item {
    int itemId = -1;  // -1: none
    bool firstMission = false;
  };

  // The gem amount the roll `r` in [0, total weight) picks.
  static int GemAmount(int r);
  static int GemWeightTotal();
  static int RollGems(const Roll& roll) { return GemAmount(roll(GemWeightTotal())); }

  // Coin-bought furniture the player can still gain, in table order, with its weight.
  static std::vector<Candidate> ItemCandidates(const std::map<int, C_ItemStaticInfo>& items,
                                               const std::map<int, int>& owned);
  // The candidate the roll `r` in [0, total weight) picks; -1 for no candidate.
  static int PickItem(const std::vector<Candidate>& candidates, int r);
  // The item draw for `user` (reads, changes nothing).
  static Item RollItem(const C_DBUser& user, const std::map<int, C_ItemStaticInfo>& items, const Roll& roll);
};

}  // namespace brisora
