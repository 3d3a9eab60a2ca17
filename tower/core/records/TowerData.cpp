/*
 * Keeps the rooms floor by floor and answers lookups, counts and prices from floorInfo, where the
 * index is the floor number. Reading a document either fills the whole tower or falls back to
 * Init. The Update methods change memory first, then build a change keyed by document path and
 * pass it to TowerWriter::To with the callback.
 */
#include "tower/core/records/TowerData.h"

#include <string>

#include "platform/core/Log.h"
#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerWriter.h"

namespace brisora {

TowerData::TowerData(const Json& document) {
  if (!document.is_object() || document.empty()) {
    Init();
    return;
  }
  // One slot per member, so distinct numbers below that size fill every slot. Members numbered 0,
  // 1, 3 fail because 3 is not below 3; 0, 1, 1 fail on the filled slot.
  std::vector<FloorData> floors(document.size());
  std::vector<bool> filled(document.size(), false);
  for (const auto& [key, value] : document.items()) {
    FloorData floor = FloorData::FromJson(value);
    const int n = floor.floorNumber;
    if (n < 0 || n >= static_cast<int>(floors.size()) || filled[n]) {
      platform::Log::Warning("tower: a tower document with floor numbers other than 0..n-1 was not read");
      Init();
      return;
    }
    filled[n] = true;
    floors[n] = std::move(floor);
  }
  floorInfo = std::move(floors);
}

void TowerData::Init() { floorInfo.assign(1, FloorData(0)); }

const RoomData* TowerData::GetRoomData(int gridX, int gridY) const {
  if (gridY < 0 || gridY >= static_cast<int>(floorInfo.size())) return nullptr;
  return floorInfo[gridY].GetRoomData(gridX, gridY);
}

// Adds the floors below as well, to keep index and floor number equal: floor 3 on a fresh tower
// adds floors 1, 2 and 3.
void TowerData::SetRoomData(const RoomData& room) {
  const int floor = room.Floor();
  if (floor < 0) return;
  while (static_cast<int>(floorInfo.size()) <= floor) floorInfo.emplace_back(static_cast<int>(floorInfo.size()));
  floorInfo[floor].SetRoomData(room);
}

// Searches column gridX from the highest floor down; null when the column has no room.
const RoomData* TowerData::GetTopRoomInFloor(int gridX) const {
  for (int f = static_cast<int>(floorInfo.size()) - 1; f >= 0; --f)
    if (const RoomData* r = floorInfo[f].GetRoomData(gridX, f)) return r;
  return nullptr;
}

// A count, not an index: with rooms on floors 0 and 2 it gives 3.
int TowerData::GetTopFloor() const {
  for (int f = static_cast<int>(floorInfo.size()) - 1; f >= 0; --f)
    if (!floorInfo[f].roomInfo.empty()) return f + 1;
  return 0;
}

int TowerData::GetRoomCountInFloor(int floorNumber) const {
  if (floorNumber < 0 || floorNumber >= static_cast<int>(floorInfo.size())) return 0;
  return static_cast<int>(floorInfo[floorNumber].roomInfo.size());
}

int TowerData::GetTotalRoomCount() const {
  int n = 0;
  for (const auto& f : floorInfo) n += static_cast<int>(f.roomInfo.size());
  return n;
}

int TowerData::GetFullRoomFloorCount(bool isBigFullFloor) const {
  int n = 0;
  for (const auto& f : floorInfo) {
    if (f.roomInfo.size() <= 3) continue;
    if (isBigFullFloor && (f.floorNumber + 1) % VarList::bigFullFloorUnit != 0) continue;
    ++n;
  }
  return n;
}

int TowerData::GetCreateRoomPrice(int gridX, int gridY) const {
  return IsExistRoom(gridX, gridY) ? kRebuildGemPrice : GetRequuredCoin(gridX, gridY);
}

// Makes the same test as GetCreateRoomPrice. Read both before the room is set, since afterwards
// they answer for a rebuild.
AssetType TowerData::GetCreateRoomUsingAsset(int gridX, int gridY) const {
  return IsExistRoom(gridX, gridY) ? AssetType::Gem : AssetType::Coin;
}

// Two rooms on floor 0 and one on floor 2 give 6000 + 6000 + 18000 = 30000; gems spent on
// rebuilding are not counted.
int TowerData::TotalUsedCoin() const {
  int total = 0;
  for (const auto& f : floorInfo)
    for (const auto& room : f.roomInfo) total += GetRequuredCoin(room.Side(), room.Floor());
  return total;
}

TowerData::Json TowerData::ToJson() const {
  Json doc = Json::object();
  for (size_t i = 0; i < floorInfo.size(); ++i) doc["f" + std::to_string(i)] = floorInfo[i].ToJson();
  return doc;
}

void TowerData::UpdateTowerData(const RoomData& room, Callback callback, bool isSave) {
  SetRoomData(room);
  const std::string floor = VarList::BackendDBTowerPath() + "f" + std::to_string(room.Floor());
  // Side 2 on floor 3 writes f3/roomInfo/r2 and f3/floorNumber. The number goes along because a
  // floor stored for the first time needs it to be read back.
  Json change{{floor + "/roomInfo/r" + std::to_string(room.Side()), room.ToJson()},
              {floor + "/floorNumber", room.Floor()}};
  TowerWriter::To(writer, std::move(change), std::move(callback), isSave);
}

void TowerData::UpdateTowerClear(Callback callback, bool isSave) {
  Init();
  // Replaces the value at the tower's path as a whole, so the stored upper floors go too.
  Json change{{VarList::BackendDBTowerPath(), ToJson()}};
  TowerWriter::To(writer, std::move(change), std::move(callback), isSave);
}

}  // namespace brisora
