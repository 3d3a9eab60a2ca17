#pragma once
// What the tutorial's stages do with the rows' keys: the customisation scene (dress and save),
// the lobby's quest stage (open the quests, claim the first reward, go to the shop), the shop
// stage and the lobby information stage. Keys a stage does not know are only shown.

#include <string_view>

namespace brisora {

class TutorialManager;

class TutorialStages {
 public:
  void CheckCustom(TutorialManager& t, std::string_view key);
  void CheckQuest(TutorialManager& t, std::string_view key);
  void CheckShop(TutorialManager& t, std::string_view key);
  void CheckLobbyInfo(TutorialManager& t, std::string_view key);

 private:
  static void Log(const char* event);
};

}  // namespace brisora
