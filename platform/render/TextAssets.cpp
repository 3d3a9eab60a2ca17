/*
 * Loads fonts and material tables from resources and answers repeated requests from two maps,
 * keyed by path and by folder. The App's service registry holds the instance, so lookups through
 * the same App share these maps. Finding a material goes through the folder's cached list.
 */
#include "platform/render/TextAssets.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace platform::render {

TextAssets& TextAssets::Of(App& app) {
  return app.services().GetOrCreate<TextAssets>([&] { return std::make_unique<TextAssets>(app); });
}

TextAssets& TextAssets::Current() { return Of(App::Current()); }

std::shared_ptr<FontAsset> TextAssets::LoadFont(std::string_view path) {
  if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
  std::shared_ptr<FontAsset> font;
  App::Scope scope(app_);
  if (auto text = data::Resources::Instance().LoadText(path)) {
    // The font is named after the last path part: "Font/A/B SDF" gives "B SDF".
    const size_t slash = path.rfind('/');
    auto parsed = FontAsset::Parse(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), *text);
    if (parsed.ok()) font = *parsed;
  }
  // A failed load is stored as null, so later calls return null without reading again.
  fonts_.emplace(std::string(path), font);
  return font;
}

const std::vector<std::shared_ptr<FontMaterial>>& TextAssets::LoadMaterials(std::string_view folder) {
  if (auto it = materials_.find(folder); it != materials_.end()) return it->second;
  std::vector<std::shared_ptr<FontMaterial>> list;
  App::Scope scope(app_);
  const std::string path = std::string(folder) + "/Materials";
  if (auto text = data::Resources::Instance().LoadText(path)) {
    auto parsed = FontMaterial::ParseTable(*text);
    if (parsed.ok()) list = std::move(*parsed);
    else Log::Error(path + ": " + parsed.error());
  }
  // The returned reference survives later insertions, as std::map does not move its entries.
  return materials_.emplace(std::string(folder), std::move(list)).first->second;
}

std::shared_ptr<FontMaterial> TextAssets::FindMaterial(std::string_view folder, std::string_view name) {
  for (const auto& m : LoadMaterials(folder))
    if (m->name() == name) return m;
  return nullptr;
}

}  // namespace platform::render
