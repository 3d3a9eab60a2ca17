#pragma once
// What this player's own device counted of others today: the givers whose heart was paid and the
// players whose block raised the ban count, plus every counted block not yet released (kept across
// days, so that a release undoes only a block that was counted). Kept in stored settings under
// kSetting; the day is the server clock's, the one every giver's daily hearts renew with.

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace brisora {

struct SocialLedgerData {
  std::string day;
  std::vector<std::string> heartGivers;
  std::vector<std::string> benedBy;
  std::vector<std::string> countedBens;
};
BRISORA_RECORD(SocialLedgerData, day, heartGivers, benedBy, countedBens)

class SocialLedger {
 public:
  static constexpr const char* kSetting = "socialLedger";
  static constexpr size_t kMaxEntries = 256;

  // True, and noted, when `giver` has had no heart paid today.
  static bool TakeHeart(const std::string& giver);
  // True, and noted, when `sender` has had no block counted today.
  static bool TakeBen(const std::string& sender);
  // True, and one counted block of `sender` forgotten, when `sender` has one.
  static bool TakeRelease(const std::string& sender);
  // The server clock's current day ("MM/dd/yyyy"); the device's until the server time is known.
  static std::string Today();

 private:
  static SocialLedgerData Load();
  static void Save(const SocialLedgerData& d);
  static void Note(std::vector<std::string>& list, const std::string& id);
};

}  // namespace brisora
