/*
 * Gathers the tower game's tuning values as compile-time constants next to functions that build
 * paths and addresses at run time. The constants can be used in constant expressions, while the
 * functions depend on the current App, the signed-in player or the installed VIP flag and can
 * answer differently from one call to the next. Callers should therefore ask again rather than
 * keep a path across a change of player. InstallVipFlag has to run before maxHeartCount() can
 * report the VIP limit.
 */
#pragma once
// The tower game's constants, prices and reward tables, the paths of the player document and the
// addresses of its web services. Constants are compile-time; paths are built on each read under
// the signed-in player's own id (empty before a sign-in). The player document lives on the
// player's user instance under "towers/" (users/<uid> there is the app's own record).
// The web addresses and the weather key come from TowerWebSettings, never from this file.

#include <array>
#include <string>
#include <string_view>

namespace brisora {

// All members are static, so no object is needed; the only state that changes is the VIP function
// pointer held in VarList.cpp.
class VarList {
 public:
  struct Cell {
    int x, y;
  };
  // With cells numbered 0 to 10 on a board of side 11, 5 is the middle one in both directions.
  static constexpr Cell _tutorialTouchBlock1{5, 5};
  static constexpr Cell _tutorialTouchBlock2{5, 5};
  static constexpr int kTutorialBoardSide = 11;
  // Defined in VarList.cpp, so unlike the constexpr values its cells cannot be used in constant
  // expressions.
  static const std::array<std::array<int, kTutorialBoardSide>, kTutorialBoardSide> tutorialBlockType;

  static constexpr float bgmVolume = 0.7f;
  static constexpr int gameResultAdsCoinRewardMultiply = 3;
  static constexpr int gameResultAdsKeyRewardPlus = 1;
  static constexpr float timeoutSeconds = 20;
  static constexpr int dailyProductPackage1ItemId = 209;
  static constexpr int dailyProductPackage2ItemId = 310;
  static constexpr int dailyProductPackage3ItemId = 409;
  static constexpr int dailyProductPackage4ItemId = 510;
  static constexpr int dailyProductPackage5ItemId = 610;
  static constexpr int dailyProductPackage6ItemId = 710;
  // These two equal kTutorialBoardSide today but are not derived from it; changing one leaves the
  // others as they are.
  static constexpr int questBlockCountInAspect = 11;
  static constexpr int generalBlockCountInAspect = 11;
  static constexpr int generalColorCount = 4;
  static constexpr int maxColorCount = 5;
  static constexpr int gridCount = 15;
  static constexpr int defaultMoveCount = 30;
  static constexpr int moveBonusNookery = 5;
  static constexpr int moveBonusFullFloor = 2;
  static constexpr int moveBonusBigFullFloor = 3;
  static constexpr int bigFullFloorUnit = 5;
  static constexpr int useKeyCount = 10;
  // 900 seconds are 15 minutes, so five such spans in a row take 75 minutes.
  static constexpr float createHeartSeconds = 900;
  static constexpr int freeHeartCountToday = 5;
  static constexpr int countBlockValue = 8;
  static constexpr int tutorialBuyItemId = 105;
  // The same id as dailyProductPackage1ItemId, held separately, so a change to one does not reach
  // the other.
  static constexpr int firstMissionRewardtemId = 209;
  static constexpr int dailySaleGemItemToGoldMultiplyValue = 60;
  static constexpr int dailySaleAmount = 6;
  static constexpr int dailySaleExistGemFurnitureProb = 5;
  static constexpr int dailySaleUseCoinInGemFurnitureProb = 50;
  static constexpr int mainGameRewardCoinClear = 500;
  static constexpr int mainGameRewardCoinPopGood = 100;
  static constexpr int mainGameRewardCoinPopCool = 200;
  static constexpr int mainGameRewardCoinPopAwesome = 400;
  static constexpr int mainGameRewardCoinPopPerfect = 500;
  // 200 for 5 hearts is 40 a heart; 5 is also the limit without VIP in maxHeartCountOf.
  static constexpr int buyHeartToGemAmount = 5;
  static constexpr int buyHeartToGemPrice = 200;
  static constexpr int buyHeartToAdsAmount = 1;
  // The three move counts from here on stay below defaultMoveCount and in falling order: 30, then
  // 20, 10 and 5.
  static constexpr int startAfternoonMoveCount = 20;
  static constexpr int startNighMoveCount = 10;
  static constexpr int warningMoveCount = 5;
  static constexpr int rankingMaxCount = 100;
  static constexpr int dailyAchievementCount = 4;
  static constexpr int countryScoreRewardScore = 200000;
  static constexpr int countryScoreSecondRewardStage = 20;
  static constexpr float countryRewardDefalutAmount = 1000;
  static constexpr int dailyAchievementPopColorBlockAmountAtOnce = 10;
  // Mind the units of this and the next value: 600 seconds are ten minutes, 1440 minutes are a
  // full day.
  static constexpr int rankingRefreshSeconds = 600;
  static constexpr int rankingChangeListRefreshMinutes = 1440;
  static constexpr std::array<int, 5> questRewardGemAmount{100, 50, 40, 30, 20};
  // As many entries as questRewardGemAmount, with the largest number opposite the smallest amount:
  // 1 against 100, 200 against 20. They add up to 286, so they are not percentages of one whole.
  static constexpr std::array<int, 5> questRewardGemProb{1, 10, 25, 50, 200};
  static constexpr int questRewardItemProb = 5;
  static constexpr int questDefaultCoinRewardAmount = 500;
  // Read by position with assetStoreCoinAmount, the larger tiers give more for the price: 50000 /
  // 1200 is about 42 coins per unit, 120000 / 2400 is 50 and 300000 / 4800 is 62.5. Keep both
  // arrays the same length and order.
  static constexpr std::array<int, 3> assetStoreCoinPrice{1200, 2400, 4800};
  static constexpr std::array<int, 3> assetStoreCoinAmount{50000, 120000, 300000};
  static constexpr std::array<int, 3> assetStoreGemAmount{1500, 3500, 7000};
  // Prices in this form are text with a currency sign, fit for display but not for arithmetic.
  // They are fixed here and do not follow a store's local price.
  static constexpr std::array<std::string_view, 3> assetStoreGemPrice{"$ 2.99", "$ 5.99", "$ 9.99"};
  static constexpr std::array<std::string_view, 7> packagePrice{"$ 3.99", "$ 2.99", "$ 4.99", "$ 5.99",
                                                                "$ 6.99", "$ 7.99", "$ 2.99"};
  static constexpr std::string_view vipPrice = "$ 9.99";

