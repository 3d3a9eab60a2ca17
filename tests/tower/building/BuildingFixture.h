#pragma once
// A small furniture catalogue and a room laid from it, for the building's tests.

#include <string>
#include <vector>

#include "tower/building/furniture/FurnitureCatalog.h"
#include "tower/building/structure/TowerRoom.h"
#include "tower/core/events/EventManager.h"

namespace buildingtest {

inline brisora::FurnitureCatalog SmallCatalog() {
  brisora::FurnitureCatalog c;
  c.Parse(R"({"furniture": [
    {"id": 1, "name": "box", "size": [3, 1, 2], "layer": "GroundFurniture", "color": "#808080"},
    {"id": 2, "name": "cube", "size": [1, 1, 1], "layer": "GroundFurniture", "color": "#FF0000"},
    {"id": 3, "name": "picture", "size": [0, 2, 2], "layer": "AerialFurniture", "color": "#0000FF"},
    {"id": 4, "name": "rug", "size": [4, 0, 4], "layer": "GroundFurniture", "color": "#00FF00"},
    {"id": 5, "name": "floor covering", "size": [15, 0, 15], "layer": "GroundFurniture", "color": "#FFFFFF"},
    {"id": 6, "name": "wallpaper", "size": [0, 15, 15], "layer": "AerialFurniture", "color": "#FFFF00"}]})");
  return c;
}

// The int parameter of every post of one bus event while it lives (the bus must outlive it).
class IntEvents {
 public:
  explicit IntEvents(brisora::EVENT_TYPE type) : type_(type) {
    brisora::EventManager::Instance()->AddListener(type_, brisora::OnEvent::Of(this));
  }
  ~IntEvents() { brisora::EventManager::Instance()->RemoveListener(type_, brisora::OnEvent::Of(this)); }
  IntEvents(const IntEvents&) = delete;
  IntEvents& operator=(const IntEvents&) = delete;
  void OnEvent(brisora::EVENT_TYPE, brisora::OnEvent::Sender, const brisora::EventParam& p) {
    values.push_back(std::get<int>(p));
  }
  std::vector<int> values;

 private:
  brisora::EVENT_TYPE type_;
};

// Ticks until the room has laid its pieces and turned.
inline void Lay(brisora::TowerRoom& room) {
  for (int guard = 0; room.isLaying() && guard < 1000; ++guard) room.Tick(1.0f / 60);
}

}  // namespace buildingtest
