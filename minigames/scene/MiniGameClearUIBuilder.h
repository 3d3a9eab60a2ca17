#pragma once
// The result screen both mini-games end in, built hidden on its own canvas above the game: the
// score title, the score, the best score with its marker, the coins and crystals won, the offer to
// multiply the coins ("rewardAdsButton"), and the buttons shown at the end: "toListButton" back to
// the list and "replayButton" (the tickets as "(4/5)", "replayAdsButton" beside it without one).

#include "app/widgets/SceneKit.h"
#include "minigames/kit/MiniGameType.h"

namespace brisora {

class ArrangeBoxLogControl;
class MiniGameClearUI;

class MiniGameClearUIBuilder {
 public:
  // `miniGameName` is the result's game name ("cat_match3", "Plumrise").
  static MiniGameClearUI* Build(const SceneKit::MoveScene& moveScene, MiniGameType type, const char* miniGameName,
                                ArrangeBoxLogControl* log);
};

}  // namespace brisora
