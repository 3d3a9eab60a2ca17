/*
 * Serves the nickname store, which counts as loaded once initialised because nothing is read here,
 * and handles the player's default name.
 */
#include "online/NickDB.h"

#include "online/DbInstances.h"
#include "online/User.h"
#include "online/UserDB.h"

namespace brisora {

void NickDB::InitBackendDB() {
  dbType = BackendDBType::NICK;
  dbReference = DbInstances::NicknameRoot();
  loaded = true;
}

bool NickDB::CheckUserNick() const {
  const User* user = User::Instance();
  return user && !user->userData.name.empty();
}

void NickDB::CreateNewNick() {
  User* user = User::Instance();
  if (!user) return;
  // The user id "a1b2c3d4" gives "Brisoraa1b2c3"; an id shorter than six characters is used whole.
  // The name is set in memory first, so it is there even without a UserDB to save it.
  user->userData.name = "Brisora" + user->userData.userId.substr(0, 6);
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("name", user->userData.name);
}

}  // namespace brisora
