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
};

Table& State() { return platform::App::Current().services().GetOrCreate<Table>(); }

}  // namespace

bool WorldAnimContainer::IsInit() { return State().isInit; }

const std::vector<WorldAnimData>& WorldAnimContainer::WorldAnimtDatas() {
  Table& t = State();
  if (t.isInit) return t.worldAnimtDatas;
  t.isInit = true;
  const auto text = platform::data::Resources::Instance().LoadText(kResource);
  auto rows = text ? platform::data::JsonArrayData<WorldAnimData>::Read(*text)
                   : platform::data::Result<std::vector<WorldAnimData>>(platform::data::Error{"missing"});
  if (rows.ok()) t.worldAnimtDatas = std::move(rows.value());
  else platform::Log::Error(std::string("animation table ") + kResource + ": " + rows.error());
  return t.worldAnimtDatas;
}

}  // namespace brisora
