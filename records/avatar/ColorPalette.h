#pragma once
// A palette loaded on first use (per App) from a JSON text resource in the list wrapper; a row's
// place in the list is its index. A missing or unreadable resource gives an empty palette.

#include <string>
#include <vector>

#include "records/avatar/ColorJsonData.h"

namespace brisora {

class ColorPalette {
 public:
  explicit ColorPalette(std::string resource) : resource_(std::move(resource)) {}
  const std::vector<ColorJsonData>& Rows();
  bool isInit() const { return isInit_; }

 private:
  std::string resource_;
  std::vector<ColorJsonData> rows_;
  bool isInit_ = false;
};

}  // namespace brisora
