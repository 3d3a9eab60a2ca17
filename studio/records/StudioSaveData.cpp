/*
 * Converts the whole picture to JSON text and back; parse errors are passed on before any field is
 * read into a record.
 */
#include "studio/records/StudioSaveData.h"

namespace brisora {

std::string StudioSaveData::ToJson() const { return platform::data::JsonWrite(*this); }

platform::data::Result<StudioSaveData> StudioSaveData::FromJson(std::string_view text) {
  auto parsed = platform::data::JsonParseObject(text);
  if (!parsed.ok()) return platform::data::Error{parsed.error()};
  return platform::data::FromJson<StudioSaveData>(parsed.value());
}

}  // namespace brisora
