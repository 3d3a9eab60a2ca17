#pragma once
// Hangs the furniture store ("Furniture") and its gain popup ("GainFurniture") among the tower
// lobby's dialogs, below the core dialogs (so "Assetless" and "Store" open above them), with a
// page for each brand of the lobby's catalogue. The data manager's furniture tables are filled
// from that catalogue first. Runs inside the scene's build, before the popup controller wakes and
// collects its dialogs.

#include "platform/core/GameObject.h"
#include "tower/building/furniture/FurnitureCatalog.h"

namespace brisora {

class FurnitureStoreBuilder {
 public:
  static constexpr const char* kPopUps = "TowerPopUps";
  static void Build(const FurnitureCatalog& catalog);
  // With the catalogue of the resource (the lobby reads its own as it wakes, after the build).
  static void Build();
};

}  // namespace brisora
