#pragma once
// The two mini-games, and the names each is known by in the stored settings, the logs and the
// advertisement events.

#include <string_view>

namespace brisora {

enum class MiniGameType { THREE_SORT = 0, BLOCK_POP = 1 };

class MiniGameNames {
 public:
  static constexpr std::string_view kThreeSortScene = "ThreeSort";
  static constexpr std::string_view kBlockPopScene = "OnceGame";
  static constexpr std::string_view kListScene = "MiniGameList";

  // The member name ("THREE_SORT"), for stored keys.
  static std::string_view TypeName(MiniGameType type);
  // "cat_match3" or "block_pop": the ticket and play-time logs.
  static std::string_view LogName(MiniGameType type);
  // "cat_match3" or "plumrise": the ticket advertisement's event.
  static std::string_view AdName(MiniGameType type);
  static std::string_view SceneName(MiniGameType type);
};

}  // namespace brisora
