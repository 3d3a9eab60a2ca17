#pragma once
// The steps the room purchases share (a room or new walls, a model room):
// - Short / Pay: the balance is tested in the step that pays; each currency goes out in a checked
//   write, and when the document does not take one, both are put back.
// - RecordBuild: the hearts refill to the cap for the first room on a cell never built (tested
//   before the cell is recorded, so the refill happens), then the cell is recorded.
// - the loading panel and the network test of the tower's loading controller.

#include <functional>
#include <optional>

#include "platform/core/Math.h"
#include "tower/core/types/AchievementTypes.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

class C_DBUser;

class RoomPurchase {
 public:
  static C_DBUser* User();
  // The currency that `coins` and `gems` lack now (coins tested first); none when both suffice.
  static std::optional<AssetType> Short(int coins, int gems);
  // False (nothing paid) when short; else both are taken at once and `done` hears whether the
  // document took them.
  static bool Pay(int coins, int gems, std::function<void(bool ok)> done);
  // True when the player's hearts were refilled.
  static bool RecordBuild(platform::Vector2 grid, bool isNewRoom, platform::Vector2 heartFrom);
  // Achievement `kind` grows by `add` at its current step, announced once stored.
  static void Advance(AchievementKind kind, int add);
  static bool Online();
  static void Loading(bool on);
  static void OpenAssetless(AssetType type);
};

}  // namespace brisora
