/*
 * Saves and restores a single-board game as JSON text, leaving the maps to SnapshotLists. A new
 * member has to be added to both ToText and FromText to survive a round trip.
 */
#include "tower/core/records/OnGoingOnceGame.h"

#include "tower/core/records/TowerJson.h"

namespace brisora {

using Json = platform::data::OrderedJson;

std::string OnGoingOnceGame::ToText() const {
  return platform::data::JsonDump(Json{{"nowStage", nowStage},
                                       {"nowScore", nowScore},
                                       {"blockList", SnapshotLists::Blocks(blockList)},
                                       {"itemCountList", SnapshotLists::Items(itemCountList)},
                                       {"popBlockCount", popBlockCount},
                                       {"popColorBlockCount", SnapshotLists::Colors(popColorBlockCount)},
                                       {"gainedCoin", gainedCoin},
                                       {"gainedKey", gainedKey}});
}

std::optional<OnGoingOnceGame> OnGoingOnceGame::FromText(std::string_view text) {
  const Json doc = TowerJson::Parse(text);
  // Only an object counts as a saved game; otherwise the result is empty rather than a game full
  // of zeros.
  if (!doc.is_object()) return std::nullopt;
  OnGoingOnceGame g;
  g.nowStage = TowerJson::Int(doc, "nowStage");
  g.nowScore = TowerJson::Int(doc, "nowScore");
  g.gainedCoin = TowerJson::Int(doc, "gainedCoin");
  g.gainedKey = TowerJson::Int(doc, "gainedKey");
  // popBlockCount is read in here along with the maps, since both kinds of saved game share these
  // four members.
  SnapshotLists::ReadBoard(doc, g.blockList, g.itemCountList, g.popColorBlockCount, g.popBlockCount);
  return g;
}

}  // namespace brisora
