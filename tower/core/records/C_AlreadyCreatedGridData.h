#pragma once
// The tower cells on which a room was ever created, without repeats. Stored as
// {"ag<x><y>": {"gridX", "gridY"}}.

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"

namespace brisora {

struct TowerRecordContext;

class C_AlreadyCreatedGridData {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;

  std::vector<platform::Vector2> alreadyCreatedGrids;
  TowerRecordContext* context = nullptr;

  bool Has(platform::Vector2 grid) const;
  void AddAlreadyCreatedGridData(platform::Vector2 grid);
  void SetAlreadyCreatedGridData(const Json& parsingData);
  Json ToJson() const;
  void UpdateAlreadyCreatedGridData(platform::Vector2 grid, Callback callback = {}, bool isSave = true);

 private:
  static std::string Key(platform::Vector2 grid);
  static Json Entry(platform::Vector2 grid);
};

}  // namespace brisora
