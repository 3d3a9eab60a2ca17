#pragma once
// The App's sprite atlases by name, loaded from resources/Atlas/<name>.json on first use, with
// their pictures from resources/Atlas/Sheets/<name>.json and its pages when the sheet exists.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ServiceRegistry.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {
class App;
}

namespace platform::render {

class AtlasLibrary : public Service {
 public:
  explicit AtlasLibrary(App& app) : app_(app) {}
  static AtlasLibrary& Of(App& app);
  static AtlasLibrary& Current();

  // Null (logged once) when there is no such manifest or it is malformed.
  std::shared_ptr<SpriteAtlas> Get(std::string_view name);
  // "atlas/sprite" shortcut; null when either is missing.
  std::shared_ptr<Sprite> GetSprite(std::string_view atlas, std::string_view sprite);

 private:
  void AttachSheet(SpriteAtlas& atlas);

  App& app_;
  std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases_;
};

}  // namespace platform::render
