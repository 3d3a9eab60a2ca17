/*
 * Builds the short texts for world names, titles and player counts.
 */
#include "world/rooms/RoomLabels.h"

#include "app/base/LanguageManager.h"

namespace brisora {

std::string RoomLabels::WorldName(const std::string& hashtag) {
  if (hashtag == kMainWorld) return "#" + LanguageManager::TranslateLanguage("word_square");
  return hashtag;
}

std::string RoomLabels::Title(const std::string& hashtag, const std::string& code) {
  // WorldName adds "#" only for the main world, so other names get it here: "cats" with code "12"
  // gives "#cats(ch:12)".
  const std::string name = hashtag == kMainWorld ? WorldName(hashtag) : "#" + hashtag;
  return name + "(ch:" + code + ")";
}

std::string RoomLabels::Count(int players, int max) { return std::to_string(players) + "/" + std::to_string(max); }

}  // namespace brisora
