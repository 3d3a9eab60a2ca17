#pragma once
// "Ranking": the personal ranking of every player by best score, the ranking of the player's own
// country, and the country-score ranking with its once-a-day coin reward, one tab each. Each list
// is read from the backend when it is loaded (at most once per rankingRefreshSeconds) and its rows
// are made at most kRowsPerFrame a frame; a newer parse of a list replaces a running one, so two
// parses close together list the rows once. The reward button stays off until an amount above 0
// is known and the reward is not taken today.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "platform/data/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/rankings/RankingParse.h"
#include "tower/core/rankings/RankingSource.h"

namespace brisora {

class UI_PopUp_Ranking : public UI_PopUp {
 public:
  static constexpr const char* kId = "Ranking";
  static constexpr int kRowsPerFrame = 11;
  enum class List { Personal = 0, Country = 1, CountryScore = 2 };

  struct ListView {
    platform::Weak<platform::GameObject> panel, content, loading;
    std::vector<platform::Weak<platform::GameObject>> rows;  // made rows, reused by later parses
    size_t shown = 0;
    int generation = 0;
    std::optional<platform::data::DateTime> lastLoad;
  };

  std::unique_ptr<RankingSource> source;  // the backend's when none is set before opening
  std::array<ListView, 3> lists;
  platform::Weak<platform::ui::Label> myRankingText, countryMyRankingText, countryName;
  platform::Weak<platform::ui::Label> countryScoreMyCountryText, countryScoreMyRewardAmountText, remainTimeText;
  platform::Weak<platform::ui::Button> countryScoreRewardButton;
  platform::Weak<platform::GameObject> giftImageTrans, giftBackground;  // the reward's gift, its turning back
  std::array<platform::Weak<platform::ui::Button>, 3> tabs;
  std::string myCountryScore = "0";
  int myCountryRanking = 0;
  int myCountryRewardAmount = 0;
  List shownList = List::Personal;
  // Shows another player's tower (set by the tower lobby); a player row's tap opens it.
  std::function<void(const std::string& uid, const std::string& userName)> showOtherTower;

  static UI_PopUp_Ranking* Build(platform::GameObject* canvas);

  void Update() override;
  static constexpr float kGiftWobbleSeconds = 2;
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
  void OnEnable() override;
  void OnDisable() override;

  void LoadRanking();
  void LoadCountryRanking();
  void LoadCountryScoreRanking();
  void ParseRanking(const std::optional<platform::data::OrderedJson>& node);
  void ParseCountryRanking(const std::optional<platform::data::OrderedJson>& node);
  void ParseCountryScoreRanking(const std::optional<platform::data::OrderedJson>& node);
  void ClickCountryScoreReward();
  void InitCountryScoreTapPanel();
  void ShowList(List list);
  // The player's row in both player lists, written to the backend.
  void SubmitMyRow();
  // A player row's tap: the loading panel, then that player's tower (nothing without the seam).
  void ClickShowOtersTower(const std::string& uid, const std::string& userName);

  size_t RowsShown(List list) const { return lists[static_cast<int>(list)].shown; }
  platform::GameObject* Row(List list, size_t index) const;

 private:
  bool PassesGate(List list);
  void ClearList(List list);
  void Read(List list, const std::string& path);
  RankingSource* Source();
  platform::GameObject* TakeRow(List list, size_t index);
  void FillPlayerRow(platform::GameObject* row, const RankingData& data, bool isPersonal, bool isWhite, bool up, bool down);
  void FillCountryRow(platform::GameObject* row, const CountryScoreRow& data, int place, bool isMine);
  platform::Routine PlayerRows(std::vector<RankingData> rows, bool isPersonal, int generation);
  platform::Routine CountryRows(std::vector<CountryScoreRow> rows, int generation);
  void HideLoading();
  void WriteRemainTime();
  platform::Routine GiftWobble();

  platform::Subscription dayChange_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace brisora
