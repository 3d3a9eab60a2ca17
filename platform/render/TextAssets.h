#pragma once
// The App's font assets and font materials from resources: a font asset is a JSON description
// at a path ("Font/NotoSansCJKkr/NotoSansCJKkr SDF"); the materials of a folder are listed in
// its "Materials" table.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/render/FontAsset.h"
#include "platform/render/FontMaterial.h"

namespace platform {
class App;
}

namespace platform::render {

class TextAssets : public Service {
 public:
  explicit TextAssets(App& app) : app_(app) {}
  static TextAssets& Of(App& app);
  static TextAssets& Current();

  // Null when there is no resource at `path` or it is not a font asset.
  std::shared_ptr<FontAsset> LoadFont(std::string_view path);
  // Every material of the folder's table, in table order (empty when there is none).
  const std::vector<std::shared_ptr<FontMaterial>>& LoadMaterials(std::string_view folder);
  // The first material of the folder named exactly `name`; null when none is.
  std::shared_ptr<FontMaterial> FindMaterial(std::string_view folder, std::string_view name);

 private:
  App& app_;
  std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> fonts_;
  std::map<std::string, std::vector<std::shared_ptr<FontMaterial>>, std::less<>> materials_;
};

}  // namespace platform::render
