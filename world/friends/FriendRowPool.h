#pragma once
// The row pool of the friend screen's lists: the first hidden row of the pool, else a copy of the
// template under `content`, named "<name><n>", hooked once (InitRow) and kept in the pool.

#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

template <class Row>
Row* TakePooledRow(std::vector<platform::Weak<Row>>& pool, Row* templ, platform::GameObject* content,
                   const std::string& name) {
  for (const auto& row : pool)
    if (Row* r = row.get(); r && !r->gameObject()->activeSelf()) return r;
  if (!templ || !content) return nullptr;
  platform::GameObject* copy = platform::Instantiate(*templ->gameObject(), content);
  copy->set_name(name + std::to_string(pool.size()));
  auto* row = copy->template GetComponent<Row>();
  row->InitRow();
  pool.emplace_back(row);
  return row;
}

}  // namespace brisora
