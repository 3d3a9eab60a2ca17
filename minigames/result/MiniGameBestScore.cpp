/*
 * Reads and writes the stored best score and draws it with its marker. CheckBestScore is the path
 * for a finished game: it compares, stores and redraws in one step, while SetBestScoreText just
 * draws what is stored.
 */
#include "minigames/result/MiniGameBestScore.h"

#include <string>

#include "app/widgets/NumberText.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

namespace {

std::string Key(std::string_view name) { return std::string(MiniGameBestScore::BEST_SCORE_KEY) + std::string(name); }

}  // namespace

int MiniGameBestScore::GetBestScore(std::string_view miniGameName) {
  return LocalDataLoader::Instance().GetLocalIntigerData(Key(miniGameName));
}

void MiniGameBestScore::SetBestScore(std::string_view miniGameName, int score) {
  LocalDataLoader::Instance().SaveLocalData(Key(miniGameName), score);
}

void MiniGameBestScore::SetBestScoreText(std::string_view miniGameName) { Show(GetBestScore(miniGameName)); }

bool MiniGameBestScore::CheckBestScore(std::string_view miniGameName, int nowScore) {
  // An equal score is no new best, so it is neither stored nor redrawn.
  if (GetBestScore(miniGameName) >= nowScore) return false;
  SetBestScore(miniGameName, nowScore);
  Show(nowScore);
  return true;
}

// The marker sits left of the number, clear of its text.
void MiniGameBestScore::Show(int score) {
  NumberText* text = bestScoreText.get();
  if (!text) return;
  text->SetText(score);
  platform::ui::Image* marker = bestScoreImage.get();
  platform::ui::Label* label = text->Text();
  if (!marker || !label) return;
  const platform::Vector3 at = label->transform().localPosition();
  // The width is measured after the new number is set. A label 200 wide puts the marker 0.75 x 200
  // + 50 = 200 left of the label's position.
  const float shift = 0.75f * label->preferredWidth() + 50;
  marker->transform().set_localPosition({at.x - shift, at.y, at.z});
}

}  // namespace brisora
