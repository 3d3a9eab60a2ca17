#pragma once
// The quest mode's quest kinds and the weight a kind is drawn with.

namespace brisora {

enum class PlumQuestType {
  None = -1,
  PopRedOverXCount = 0,
  PopBlueOverXCount = 1,
  PopYellowOverXCount = 2,
  PopGreenOverXCount = 3,
  PopPurpleOverXCount = 4,
  ShouldBottomBlock = 5,
  PopCountBlock = 6,
  RemainBlockXCount = 7,
  LinkedBlockPopCount = 8,
  RemainBlockTypeCount = 9,
  PopOneHitBlocks = 10,
};

inline bool IsColorQuest(PlumQuestType t) {
  return static_cast<int>(t) >= 0 && static_cast<int>(t) <= static_cast<int>(PlumQuestType::PopPurpleOverXCount);
}

struct QuestProbability {
  PlumQuestType plumQuestType = PlumQuestType::None;
  int questProb = 0;
};

}  // namespace brisora
