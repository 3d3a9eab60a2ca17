/*
 * Turns a stage game into JSON text and back. Counters are handled here by name, while the block,
 * item and colour maps go through SnapshotLists. The names in ToText and FromText must stay the
 * same, or a saved value would be lost on reading.
 */
#include "tower/core/records/OnGoingGame.h"

#include "tower/core/records/TowerJson.h"

namespace brisora {

using Json = platform::data::OrderedJson;

std::string OnGoingGame::ToText() const {
  return platform::data::JsonDump(Json{{"nowStage", nowStage},
                                       {"nowScore", nowScore},
                                       {"nowRemainMove", nowRemainMove},
                                       {"blockList", SnapshotLists::Blocks(blockList)},
                                       {"itemCountList", SnapshotLists::Items(itemCountList)},
                                       {"popBlockCount", popBlockCount},
                                       {"popColorBlockCount", SnapshotLists::Colors(popColorBlockCount)},
                                       {"popGoodCount", popGoodCount},
                                       {"popCoolCount", popCoolCount},
                                       {"popAwesomeCount", popAwesomeCount},
                                       {"clearStage", clearStage}});
}

std::optional<OnGoingGame> OnGoingGame::FromText(std::string_view text) {
  const Json doc = TowerJson::Parse(text);
  // Text that does not yield an object gives no game at all, which a caller can tell apart from a
  // game whose counters are 0.
  if (!doc.is_object()) return std::nullopt;
  OnGoingGame g;
  g.nowStage = TowerJson::Int(doc, "nowStage");
  g.nowScore = TowerJson::Int(doc, "nowScore");
  g.nowRemainMove = TowerJson::Int(doc, "nowRemainMove");
  g.popGoodCount = TowerJson::Int(doc, "popGoodCount");
  g.popCoolCount = TowerJson::Int(doc, "popCoolCount");
  g.popAwesomeCount = TowerJson::Int(doc, "popAwesomeCount");
  g.clearStage = TowerJson::Int(doc, "clearStage");
  // Fills the three maps and also popBlockCount, which is why that counter is missing from the
  // reads above.
  SnapshotLists::ReadBoard(doc, g.blockList, g.itemCountList, g.popColorBlockCount, g.popBlockCount);
  return g;
}

}  // namespace brisora
