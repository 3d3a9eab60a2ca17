#pragma once
// "AchievementList": today's daily achievements and the general ones as rows (progress, reward,
// claim), above them the best-score track. Claims go through the record's Claim operations (the
// step or target and the payment in one write, once); a paid claim flies 6 icons to the counter.
// Rows beyond the third are covered for a player without VIP; the cover opens "Store" (Vip).

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/types/AchievementTypes.h"

namespace brisora {

class UI_PopUp_AchievementList : public UI_PopUp {
 public:
  static constexpr const char* kId = "AchievementList";

  struct Row {
    AchievementKind kind;
    platform::Weak<platform::GameObject> go;
  };
  struct SegmentView {
    int targetScore = 0;
    platform::Weak<platform::GameObject> go;
  };

  std::vector<Row> rows;
  std::vector<SegmentView> segments;
  platform::Weak<platform::GameObject> rowContent, trackContent;
  platform::Weak<platform::ui::Label> remainTimeText;

  static UI_PopUp_AchievementList* Build(platform::GameObject* canvas);

  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void InitAchievementList();
  void InitBestScoreAchievementList();
  void Redraw();
  void ClickReward(AchievementKind kind);
  void ClickBestScoreReward(int targetScore);

 private:
  void DrawRow(const Row& row, size_t index);
  void DrawSegment(const SegmentView& segment);
  platform::GameObject* MakeRow(AchievementKind kind, size_t index);
  platform::GameObject* MakeSegment(int targetScore, size_t index);

  platform::Subscription dayChange_;
  bool built_ = false;
};

}  // namespace brisora
