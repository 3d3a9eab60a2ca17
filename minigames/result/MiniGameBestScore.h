#pragma once
// The best score of each mini-game, kept on the device under "miniGameBestScore" + the game's name
// ("ThreeSort", "Plumrise"), and its label with the marker beside it.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class NumberText;

class MiniGameBestScore : public platform::Behaviour<MiniGameBestScore> {
 public:
  static constexpr const char* BEST_SCORE_KEY = "miniGameBestScore";
  static constexpr const char* MINIGAME_1_NAME = "ThreeSort";
  static constexpr const char* MINIGAME_2_NAME = "Plumrise";

  platform::Weak<NumberText> bestScoreText;           // scene
  platform::Weak<platform::ui::Image> bestScoreImage;  // scene

  static int GetBestScore(std::string_view miniGameName);
  static void SetBestScore(std::string_view miniGameName, int score);
  void SetBestScoreText(std::string_view miniGameName);
  // Stores and shows `nowScore` when it beats the stored best; true when it did.
  bool CheckBestScore(std::string_view miniGameName, int nowScore);

 private:
  void Show(int score);
};

}  // namespace brisora
