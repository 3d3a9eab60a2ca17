/*
 * Answers hair colour queries from a palette that lives as a service of the current app.
 */
#include "records/avatar/CharacterHairColorData.h"

#include "records/avatar/ColorPalette.h"
#include "platform/core/App.h"

namespace brisora {

namespace {
// Holding the palette in the app's services, not in a static, ties it to that app.
struct HairPalette : platform::Service {
  ColorPalette palette{CharacterHairColorData::kResource};
};
ColorPalette& Palette() { return platform::App::Current().services().GetOrCreate<HairPalette>().palette; }
}  // namespace

int CharacterHairColorData::Length() { return static_cast<int>(Palette().Rows().size()); }

platform::Color CharacterHairColorData::GetChracterHairColor(int index) {
  const auto& rows = Palette().Rows();
  // Also covers an empty palette, where no index is valid.
  if (index < 0 || index >= static_cast<int>(rows.size())) return platform::Color::White();
  return rows[index].Color();
}

}  // namespace brisora
