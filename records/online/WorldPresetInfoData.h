#pragma once
// Timing of the world's costume-preset swap (worldGame/preset), seconds.

namespace brisora {

struct WorldPresetInfoData {
  int cTime = 0;
  int rTime = 0;
};

}  // namespace brisora
