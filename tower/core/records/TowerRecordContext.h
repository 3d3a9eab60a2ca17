#pragma once
// What the parts of the player record share: the writer to the player document, the catalogue,
// the draws and the record itself. Owned by the record at a fixed address.

#include "tower/core/records/TowerRandom.h"
#include "tower/core/records/TowerWriter.h"

namespace brisora {

class C_DBUser;
class TowerCatalog;

struct TowerRecordContext {
  TowerWriter writer;
  TowerCatalog* catalog = nullptr;
  TowerRandom random;
  C_DBUser* user = nullptr;
};

inline TowerWriter* WriterOf(TowerRecordContext* context) { return context ? &context->writer : nullptr; }

}  // namespace brisora
