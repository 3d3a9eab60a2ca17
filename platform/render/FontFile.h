#pragma once
// Finds font files: $BRISORA_FONT_DIR, the usual system font folders, then anywhere under
// /usr/share/fonts.

#include <filesystem>
#include <string_view>

#include "platform/data/Result.h"

namespace platform::render {

class FontFile {
 public:
  static data::Result<std::filesystem::path> Locate(std::string_view fileName);
};

}  // namespace platform::render
