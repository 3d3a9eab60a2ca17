/*
 * Loads the pose animation table from a JSON resource on first use and holds it in a service of
 * the current App. PoseAnimtDatas() calls Init() each time, which returns at once after a
 * successful load, so callers need no setup step.
 */
#include "avatar/pose/PoseAnimContainer.h"

#include <string>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

struct Table : platform::Service {
  std::vector<PoseAnimData> poseAnimtDatas;
  bool isInit = false;
};

Table& State() { return platform::App::Current().services().GetOrCreate<Table>(); }

}  // namespace

void PoseAnimContainer::Init() {
  Table& t = State();
  if (t.isInit) return;
  const auto text = platform::data::Resources::Instance().LoadText(kResource);
  if (!text) {
    platform::Log::Error(std::string("pose animation table missing: ") + kResource);
    return;
  }
  auto rows = platform::data::JsonArrayData<PoseAnimData>::Read(*text);
  if (!rows.ok()) {
    platform::Log::Error("pose animation table unreadable: " + rows.error());
    return;
  }
  t.poseAnimtDatas = std::move(rows.value());
  // Reached only after a successful read; both failure returns leave the flag false and the rows
  // empty.
  t.isInit = true;
}

bool PoseAnimContainer::IsInit() { return State().isInit; }

const std::vector<PoseAnimData>& PoseAnimContainer::PoseAnimtDatas() {
  Init();
  return State().poseAnimtDatas;
}

}  // namespace brisora