  // 7 with VIP on the data manager's record, else 5 (read on every call).
  static int maxHeartCount();
  // For callers that already hold the flag; maxHeartCount() reads the installed one and passes it
  // here.
  static constexpr int maxHeartCountOf(bool isActiveVip) { return isActiveVip ? 7 : 5; }

  // Web services (TowerWebSettings of the current App).
  static std::string GetCountryInfoUrl();
  // Can be empty when the file, the environment and the cloud all give no time address.
  static std::string GetTimeUrl();
  static std::string OpenWeatherMapUrl();
  static std::string OpenWeatherMapApiKey();
  // Latitude comes first; both are plain doubles, so swapped arguments compile without a warning,
  // and the range is not checked.
  static std::string GetWeatherMapUrlCityCoordinateParameter(double latitude, double longitude);
  static std::string GetWeatherMapUrlCityNameParameter(std::string_view cityName);

  // The signed-in player's id.
  static std::string GetUid();

  // Ends in a slash because BackendDBUidPath() appends the id directly.
  static constexpr std::string_view BackendDBUserPath = "towers/";
  static std::string BackendDBUidPath();
  static std::string BackendDBInventoryPath();
  static std::string BackendDBAddInGameItemsPath();
  static std::string BackendDBAchievementPath();
  // The list, refresh and update-time paths below are built from this one, so renaming its segment
  // moves all of them.
  static std::string BackendDBDailyAchievementPath();
  static std::string BackendDBDailyAchievementListPath();
  static std::string BackendDBDailyAchievementIsRefeshPath();
  static std::string BackendDBDailyAchievementUpdateTimePath();
  static std::string BackendDBTowerPath();
  static std::string BackendDBestScorePath();
  static std::string BackendDBLastLoginPath();
  static std::string BackendDBIsActiveVip();
  static std::string BackendDBHaveCoinPath();
  static std::string BackendDBHaveGemPath();
  static std::string BackendDBHaveHeartPath();
  static std::string BackendDBHaveKeyPath();
  static std::string BackendDBNamePath();
  static std::string BackendDBIsCompletedTutorialPath();
  static std::string BackendDBIsCompletedFirstMissionPath();
  static std::string BackendDBCreateHeartCompleteTimePath();
  static std::string BackendDBCreatingHeartNowPath();
  static std::string BackendDBFreeHeartLastUpdatePath();
  static std::string BackendDBFreeHeartRemainCountPath();
  static std::string BackendDBAlreadyCreatedGridPath();
  static std::string BackendDBDailyListUpdateTimePath();
  static std::string BackendDBGainedCountryRewardTimePath();
  static std::string BackendDBDailyAchievementRefreshTimePath();
  static std::string BackendDBGainedRewardScorePath();
  static std::string BackendDBDailySalePath();
  static std::string BackendDBDailySaleListPath();
  static std::string BackendDBDailySaleIsRefeshPath();
  static std::string BackendDBDailySaleUpdateTimePath();
  static std::string BackendDBDailyProductPath();
  static std::string BackendDBDailyProductTypePath();
  static std::string BackendDBDailyProductUpdateTimePath();
  static std::string BackendDBDailyProductLastBuyPath();
  static std::string BackendDBRakingPath();
  // These three carry no player id and no trailing slash, unlike the paths of the player document.
  static constexpr std::string_view BackendDBLoadRankingPath = "ranking";
  static constexpr std::string_view BackendDBLoadCountryRankingPath = "countryRanking";
  static constexpr std::string_view BackendDBLoadCountryScorePath = "countryScore";

  // Where the VIP flag is read from (installed by the data manager's record; false without one).
  using VipFlag = bool (*)();
  // Takes a plain function pointer, so a lambda with captures does not fit; the function must find
  // its record by itself.
  static void InstallVipFlag(VipFlag flag);
};

}  // namespace brisora
