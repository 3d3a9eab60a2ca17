/*
 * Collects grid cells in a list that refuses repeats and converts it to and from its stored form.
 * Loading and updating both add through the same check, and an update then writes only the entry
 * of its own cell.
 */
#include "tower/core/records/C_AlreadyCreatedGridData.h"

#include <algorithm>
#include <string>

#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerJson.h"
#include "tower/core/records/TowerRecordContext.h"

namespace brisora {

// Compares floats exactly, which works for cells loaded here because they come from whole numbers.
bool C_AlreadyCreatedGridData::Has(platform::Vector2 grid) const {
  return std::any_of(alreadyCreatedGrids.begin(), alreadyCreatedGrids.end(),
                     [&](const platform::Vector2& g) { return g.x == grid.x && g.y == grid.y; });
}

void C_AlreadyCreatedGridData::AddAlreadyCreatedGridData(platform::Vector2 grid) {
  if (!Has(grid)) alreadyCreatedGrids.push_back(grid);
}

// Adds to the cells already held without clearing them; input that is not an object changes
// nothing.
void C_AlreadyCreatedGridData::SetAlreadyCreatedGridData(const Json& parsingData) {
  if (!parsingData.is_object()) return;
  // The cell comes from gridX and gridY in the entry, and the key is not read.
  for (const auto& [key, entry] : parsingData.items())
    AddAlreadyCreatedGridData({static_cast<float>(TowerJson::Int(entry, "gridX")),
                               static_cast<float>(TowerJson::Int(entry, "gridY"))});
}

std::string C_AlreadyCreatedGridData::Key(platform::Vector2 grid) {
  return "ag" + std::to_string(static_cast<int>(grid.x)) + std::to_string(static_cast<int>(grid.y));
}

C_AlreadyCreatedGridData::Json C_AlreadyCreatedGridData::Entry(platform::Vector2 grid) {
  return Json{{"gridX", static_cast<int>(grid.x)}, {"gridY", static_cast<int>(grid.y)}};
}

C_AlreadyCreatedGridData::Json C_AlreadyCreatedGridData::ToJson() const {
  Json doc = Json::object();
  for (const auto& g : alreadyCreatedGrids) doc[Key(g)] = Entry(g);
  return doc;
}

// The entry is written even when the cell was already listed.
void C_AlreadyCreatedGridData::UpdateAlreadyCreatedGridData(platform::Vector2 grid, Callback callback, bool isSave) {
  AddAlreadyCreatedGridData(grid);
  TowerWriter::To(WriterOf(context), Json{{VarList::BackendDBAlreadyCreatedGridPath() + Key(grid), Entry(grid)}},
                  std::move(callback), isSave);
}

}  // namespace brisora
