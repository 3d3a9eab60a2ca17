#pragma once
// The nickname registry. (First version: the title's nickname check and a default nickname for a
// player without one; the registry's reads and writes come with it.)

#include "online/BackendDB.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class NickDB : public platform::Behaviour<NickDB, BackendDB> {
 public:
  void InitBackendDB() override;
  // The player has a nickname.
  bool CheckUserNick() const;
  // Gives the player a default nickname and writes it to the record child "name".
  void CreateNewNick();
};

}  // namespace brisora
