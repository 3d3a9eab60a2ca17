#pragma once
// The board over an avatar that runs a quiz: a world-space panel above the head with the question,
// the timer bar, one button (join or state, its tap goes to `onButton`), a result line and the
// correct / failure / waiting faces and a winner's face picture. It opens scaling 0 to 1 in 0.3 s and
// closes scaling to 0 in 0.2 s, hidden when the close completes; it can grow upwards to hold rows.
// Made by Build under the avatar's root; goes with it.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class ProfileFace;

class QuizBoard : public platform::Behaviour<QuizBoard> {
 public:
  enum class Face { NONE, WAIT, CORRECT, FAIL };
  static constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.2f;
  static constexpr float kWidth = 620, kHeight = 330;  // board units

  platform::Weak<platform::ui::Label> txtQuestion, txtResult, btnLabel;
  platform::Weak<platform::ui::Image> timerBar;
  platform::Weak<platform::ui::Button> button;
  platform::Weak<platform::GameObject> faces[4];  // by Face; [NONE] unused
  platform::Weak<ProfileFace> winnerFace;
  // The button's action, set by the quiz on the same avatar.
  std::function<void()> onButton;

  // A hidden board named `name` at `height` world units over the avatar `root`.
  static QuizBoard* Build(platform::GameObject& root, const std::string& name, float height);

  void Open();
  void Close();
  void SetTimer(float fill);
  // The question with a button captioned by `buttonKey` ("" hides it) and an optional face.
  void ShowAsk(const std::string& question, const std::string& buttonKey, Face face = Face::NONE);
  // The question with the result line ("" hides it) and a face; no button, no winner picture.
  void ShowResult(const std::string& question, const std::string& result, Face face);
  // The winner's face picture beside the result line (off when the player has no portrait).
  void ShowWinner(const std::string& uId);
  // The board's height in board units, at least kHeight; it grows upwards.
  void SetHeight(float units);
  // World units from the avatar's feet to the board's top at full size.
  float TopHeight() const;
  bool isOpen() const { return open_; }

 private:
  void ShowFace(Face face);
  bool open_ = false;
};

}  // namespace brisora
