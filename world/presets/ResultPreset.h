#pragma once
// The answer of the costume check: a costume is worn now, and the seconds it has left (0 when none).

namespace brisora {

struct ResultPreset {
  bool result = false;
  float remainTime = 0;
};

}  // namespace brisora
