/*
 * Sets the flag in the loaded user record, saves it to the database and switches the banner off,
 * each step skipped when its object is missing.
 */
#include "shop/iap/NoAdsModule.h"

#include "app/ads/AdManager.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"

namespace brisora {

void NoAdsModule::SetNoAds() {
  if (User* user = User::Instance()) user->userData.isNoAds = true;
  if (UserDB* db = UserDB::Current()) db->SaveChildrenData("isNoAds", true);
  if (AdManager* ads = AdManager::Instance()) ads->SetActiveBannder(false);
}

}  // namespace brisora
