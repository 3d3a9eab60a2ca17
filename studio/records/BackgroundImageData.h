#pragma once
// The picture's background: a catalogue index (0: a gallery picture) and the gallery path.

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct BackgroundImageData {
  int index = 1;
  std::string path;
};
BRISORA_RECORD(BackgroundImageData, index, path)

}  // namespace brisora
