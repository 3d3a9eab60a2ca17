#pragma once
// A pool of rows made by a screen's row maker as they are needed and reused afterwards: HideAll
// hides every row, Take(i) gives row i (made when missing). The rows are the screen's children.

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

template <class Row>
class CandidateRows {
 public:
  std::function<Row*(int index)> makeRow;
  std::vector<platform::Weak<Row>> rows;

  void HideAll() {
    for (auto& r : rows)
      if (Row* row = r.get()) row->gameObject()->SetActive(false);
  }
  Row* Take(int i) {
    while (static_cast<int>(rows.size()) <= i && makeRow) rows.emplace_back(makeRow(static_cast<int>(rows.size())));
    return i < static_cast<int>(rows.size()) ? rows[i].get() : nullptr;
  }
};

}  // namespace brisora
