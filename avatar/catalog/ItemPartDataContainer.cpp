/*
 * Keeps one catalogue loader per part type in a service of the current App and fills the whole set
 * on first access. Callers reach the loaders through Loaded, while IsInit looks at the same state
 * without starting the load. The first load also hooks GetHandSuffix into CharacterData, but
 * leaves a function that is already registered there alone.
 */
#include "avatar/catalog/ItemPartDataContainer.h"

#include "records/avatar/CharacterData.h"
#include "platform/core/App.h"

namespace brisora {

namespace {

struct Catalogues : platform::Service {
  std::vector<ItemPartDataLoader> partLoaders;
  bool isInit = false;
};

Catalogues& State() { return platform::App::Current().services().GetOrCreate<Catalogues>(); }

Catalogues& Loaded() {
  Catalogues& c = State();
  if (!c.isInit) {
    c.partLoaders.reserve(ItemPartDataContainer::kPartTypeCount);
    // The loader of type value t lands at index t, which is what lets GetLoader and
    // GetAccItemCount index the vector by the cast type.
    for (int t = 0; t < ItemPartDataContainer::kPartTypeCount; ++t)
      c.partLoaders.emplace_back(static_cast<CharacterPartType>(t));
    c.isInit = true;
    if (!CharacterData::handSuffixOf) ItemPartDataContainer::RegisterHandSuffix();
  }
  return c;
}

}  // namespace

void ItemPartDataContainer::Init() { Loaded(); }

bool ItemPartDataContainer::IsInit() { return State().isInit; }

std::vector<ItemPartDataLoader>& ItemPartDataContainer::PartLoaders() { return Loaded().partLoaders; }

ItemPartDataLoader* ItemPartDataContainer::GetLoader(CharacterPartType type) {
  const int t = static_cast<int>(type);
  // Tested before Loaded is called, so a bad value neither indexes the vector nor starts the load.
  if (t < 0 || t >= kPartTypeCount) return nullptr;
  return &Loaded().partLoaders[t];
}

int ItemPartDataContainer::GetAccItemCount() {
  int sum = 0;
  for (int t = static_cast<int>(ACC_START_TYPE); t < kPartTypeCount; ++t)
    sum += Loaded().partLoaders[t].GetItemCount();
  return sum;
}

std::optional<std::string> ItemPartDataContainer::GetHandSuffix(int itemCode) {
  const auto rows = GetLoader(CharacterPartType::ACCESSORY_HAND)->GetItemPartDatas(itemCode);
  if (rows.empty()) return std::nullopt;
  return rows.front()->suffix;
}

void ItemPartDataContainer::RegisterHandSuffix() { CharacterData::handSuffixOf = &ItemPartDataContainer::GetHandSuffix; }

}  // namespace brisora
