#pragma once
// The answer of the costume check: whether the own costume is worn at the moment asked about, and
// the seconds it has left then (0 when none).

namespace brisora {

struct ResultPreset {
  bool result = false;
  float remainTime = 0;
};

}  // namespace brisora
