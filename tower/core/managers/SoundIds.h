#pragma once
// The tower game's music and effect ids.

namespace brisora {

enum class BGM { Lobby = 0, InGame = 1 };

enum class SFX {
  BlockPop = 0, ButtonClick = 1, Clear = 2, GoodPop = 3, ScoreUp = 4, Purchase = 5, GetCoin = 6, Reward = 7,
  GameStartButtonClick = 8, StartButtonDisappear = 9, ItemMove = 10, ItemRemove = 11, ItemRotate = 12,
  ItemSet = 13, Failed = 14, Perfect = 15, Firework = 16, GachaReady = 17, LoginIntro = 18, Capture = 19,
};

}  // namespace brisora
