/*
 * Gives record tests a fixed set of items, achievements and reward rows, small enough to reason
 * about by hand. Two builders fill in one record each, and FillCatalog passes the finished lists
 * to the catalog it is given. The functions are inline so that several test sources can include
 * the header without duplicate definitions.
 */
#pragma once
// A small furniture and achievement catalogue for the record tests.

#include "tower/core/records/TowerCatalog.h"

namespace towertest {

// Four entries below pass a maximum: 209 has 10, 510 and 881 have 1, and 900 has 2. The others
// leave it at 0.
inline brisora::C_ItemStaticInfo Item(int id, brisora::BrandType brand, brisora::BuyType buy, int price, int max = 0) {
  brisora::C_ItemStaticInfo i;
  i.id = id;
  i.brandType = brand;
  i.buyType = buy;
  i.price = price;
  i.maxHaveAmount = max;
  return i;
}

// Aims and rewards are given in equal numbers, one reward for each aim. Both are taken by value
// and moved into the record.
inline brisora::C_AchievementData Achievement(brisora::AchievementKind kind, brisora::AchievementRewardType reward,
                                              std::vector<int> aims, std::vector<int> rewards) {
  brisora::C_AchievementData a;
  a.kind = kind;
  a.rewardType = reward;
  a.aimValue = std::move(aims);
  a.rewardAmount = std::move(rewards);
  return a;
}

inline void FillCatalog(brisora::TowerCatalog& c) {
  using brisora::BrandType;
  using brisora::BuyType;
  // Each brand used here has exactly one item, so a choice by brand has one possible result;
  // Brand8 and Brand9 have none. Only 881 and 900 are bought with gems.
  c.SetItemData({Item(105, BrandType::Brand0, BuyType::Coin, 1999), Item(209, BrandType::Brand1, BuyType::Coin, 800, 10),
                 Item(310, BrandType::Brand2, BuyType::Coin, 500), Item(409, BrandType::Brand3, BuyType::Coin, 300),
                 Item(510, BrandType::Brand4, BuyType::Coin, 600, 1), Item(610, BrandType::Brand5, BuyType::Coin, 700),
                 Item(710, BrandType::Brand6, BuyType::Coin, 900), Item(880, BrandType::Brand10, BuyType::Coin, 5000),
                 Item(881, BrandType::Brand11, BuyType::Gem, 400, 1), Item(900, BrandType::Brand7, BuyType::Gem, 200, 2)});
  using brisora::AchievementKind;
  using brisora::AchievementRewardType;
  std::vector<brisora::C_AchievementData> achievements;
  // These eight kinds have a single step, aim 1 for 10 gems.
  for (AchievementKind k : {AchievementKind::RedBlockSameTimePop, AchievementKind::YellowBlockSameTimePop,
                            AchievementKind::BlueBlockSameTimePop, AchievementKind::PurpleBlockSameTimePop,
                            AchievementKind::GreemBlockSameTimePop, AchievementKind::ClearQuest,
                            AchievementKind::PlayMainGame, AchievementKind::EditRoom})
    achievements.push_back(Achievement(k, AchievementRewardType::Gem, {1}, {10}));
  // The one achievement with two steps: aim 10 goes with 100 coins and aim 20 with 200.
  achievements.push_back(Achievement(AchievementKind::BlockPop, AchievementRewardType::Coin, {10, 20}, {100, 200}));
  // The first two numbers of the rows join up without a gap: 0 to 100, 100 to 500, 500 to 900.
  c.SetAchievementData(achievements, {{0, 100, AchievementRewardType::Coin, 1000, 0},
                                      {100, 500, AchievementRewardType::Item, 1, 2},
                                      {500, 900, AchievementRewardType::Gem, 30, 0}});
}

}  // namespace towertest
