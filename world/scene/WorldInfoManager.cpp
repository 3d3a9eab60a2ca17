#include "world/scene/WorldInfoManager.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "online/player/User.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/ui/Label.h"
#include "world/character/CharacterManager.h"
#include "world/scene/WorldManager.h"

namespace brisora {

namespace {

std::string WorldName(const std::string& hashtag) {
  if (hashtag == WorldInfoManager::kMainWorld) return "#" + LanguageManager::TranslateLanguage("word_square");
  return "#" + hashtag;
}

}  // namespace

void WorldInfoManager::UpdateWorldInfo() {
  const WorldManager* root = WorldManager::Instance();
  if (platform::ui::Label* label = textWorldHashtagName.get(); label && root && root->worldInfo.size() > 1)
    label->set_text(WorldName(root->worldInfo[0]) + " (ch:" + root->worldInfo[1] + ")");
  const RoomNetworkManager& rooms = RoomNetworkManager::Instance();
  if (platform::ui::Label* label = textWorldPlayerCount.get())
    label->set_text(std::to_string(rooms.GetCurRoomPlayerCount()) + "/" + std::to_string(rooms.GetCurrentRoomMaxCount()));
  const CharacterManager* characters = CharacterManager::Instance();
  const world::Character* own = characters ? characters->myCharacter.get() : nullptr;
  if (platform::ui::Label* label = txtNick.get(); label && own) label->set_text(own->worldCharInfo().charData.name);
}

}  // namespace brisora
