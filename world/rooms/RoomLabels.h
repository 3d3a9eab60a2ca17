#pragma once
// Texts the room panels share: the world's shown name (the main world reads as the square), the
// room's "count/max" and the list window's title "#<world>(ch:<code>)". Pure functions of their input
// and the current language.

#include <string>

namespace brisora {

class RoomLabels {
 public:
  static constexpr const char* kMainWorld = "BRISORA_WORLD_IDX";

  // "#" and the square's name for the main world, else the hashtag itself.
  static std::string WorldName(const std::string& hashtag);
  // "#<square>" for the main world, "#<hashtag>" otherwise, then "(ch:<code>)".
  static std::string Title(const std::string& hashtag, const std::string& code);
  static std::string Count(int players, int max);
};

}  // namespace brisora
