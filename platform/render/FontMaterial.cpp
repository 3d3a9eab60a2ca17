/*
 * Builds shared text materials from a JSON table. A malformed table or an entry without a string
 * name fails the whole parse, while an optional value that is absent or of the wrong type just
 * leaves its default. Fields are written directly rather than through the setters, so a parsed
 * material starts at version 1.
 */
#include "platform/render/FontMaterial.h"

#include <nlohmann/json.hpp>

#include "platform/render/RichText.h"

namespace platform::render {

data::Result<std::vector<std::shared_ptr<FontMaterial>>> FontMaterial::ParseTable(std::string_view json) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  const auto j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("materials") || !j["materials"].is_array())
    return data::Error{"material table: expected {\"materials\": [...]}"};
  std::vector<std::shared_ptr<FontMaterial>> out;
  for (const auto& m : j["materials"]) {
    if (!m.is_object() || !m.contains("name") || !m["name"].is_string())
      return data::Error{"material table: an entry without a name"};
    auto mat = std::make_shared<FontMaterial>(m["name"].get<std::string>());
    auto color = [&](const char* key, Color fallback) {
      // The key is tested first because the const operator[] of the JSON library requires it to
      // exist.
      if (!m.contains(key) || !m[key].is_string()) return fallback;
      return RichText::ParseColor(m[key].get<std::string>()).value_or(fallback);
    };
    mat->face_ = color("face", Color::White());
    mat->outline_ = color("outline", Color::Black());
    if (m.contains("outlineWidth") && m["outlineWidth"].is_number()) mat->outlineWidth_ = m["outlineWidth"].get<float>();
    if (m.contains("bold") && m["bold"].is_boolean()) mat->bold_ = m["bold"].get<bool>();
    out.push_back(std::move(mat));
  }
  return out;
}

}  // namespace platform::render
