#pragma once
// The named sorting layers, bottom to top; shared by every App of the process like the engine's
// project settings. Renderers on an unknown layer sort with "Default".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

class SortingLayers {
 public:
  static constexpr const char* kDefault = "Default";

  // Replaces the layers (bottom to top); "Default" is put first when missing.
  static void Define(std::vector<std::string> names);
  // The layer's place in the order; unknown names give Default's place.
  static int ValueOf(std::string_view name);
  static bool Exists(std::string_view name);
  static std::vector<std::string> names();
  // Bumped by Define, so cached values can be refreshed.
  static uint32_t generation();
};

}  // namespace platform::render
