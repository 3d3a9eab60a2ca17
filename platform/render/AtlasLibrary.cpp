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
    if (parsed.ok()) atlas = *parsed;
    else Log::Error(parsed.error());
  } else {
    Log::Warning("no atlas manifest " + path);
  }
  atlases_.emplace(std::string(name), atlas);
  return atlas;
}

std::shared_ptr<Sprite> AtlasLibrary::GetSprite(std::string_view atlas, std::string_view sprite) {
  auto a = Get(atlas);
  return a ? a->GetSprite(sprite) : nullptr;
}

}  // namespace platform::render
