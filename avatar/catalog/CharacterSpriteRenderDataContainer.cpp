/*
 * Keeps the renderer layout rows in a service of the current App and loads them on the first call
 * to Datas or GetDataToName. Both go through Loaded(), while IsInit only looks at the flag and
 * starts no load. The rows are not changed after loading.
 */
#include "avatar/catalog/CharacterSpriteRenderDataContainer.h"

#include <string>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/JsonArrayData.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

struct Layout : platform::Service {
  std::vector<CharacterSpriteRenderData> datas;
  bool isInit = false;
};

Layout& State() { return platform::App::Current().services().GetOrCreate<Layout>(); }

void Load(Layout& layout) {
  const auto text = platform::data::Resources::Instance().LoadText(CharacterSpriteRenderDataContainer::kResource);
  if (!text) {
    platform::Log::Error(std::string("renderer layout missing: ") + CharacterSpriteRenderDataContainer::kResource);
    return;
  }
  platform::Log::Debug(*text);
  auto rows = platform::data::JsonArrayData<CharacterSpriteRenderData>::Read(*text);
  if (!rows.ok()) {
    platform::Log::Error("renderer layout unreadable: " + rows.error());
    return;
  }
  layout.datas = std::move(rows.value());
}

Layout& Loaded() {
  Layout& layout = State();
  if (!layout.isInit) {
    Load(layout);
    // Set even when Load failed, so the resource is tried once per App and its error is logged
    // once.
    layout.isInit = true;
  }
  return layout;
}

}  // namespace

bool CharacterSpriteRenderDataContainer::IsInit() { return State().isInit; }

const std::vector<CharacterSpriteRenderData>& CharacterSpriteRenderDataContainer::Datas() { return Loaded().datas; }

const CharacterSpriteRenderData* CharacterSpriteRenderDataContainer::GetDataToName(std::string_view name) {
  // The result points into the App's own rows, so it must not be kept beyond that App.
  for (const CharacterSpriteRenderData& row : Loaded().datas)
    if (row.name == name) return &row;
  platform::Log::Error("no sprite render data of that name");
  return nullptr;
}

}  // namespace brisora
