/*
 * Loads the avatar animation table once per App and serves it whole, by row name or as the
 * auto-play subset. The lookups go through WorldAnimtDatas(), which does the loading, so they can
 * be called in any order. They hand out pointers into the stored vector, which must therefore stay
 * unchanged after loading.
 */
#include "avatar/pose/WorldAnimContainer.h"

#include <string>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

struct Table : platform::Service {
  std::vector<WorldAnimData> worldAnimtDatas;
  bool isInit = false;
  std::vector<const WorldAnimData*> autoPlayList;
  bool autoPlayBuilt = false;
};

Table& State() { return platform::App::Current().services().GetOrCreate<Table>(); }

}  // namespace

bool WorldAnimContainer::IsInit() { return State().isInit; }

const std::vector<WorldAnimData>& WorldAnimContainer::WorldAnimtDatas() {
  Table& t = State();
  if (t.isInit) return t.worldAnimtDatas;
  // Set before the read, so a failed load is logged once and not tried again; IsInit() is then
  // true with no rows.
  t.isInit = true;
  const auto text = platform::data::Resources::Instance().LoadText(kResource);
  auto rows = text ? platform::data::JsonArrayData<WorldAnimData>::Read(*text)
                   : platform::data::Result<std::vector<WorldAnimData>>(platform::data::Error{"missing"});
  if (rows.ok()) t.worldAnimtDatas = std::move(rows.value());
  else platform::Log::Error(std::string("animation table ") + kResource + ": " + rows.error());
  return t.worldAnimtDatas;
}

const WorldAnimData* WorldAnimContainer::GetWorldAnimData(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const WorldAnimData& row : WorldAnimtDatas())
    if (row.name == name) return &row;
  return nullptr;
}

const std::vector<const WorldAnimData*>& WorldAnimContainer::GetWorldAnimDataListAutoPlay() {
  const auto& rows = WorldAnimtDatas();
  Table& t = State();
  if (t.autoPlayBuilt) return t.autoPlayList;
  // A flag, not an emptiness test, marks the list as built, so a table without auto-play rows is
  // not scanned again.
  t.autoPlayBuilt = true;
  for (const WorldAnimData& row : rows)
    if (row.isAutoPlay) t.autoPlayList.push_back(&row);
  return t.autoPlayList;
}

}  // namespace brisora
