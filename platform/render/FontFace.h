#pragma once
// One face of a font file: the file name and the face index inside a collection (.ttc).

#include <string>

namespace platform::render {

struct FontFace {
  std::string file;
  int index = 0;
  bool operator==(const FontFace&) const = default;
};

}  // namespace platform::render
