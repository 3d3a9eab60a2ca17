/*
 * Maps a game to fixed names. Each lookup tests for THREE_SORT alone, so any other value gets the
 * block game's name.
 */
#include "minigames/kit/MiniGameType.h"

namespace brisora {

std::string_view MiniGameNames::TypeName(MiniGameType type) {
  return type == MiniGameType::THREE_SORT ? "THREE_SORT" : "BLOCK_POP";
}

std::string_view MiniGameNames::LogName(MiniGameType type) {
  return type == MiniGameType::THREE_SORT ? "cat_match3" : "block_pop";
}

// The block game's name differs from the one in LogName, so the two are not interchangeable.
std::string_view MiniGameNames::AdName(MiniGameType type) {
  return type == MiniGameType::THREE_SORT ? "cat_match3" : "plumrise";
}

std::string_view MiniGameNames::SceneName(MiniGameType type) {
  return type == MiniGameType::THREE_SORT ? kThreeSortScene : kBlockPopScene;
}

}  // namespace brisora
