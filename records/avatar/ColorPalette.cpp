/*
 * Loads the palette text on the first Rows() call and returns the same stored list on every later
 * one.
 */
#include "records/avatar/ColorPalette.h"

#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

const std::vector<ColorJsonData>& ColorPalette::Rows() {
  if (isInit_) return rows_;
  // Set before loading, so a missing or unreadable resource is not tried again and its warning is
  // logged once per palette.
  isInit_ = true;
  const auto text = platform::data::Resources::Instance().LoadText(resource_);
  if (!text) {
    platform::Log::Warning("palette resource missing: " + resource_);
    return rows_;
  }
  auto rows = platform::data::JsonArrayData<ColorJsonData>::Read(*text);
  if (rows.ok()) rows_ = std::move(rows.value());
  else platform::Log::Warning("palette resource unreadable: " + resource_);
  return rows_;
}

}  // namespace brisora
