#pragma once
// The signed-in player as the app-level services see it (they sit below the user service): the record,
// test mode and the current scene. The user service publishes itself here per App and withdraws when
// it goes; `Current()` is null while there is none.

#include "records/online/Scene.h"
#include "records/online/UserData.h"

namespace brisora {

class PlayerRecord {
 public:
  virtual ~PlayerRecord() = default;
  virtual const UserData& Data() const = 0;
  virtual bool IsTestMode() const = 0;
  virtual Scene CurrentScene() const = 0;

  static const PlayerRecord* Current();
  // Publishes `player` for the current App; Withdraw(player) clears it only if it is the one published.
  static void Publish(const PlayerRecord* player);
  static void Withdraw(const PlayerRecord* player);
};

}  // namespace brisora
