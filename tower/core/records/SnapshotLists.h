#pragma once
// The list forms shared by the unfinished-game snapshots: maps travel as arrays of pairs, and
// reading keeps the first of a repeated cell or key.

#include <map>
#include <utility>

#include "platform/data/Json.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

using BoardCell = std::pair<int, int>;  // (x, y)
using BlockMap = std::map<BoardCell, BlockType>;
using ItemCounts = std::map<ItemType, int>;
using ColorCounts = std::map<BlockType, int>;

class SnapshotLists {
 public:
  using Json = platform::data::OrderedJson;
  static Json Blocks(const BlockMap& blocks);
  static Json Items(const ItemCounts& items);
  static Json Colors(const ColorCounts& colors);
  static BlockMap ReadBlocks(const Json& list);
  static ItemCounts ReadItems(const Json& list);
  static ColorCounts ReadColors(const Json& list);
  // The three lists and the pop count of a stored snapshot object.
  static void ReadBoard(const Json& doc, BlockMap& blocks, ItemCounts& items, ColorCounts& colors, int& popBlockCount);
};

}  // namespace brisora
