/*
 * Keeps the gacha rows in a service of the current App, so the static functions share one list per
 * App, and answers questions about a box by scanning that whole list. Before Init the list is
 * empty, and an unknown box code gives an empty result, not an error.
 */
#include "online/stores/GachaBoxContainer.h"

#include <algorithm>

#include "platform/core/App.h"

namespace brisora {

namespace {
struct Rows : platform::Service {
  std::vector<GachaBoxData> rows;
};
Rows& State() { return platform::App::Current().services().GetOrCreate<Rows>(); }
}  // namespace

void GachaBoxContainer::Init(std::vector<GachaBoxData> rows) { State().rows = std::move(rows); }

const std::vector<GachaBoxData>& GachaBoxContainer::GachaBoxDatas() { return State().rows; }

std::vector<std::pair<int, float>> GachaBoxContainer::GetGachaItemInfo(int gachaIndex) {
  std::vector<std::pair<int, float>> info;
  for (const GachaBoxData& row : State().rows) {
    if (row.indexGachaBox != gachaIndex) continue;
    const bool seen = std::any_of(info.begin(), info.end(), [&](const auto& e) { return e.first == row.item; });
    if (!seen) info.emplace_back(row.item, 0.f);
  }
  // The share waits until the distinct codes are all collected. Rows with items 5, 5, 7 and 9 give
  // three entries of about 33.3 each, so a repeated row does not raise its code's share.
  for (auto& e : info) e.second = 100.f / static_cast<float>(info.size());
  return info;
}

std::vector<int> GachaBoxContainer::GetGachaItemCode(int gachaIndex) {
  std::vector<int> codes;
  for (const GachaBoxData& row : State().rows)
    if (row.indexGachaBox == gachaIndex) codes.push_back(row.item);
  return codes;
}

std::vector<GachaBoxData> GachaBoxContainer::GetGachaBoxData(int gachaIndex) {
  std::vector<GachaBoxData> list;
  for (const GachaBoxData& row : State().rows)
    if (row.indexGachaBox == gachaIndex) list.push_back(row);
  return list;
}

}  // namespace brisora
