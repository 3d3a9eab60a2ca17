/*
 * Looks up skin colours by row position in a palette that is kept as a service of the current App.
 */
#include "records/avatar/CharacterSkinData.h"

#include "records/avatar/ColorPalette.h"
#include "platform/core/App.h"

namespace brisora {

namespace {
struct SkinPalette : platform::Service {
  ColorPalette palette{CharacterSkinData::kResource};
};
ColorPalette& Palette() { return platform::App::Current().services().GetOrCreate<SkinPalette>().palette; }
}  // namespace

int CharacterSkinData::Length() { return static_cast<int>(Palette().Rows().size()); }

platform::Color CharacterSkinData::GetChracterSkinColor(int index) {
  const auto& rows = Palette().Rows();
  // A palette that failed to load has no rows, so every index, 0 included, gives white.
  if (index < 0 || index >= static_cast<int>(rows.size())) return platform::Color::White();
  return rows[index].Color();
}

}  // namespace brisora
