/*
 * Turns a font file name into the path of an existing regular file, or an error that tells how to
 * supply one. An absolute name is checked as it stands and never searched for. Other names are
 * tried directly in a list of folders, the environment's first, and only then by walking the font
 * roots, which is slower.
 */
#include "platform/render/FontFile.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace platform::render {

namespace fs = std::filesystem;

data::Result<fs::path> FontFile::Locate(std::string_view fileName) {
  if (fileName.empty()) return data::Error{"no font file name"};
  const fs::path name{std::string(fileName)};
  if (name.is_absolute()) {
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return name;
    return data::Error{"font file " + name.string() + " not found"};
  }
  std::vector<fs::path> dirs;
  if (const char* env = std::getenv("BRISORA_FONT_DIR"); env && *env) dirs.emplace_back(env);
  for (const char* d : {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto-cjk",
                        "/usr/share/fonts/google-noto-cjk", "/usr/share/fonts/noto", "/usr/local/share/fonts"})
    dirs.emplace_back(d);
  if (const char* home = std::getenv("HOME"); home && *home) {
    dirs.push_back(fs::path(home) / ".local/share/fonts");
    dirs.push_back(fs::path(home) / ".fonts");
  }
  // With an error code, a folder that cannot be read counts as a miss instead of throwing.
  std::error_code ec;
  for (const auto& d : dirs)
    if (fs::is_regular_file(d / name, ec)) return d / name;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(root, ec)) continue;
    // The walk compares the last path component only, so a name with a folder part, such as
    // noto/a.ttc, can match only in the direct tries above.
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == name) return it->path();
  }
  return data::Error{"font file " + name.string() +
                     " not found (install the Debian package fonts-noto-cjk, or set BRISORA_FONT_DIR)"};
}

}  // namespace platform::render
