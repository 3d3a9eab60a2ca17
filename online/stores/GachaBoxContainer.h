#pragma once
// The gacha rows of the current App, all boxes in catalogue order, handed over when the catalogue
// is parsed. A box is its product code; its rows are the parts it can give.

#include <utility>
#include <vector>

#include "records/online/GachaBoxData.h"

namespace brisora {

class GachaBoxContainer {
 public:
  static void Init(std::vector<GachaBoxData> rows);
  static const std::vector<GachaBoxData>& GachaBoxDatas();

  // Each distinct code of the box once, in first-seen order, with the share a uniform draw over
  // those codes gives it (what the distinct-code draw does).
  static std::vector<std::pair<int, float>> GetGachaItemInfo(int gachaIndex);
  // The codes of every row of the box, in row order, repeats kept.
  static std::vector<int> GetGachaItemCode(int gachaIndex);
  static std::vector<GachaBoxData> GetGachaBoxData(int gachaIndex);
};

}  // namespace brisora
