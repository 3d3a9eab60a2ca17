/*
 * Finds atlases by name for one app, parsing each manifest on first request and keeping the
 * result. Get runs the whole load, AttachSheet adds the pictures to a parsed atlas, and GetSprite
 * goes through Get.
 */
#include "platform/render/AtlasLibrary.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace platform::render {

AtlasLibrary& AtlasLibrary::Of(App& app) {
  return app.services().GetOrCreate<AtlasLibrary>([&] { return std::make_unique<AtlasLibrary>(app); });
}

AtlasLibrary& AtlasLibrary::Current() { return Of(App::Current()); }

std::shared_ptr<SpriteAtlas> AtlasLibrary::Get(std::string_view name) {
  if (auto it = atlases_.find(name); it != atlases_.end()) return it->second;
  std::shared_ptr<SpriteAtlas> atlas;
  App::Scope scope(app_);
  const std::string path = "Atlas/" + std::string(name);
  if (auto text = data::Resources::Instance().LoadText(path)) {
    auto parsed = SpriteAtlas::Parse(std::string(name), *text);
    if (parsed.ok()) {
      atlas = *parsed;
      AttachSheet(*atlas);
    } else {
      Log::Error(parsed.error());
    }
  } else {
    Log::Warning("no atlas manifest " + path);
  }
  // A failed load is stored too, as null, so later requests for that name return at the lookup
  // above without reading or logging again.
  atlases_.emplace(std::string(name), atlas);
  return atlas;
}

void AtlasLibrary::AttachSheet(SpriteAtlas& atlas) {
  auto& resources = data::Resources::Instance();
  const std::string path = "Atlas/Sheets/" + atlas.name();
  const auto file = resources.Resolve(path);
  if (!file) return;  // no pictures: every name draws its stand-in
  const auto text = resources.LoadText(path);
  // A broken sheet, here or at the parse below, is logged and leaves the atlas in use without one.
  if (!text) return Log::Error("unreadable atlas sheet " + path);
  auto sheet = AtlasSheet::Parse(atlas.name(), *text, file->parent_path());
  if (sheet.ok()) atlas.set_sheet(*sheet);
  else Log::Error(sheet.error());
}

std::shared_ptr<Sprite> AtlasLibrary::GetSprite(std::string_view atlas, std::string_view sprite) {
  auto a = Get(atlas);
  return a ? a->GetSprite(sprite) : nullptr;
}

}  // namespace platform::render
