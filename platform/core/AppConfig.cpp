/*
 * Picks the default resource and data folders by trying candidates in order and returning the
 * first that qualifies. A set, non-empty environment variable wins, and its path is returned
 * without a look at the disk.
 */
#include "platform/core/AppConfig.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {
fs::path ProgramDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}
}  // namespace

fs::path AppConfig::DefaultResourceDir() {
  if (const char* env = std::getenv("BRISORA_RESOURCES"); env && *env) return env;
  const fs::path dir = ProgramDir();
  std::error_code ec;
  // For a program in /opt/game/bin this tries /opt/game/bin/resources, then /opt/game/resources.
  // An unreadable link leaves dir empty and skips both.
  for (const fs::path& c : {dir / "resources", dir.parent_path() / "resources"})
    if (!dir.empty() && fs::is_directory(c, ec)) return c;
#ifdef BRISORA_SOURCE_RESOURCES
  return BRISORA_SOURCE_RESOURCES;
#else
  return "resources";
#endif
}

fs::path AppConfig::DefaultDataDir() {
  if (const char* env = std::getenv("BRISORA_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "brisora";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "brisora";
  return fs::temp_directory_path() / ("brisora-" + std::to_string(getuid()));
}

}  // namespace platform
