/*
 * Turns a part type into a resource path, parses that JSON into rows and answers count and lookup
 * questions from them. The constructor does the only read, and a failed read stays an empty
 * optional, which is a different state from a catalogue that loaded with zero rows.
 */
#include "avatar/catalog/ItemPartDataLoader.h"

#include <algorithm>

#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

std::optional<std::vector<ItemPartData>> ReadRows(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const auto text = platform::data::Resources::Instance().LoadText(path);
  if (!text) return std::nullopt;
  auto rows = platform::data::JsonArrayData<ItemPartData>::Read(*text);
  if (!rows.ok()) {
    platform::Log::Error("part catalogue unreadable: " + path + ": " + rows.error());
    return std::nullopt;
  }
  return std::move(rows.value());
}

}  // namespace

ItemPartDataLoader::ItemPartDataLoader(CharacterPartType type)
    : datas(ReadRows(ResourcePath(type))), nowPartType(type) {}

std::string ItemPartDataLoader::ResourcePath(CharacterPartType type) {
  const std::string_view name = CharacterSpriteContainer::GetPartTypeName(type);
  if (name.empty()) return {};
  return "CodyData/" + std::string(name) + "_data";
}

int ItemPartDataLoader::GetItemCount() {
  if (!datas) return 0;
  // -1 means not computed yet, so the row scan in GetMaxItemCode runs for the first call only.
  if (itemCount != -1) return itemCount;
  itemCount = GetMaxItemCode() - CharacterSpriteContainer::GetPartCode(nowPartType);
  return itemCount;
}

int ItemPartDataLoader::GetMaxItemCode() const {
  const int base = CharacterSpriteContainer::GetPartCode(nowPartType);
  if (!datas) return base;
  // A loaded catalogue starts at base + 1, so it counts one item even with zero rows. With base
  // 100 and rows 101 and 104 the result is 104 and GetItemCount gives 4, gaps included.
  int largest = base + 1;
  for (const ItemPartData& row : *datas) largest = std::max(largest, row.itemCode);
  return largest;
}

// The pointers refer into datas, so they must not outlive this loader's rows.
std::vector<const ItemPartData*> ItemPartDataLoader::GetItemPartDatas(int itemCode) const {
  std::vector<const ItemPartData*> rows;
  if (!datas) return rows;
  for (const ItemPartData& row : *datas)
    if (row.itemCode == itemCode) rows.push_back(&row);
  return rows;
}

}  // namespace brisora
