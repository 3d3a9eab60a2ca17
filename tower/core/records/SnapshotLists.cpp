/*
 * Converts the maps of a saved game to JSON arrays and back, for both kinds of unfinished game.
 * Enum values are stored as integers, and entries are written in the maps' key order, so equal
 * maps give equal arrays. A list that is not an array is read as an empty map.
 */
#include "tower/core/records/SnapshotLists.h"

#include "tower/core/records/TowerJson.h"

namespace brisora {

namespace {

using Json = platform::data::OrderedJson;

// Reads an array of {keyName, valueName} pairs into `out`, the first of a repeated key winning.
template <class Key>
std::map<Key, int> ReadPairs(const Json& list, const char* keyName, const char* valueName) {
  std::map<Key, int> out;
  if (!list.is_array()) return out;
  // try_emplace leaves an existing key alone: the pairs (2, 5) and (2, 9) give 2 -> 5.
  for (const Json& e : list) out.try_emplace(static_cast<Key>(TowerJson::Int(e, keyName)), TowerJson::Int(e, valueName));
  return out;
}

template <class Key>
Json WritePairs(const std::map<Key, int>& map, const char* keyName, const char* valueName) {
  Json list = Json::array();
  for (const auto& [k, v] : map) list.push_back(Json{{keyName, static_cast<int>(k)}, {valueName, v}});
  return list;
}

}  // namespace

Json SnapshotLists::Blocks(const BlockMap& blocks) {
  Json list = Json::array();
  // Each cell becomes a flat object, because a pair of coordinates cannot serve as a JSON key.
  for (const auto& [cell, type] : blocks)
    list.push_back(Json{{"gridX", cell.first}, {"gridY", cell.second}, {"blockType", static_cast<int>(type)}});
  return list;
}

Json SnapshotLists::Items(const ItemCounts& items) { return WritePairs(items, "itemType", "itemCount"); }
Json SnapshotLists::Colors(const ColorCounts& colors) { return WritePairs(colors, "blockType", "popCount"); }

BlockMap SnapshotLists::ReadBlocks(const Json& list) {
  BlockMap out;
  if (!list.is_array()) return out;
  for (const Json& e : list)
    out.try_emplace(BoardCell{TowerJson::Int(e, "gridX"), TowerJson::Int(e, "gridY")},
                    static_cast<BlockType>(TowerJson::Int(e, "blockType")));
  return out;
}

ItemCounts SnapshotLists::ReadItems(const Json& list) { return ReadPairs<ItemType>(list, "itemType", "itemCount"); }
ColorCounts SnapshotLists::ReadColors(const Json& list) { return ReadPairs<BlockType>(list, "blockType", "popCount"); }

void SnapshotLists::ReadBoard(const Json& doc, BlockMap& blocks, ItemCounts& items, ColorCounts& colors,
                              int& popBlockCount) {
  // Each output is overwritten, not merged, so earlier contents of the arguments do not survive.
  blocks = ReadBlocks(TowerJson::Member(doc, "blockList"));
  items = ReadItems(TowerJson::Member(doc, "itemCountList"));
  colors = ReadColors(TowerJson::Member(doc, "popColorBlockCount"));
  popBlockCount = TowerJson::Int(doc, "popBlockCount");
}

}  // namespace brisora
