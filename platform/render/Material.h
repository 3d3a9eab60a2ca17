#pragma once
// A named set of float and colour properties shared by renderers ("_Color", "_CheckLength").
// Drawing multiplies the tint by "_Color" when present; other properties are data for the game.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform::render {

class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}
  static std::shared_ptr<Material> Create(std::string name = {}) { return std::make_shared<Material>(std::move(name)); }

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;  // 0 when unset
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property) const;  // white when unset
  bool HasProperty(std::string_view property) const;
  Color color() const { return GetColor("_Color"); }
  void set_color(Color c) { SetColor("_Color", c); }

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace platform::render
