#pragma once
// A named text look: face colour (multiplies the label colour), outline colour and width (in
// reference pixels) and weight. Shared by the labels that use it; changes show on every one.
// Tables are JSON: {"materials": [{"name": "...", "face": "#FFFFFF", "outline": "#000000",
// "outlineWidth": 2, "bold": true}, ...]}.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Result.h"

namespace platform::render {

class FontMaterial {
 public:
  explicit FontMaterial(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  Color faceColor() const { return face_; }
  void set_faceColor(Color c) { face_ = c, ++version_; }
  Color outlineColor() const { return outline_; }
  void set_outlineColor(Color c) { outline_ = c, ++version_; }
  float outlineWidth() const { return outlineWidth_; }
  void set_outlineWidth(float w) { outlineWidth_ = w, ++version_; }
  bool bold() const { return bold_; }
  void set_bold(bool b) { bold_ = b, ++version_; }
  uint32_t version() const { return version_; }

  static data::Result<std::vector<std::shared_ptr<FontMaterial>>> ParseTable(std::string_view json);

 private:
  std::string name_;
  Color face_ = Color::White();
  Color outline_ = Color::Black();
  float outlineWidth_ = 0;
  bool bold_ = false;
  uint32_t version_ = 1;
};

}  // namespace platform::render
