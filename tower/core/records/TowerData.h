#pragma once
// The player's tower: floor n at index n; a fresh tower has one empty floor 0. Answers the price
// and counting questions (a new room costs 6000 coins x (floor + 1), rebuilding an existing one
// 100 gems) and writes the tower document {"f<n>": floor, ...}. A document whose floor numbers are
// not exactly 0..n-1 is not a tower document: it is refused (logged) and the tower stays fresh.
// The Update operations change the tower and hand the change to the record's writer (null for a
// tower that is only shown, which then changes in memory only).

#include <functional>
#include <vector>

#include "platform/data/Json.h"
#include "tower/core/records/FloorData.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

class TowerWriter;

class TowerData {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;
  static constexpr int kRoomCoinPrice = 6000;
  static constexpr int kRebuildGemPrice = 100;

  std::vector<FloorData> floorInfo;
  TowerWriter* writer = nullptr;

  TowerData() { Init(); }
  explicit TowerData(const Json& document);
  void Init();

  const RoomData* GetRoomData(int gridX, int gridY) const;
  void SetRoomData(const RoomData& room);
  const RoomData* GetTopRoomInFloor(int gridX) const;
  int GetTopFloor() const;
  int GetRoomCountInFloor(int floorNumber) const;
  int GetTotalRoomCount() const;
  int GetFullRoomFloorCount(bool isBigFullFloor) const;
  int GetCreateRoomPrice(int gridX, int gridY) const;
  AssetType GetCreateRoomUsingAsset(int gridX, int gridY) const;
  bool IsExistRoom(int gridX, int gridY) const { return GetRoomData(gridX, gridY) != nullptr; }
  static int GetRequuredCoin(int gridX, int gridY) { return kRoomCoinPrice * (gridY + 1); }
  int TotalUsedCoin() const;
  Json ToJson() const;

  void UpdateTowerData(const RoomData& room, Callback callback = {}, bool isSave = true);
  void UpdateTowerClear(Callback callback = {}, bool isSave = true);
};

}  // namespace brisora
