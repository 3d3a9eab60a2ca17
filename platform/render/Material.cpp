/*
 * Keeps float and colour properties in two separate maps, so one name can hold a value in both.
 * Getters return a default for an unset name without adding it, and HasProperty tells such a
 * default from a stored 0 or white.
 */
#include "platform/render/Material.h"

namespace platform::render {

void Material::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return floats_.find(property) != floats_.end() || colors_.find(property) != colors_.end();
}

}  // namespace platform::render
