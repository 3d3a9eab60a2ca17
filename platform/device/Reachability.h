#pragma once
// Internet reachability as the phone reports it.

#include <optional>
#include <string_view>

namespace platform::device {

enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLAN = 2 };

// "none", "carrier", "LAN".
constexpr std::string_view ReachabilityName(Reachability r) {
  switch (r) {
    case Reachability::ViaCarrier:
      return "carrier";
    case Reachability::ViaLAN:
      return "LAN";
    default:
      return "none";
  }
}

// Also takes "off"/"on" (on = LAN), as script lines say it.
constexpr std::optional<Reachability> ParseReachability(std::string_view text) {
  if (text == "none" || text == "off") return Reachability::NotReachable;
  if (text == "carrier") return Reachability::ViaCarrier;
  if (text == "LAN" || text == "lan" || text == "on") return Reachability::ViaLAN;
  return std::nullopt;
}

}  // namespace platform::device
