#pragma once
// The nickname registry: one key per taken name on the nickname instance, value = the name. Gives a
// nameless player a default name at start-up (the record only, not the registry). A name is
// reserved atomically: a save succeeds only where the key is absent, so two players cannot both
// take one name; the backend lets only the registering account remove it. Names that cannot be a
// single database key are refused before any read or write.

#include <functional>
#include <string>
#include <string_view>

#include "online/stores/BackendDB.h"
#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class NickDB : public platform::Behaviour<NickDB, BackendDB> {
 public:
  using ResultCallback = std::function<void(CallbackResult)>;

  void InitBackendDB() override;
  // The player has a nickname; `loaded` takes the same value.
  bool CheckUserNick();
  // Gives the player a default name, writes it to the record child "name" and grants one
  // "ChangeNickTicket".
  void CreateNewNick();
  // EXIST (taken), NON_EXIST (free or empty value) or FAIL (read failed or not a key).
  void TrySearchNick(const std::string& name, ResultCallback callback);
  // SUCCESS (reserved for this player), EXIST (someone holds it) or FAIL.
  void SaveNick(const std::string& name, ResultCallback callback);
  // Removes a name this player registered (the backend refuses any other); fire and forget.
  void RemoveNick(const std::string& previousName);
  // Default names until one is free in the registry and saved; no caller at start-up.
  void StartCreateNewNick() { StartCoroutine(ProcessCreateNewNick()); }

  // Not empty, none of . # $ [ ] / and no control character.
  static bool IsNickKey(std::string_view name);
  // The first 8 hex digits of a new random GUID.
  static std::string MakeDefaultNick();

 private:
  platform::Routine ProcessCreateNewNick();

  CallbackResult routineResult_ = CallbackResult::NONE;
  bool routineDone_ = false;
};

}  // namespace brisora
