/*
 * Reads font descriptions and leases sized fonts from the shared library. Parse() insists on a
 * usable regular entry, while a missing or malformed bold one just leaves the asset without a bold
 * face.
 */
#include "platform/render/FontAsset.h"

#include <nlohmann/json.hpp>

#include "platform/render/FontLibrary.h"

namespace platform::render {

namespace {

std::optional<FontFace> ReadFace(const nlohmann::json& j) {
  // The type is tested before get, which throws on a mismatch. A missing or non-integer face index
  // stays 0.
  if (!j.is_object() || !j.contains("file") || !j["file"].is_string()) return std::nullopt;
  FontFace f{j["file"].get<std::string>(), 0};
  if (j.contains("face") && j["face"].is_number_integer()) f.index = j["face"].get<int>();
  return f;
}

}  // namespace

FontAsset::FontAsset(std::string name, FontFace regular, std::optional<FontFace> bold)
    : name_(std::move(name)), regular_(std::move(regular)), bold_(std::move(bold)) {}

const std::shared_ptr<FontAsset>& FontAsset::Default() {
  static const std::shared_ptr<FontAsset> font = std::make_shared<FontAsset>(
      "NotoSansCJKkr", FontFace{"NotoSansCJK-Regular.ttc", 1}, FontFace{"NotoSansCJK-Bold.ttc", 1});
  return font;
}

data::Result<std::shared_ptr<FontAsset>> FontAsset::Parse(std::string name, std::string_view json) {
  // With exceptions switched off, a syntax error yields a discarded value, tested next.
  const auto j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return data::Error{"font asset " + name + ": not a JSON object"};
  if (j.value("kind", "") != "font") return data::Error{"font asset " + name + ": not a font asset"};
  // An absent entry becomes JSON null, which ReadFace() turns down as not an object.
  auto regular = ReadFace(j.value("regular", nlohmann::json()));
  if (!regular) return data::Error{"font asset " + name + ": no regular face"};
  return std::make_shared<FontAsset>(std::move(name), std::move(*regular), ReadFace(j.value("bold", nlohmann::json())));
}

FontLibrary::Lease FontAsset::Get(int pixelSize, bool bold, bool italic, int outline) const {
  FontLibrary& lib = FontLibrary::Shared();
  if (bold && bold_) {
    // Bold is passed as false because the face is bold already. An empty lease falls through to
    // the regular face with synthetic bold.
    if (FontLibrary::Lease f = lib.Get(*bold_, pixelSize, false, italic, outline)) return f;
  }
  return lib.Get(regular_, pixelSize, bold, italic, outline);
}

data::Status FontAsset::Check() const { return FontLibrary::Shared().Check(regular_); }

}  // namespace platform::render
