/*
 * Builds the strings and the one runtime value that the header's constants cannot hold. Player
 * paths all start from GetUid(), read anew on each call, so a path follows whoever is signed in at
 * that moment. Web addresses are copied from the current App's TowerWebSettings, and the two
 * weather requests add their query and the key to them. The heart limit asks a function pointer
 * that has to be installed first.
 */
#include "tower/core/config/VarList.h"

#include <charconv>

#include "platform/cloud/Auth.h"
#include "platform/cloud/Cloud.h"
#include "tower/core/config/TowerWebSettings.h"

namespace brisora {

namespace {

// One pointer for the whole process. While it is null, maxHeartCount() gives the limit without
// VIP.
VarList::VipFlag vipFlag = nullptr;

// Shortest decimal form that reads back as the same number: 37.5665, 126.978.
std::string Decimal(double v) {
  // 32 characters hold the shortest form of any double. std::to_chars ignores the locale, so the
  // decimal mark stays a point and never becomes a comma in the address.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string UrlEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Works byte by byte, so a UTF-8 letter of two bytes gives two escapes: C3 A9 becomes "%C3%A9".
  // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative and the
  // shift below would index outside kHex.
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: for a space, 0x20, c >> 4 is 2 and c & 15 is 0, which gives "%20".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Puts the suffix straight after the player's id, so the suffix must bring its own leading slash:
// id "abc" and "/coin/" give "towers/abc/coin/".
std::string Uid(std::string_view suffix) { return VarList::BackendDBUidPath() + std::string(suffix); }

}  // namespace

// Holds the values 0 to 3, as many as generalColorCount. A row or cell too many does not compile,
// but one left out is silently filled with zeros.
const std::array<std::array<int, VarList::kTutorialBoardSide>, VarList::kTutorialBoardSide> VarList::tutorialBlockType{{
    {0, 3, 1, 2, 0, 0, 0, 2, 3, 3, 0},
    {1, 2, 3, 3, 2, 3, 2, 2, 0, 3, 2},
    {2, 3, 3, 0, 3, 1, 2, 2, 3, 2, 0},
    {1, 0, 0, 2, 3, 0, 3, 0, 0, 2, 2},
    {2, 0, 1, 3, 3, 1, 1, 0, 0, 2, 3},
    {2, 2, 3, 3, 0, 1, 0, 0, 2, 3, 3},
    {0, 2, 1, 0, 0, 2, 3, 1, 1, 3, 3},
    {3, 2, 1, 0, 1, 2, 2, 3, 1, 0, 3},
    {3, 2, 2, 3, 2, 2, 1, 1, 0, 0, 3},
    {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 3},
    {2, 0, 1, 0, 2, 2, 2, 2, 3, 1, 0},
}};

// Replaces the earlier function; passing null goes back to the limit without VIP.
void VarList::InstallVipFlag(VipFlag flag) { vipFlag = flag; }

int VarList::maxHeartCount() { return maxHeartCountOf(vipFlag && vipFlag()); }

std::string VarList::GetCountryInfoUrl() { return TowerWebSettings::Current().locationUrl; }
std::string VarList::GetTimeUrl() { return TowerWebSettings::Current().timeUrl; }
std::string VarList::OpenWeatherMapUrl() { return TowerWebSettings::Current().weatherUrl; }
std::string VarList::OpenWeatherMapApiKey() { return TowerWebSettings::Current().weatherKey; }

// Adds its own '?', so the configured address must not carry a query already. The result contains
// the key; pass it through TowerWebSettings::Redacted before logging it.
std::string VarList::GetWeatherMapUrlCityCoordinateParameter(double latitude, double longitude) {
  return OpenWeatherMapUrl() + "?lat=" + Decimal(latitude) + "&lon=" + Decimal(longitude) +
         "&appid=" + OpenWeatherMapApiKey();
}

std::string VarList::GetWeatherMapUrlCityNameParameter(std::string_view cityName) {
  // Escaping keeps a name from breaking the query: the '&' in "A&B" becomes "%26" instead of
  // starting a new parameter.
  return OpenWeatherMapUrl() + "?q=" + UrlEncoded(cityName) + "&appid=" + OpenWeatherMapApiKey();
}

std::string VarList::GetUid() {
  // Auth is asked only once a Cloud exists; with no Cloud or no signed-in user the id is an empty
  // string.
  if (!platform::cloud::Cloud::Current()) return {};
  const auto& user = platform::cloud::Auth::GetInstance().CurrentUser();
  return user ? user->userId : std::string();
}

std::string VarList::BackendDBUidPath() { return std::string(BackendDBUserPath) + GetUid(); }
std::string VarList::BackendDBInventoryPath() { return Uid("/inventory/"); }
std::string VarList::BackendDBAddInGameItemsPath() { return Uid("/addInGameItems/"); }
std::string VarList::BackendDBAchievementPath() { return Uid("/achievement/"); }
std::string VarList::BackendDBDailyAchievementPath() { return Uid("/dailyAchievement/"); }
std::string VarList::BackendDBDailyAchievementListPath() { return BackendDBDailyAchievementPath() + "/list/"; }
std::string VarList::BackendDBDailyAchievementIsRefeshPath() { return BackendDBDailyAchievementPath() + "/isRefresh/"; }
std::string VarList::BackendDBDailyAchievementUpdateTimePath() {
  return BackendDBDailyAchievementPath() + "/updateTime/";
}
std::string VarList::BackendDBTowerPath() { return Uid("/building/"); }
std::string VarList::BackendDBestScorePath() { return Uid("/bestScore/"); }
std::string VarList::BackendDBLastLoginPath() { return Uid("/lastLogin/"); }
std::string VarList::BackendDBIsActiveVip() { return Uid("/isActiveVip/"); }
std::string VarList::BackendDBHaveCoinPath() { return Uid("/coin/"); }
std::string VarList::BackendDBHaveGemPath() { return Uid("/gem/"); }
std::string VarList::BackendDBHaveHeartPath() { return Uid("/heart/"); }
std::string VarList::BackendDBHaveKeyPath() { return Uid("/key/"); }
std::string VarList::BackendDBNamePath() { return Uid("/name/"); }
std::string VarList::BackendDBIsCompletedTutorialPath() { return Uid("/isCompletedTutorial/"); }
std::string VarList::BackendDBIsCompletedFirstMissionPath() { return Uid("/isCompletedFirstMission/"); }
std::string VarList::BackendDBCreateHeartCompleteTimePath() { return Uid("/createHeartCompleteTime/"); }
std::string VarList::BackendDBCreatingHeartNowPath() { return Uid("/creatingHeartNow/"); }
std::string VarList::BackendDBFreeHeartLastUpdatePath() { return Uid("/freeHeartLastUpdate/"); }
std::string VarList::BackendDBFreeHeartRemainCountPath() { return Uid("/freeHeartRemainCount/"); }
std::string VarList::BackendDBAlreadyCreatedGridPath() { return Uid("/alreadyCreatedGrid/"); }
std::string VarList::BackendDBDailyListUpdateTimePath() { return Uid("/dailyListLastUpdateTime/"); }
std::string VarList::BackendDBGainedCountryRewardTimePath() { return Uid("/gainedCountryRewardTime/"); }
std::string VarList::BackendDBDailyAchievementRefreshTimePath() { return Uid("/dailyAchievementRefreshTime/"); }
std::string VarList::BackendDBGainedRewardScorePath() { return Uid("/gainedRewardScore/"); }
std::string VarList::BackendDBDailySalePath() { return Uid("/dailySale/"); }
std::string VarList::BackendDBDailySaleListPath() { return BackendDBDailySalePath() + "/list/"; }
std::string VarList::BackendDBDailySaleIsRefeshPath() { return BackendDBDailySalePath() + "/isRefresh/"; }
std::string VarList::BackendDBDailySaleUpdateTimePath() { return BackendDBDailySalePath() + "/updateTime/"; }
std::string VarList::BackendDBDailyProductPath() { return Uid("/dailyProduct/"); }
std::string VarList::BackendDBDailyProductTypePath() { return BackendDBDailyProductPath() + "/type/"; }
std::string VarList::BackendDBDailyProductUpdateTimePath() { return BackendDBDailyProductPath() + "/updateTime/"; }
std::string VarList::BackendDBDailyProductLastBuyPath() { return BackendDBDailyProductPath() + "/lastBuy/"; }
// Lies beside the player document, not under it. Its "ranking" must stay the same as
// BackendDBLoadRankingPath, which is a separate literal.
std::string VarList::BackendDBRakingPath() { return "ranking/" + GetUid(); }

}  // namespace brisora
