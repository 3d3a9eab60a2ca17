#pragma once
// The board over an avatar that runs a quiz: a world-space panel above the head with the question,
// the timer bar, one button (join or state, its tap goes to `onButton`), a result line and the
// correct / failure / waiting faces. It opens scaling 0 to 1 in 0.3 s and closes scaling to 0 in
// 0.2 s, hidden when the close completes. Made by Build under the avatar's root; goes with it.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class QuizBoard : public platform::Behaviour<QuizBoard> {
 public:
  enum class Face { NONE, WAIT, CORRECT, FAIL };
  static constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.2f;

  platform::Weak<platform::ui::Label> txtQuestion, txtResult, btnLabel;
  platform::Weak<platform::ui::Image> timerBar;
  platform::Weak<platform::ui::Button> button;
  platform::Weak<platform::GameObject> faces[4];  // by Face; [NONE] unused
  // The button's action, set by the quiz on the same avatar.
  std::function<void()> onButton;

  // A hidden board named `name` at `height` world units over the avatar `root`.
  static QuizBoard* Build(platform::GameObject& root, const std::string& name, float height);

  void Open();
  void Close();
  void SetTimer(float fill);
  // The question with a button captioned by `buttonKey` ("" hides it) and an optional face.
  void ShowAsk(const std::string& question, const std::string& buttonKey, Face face = Face::NONE);
  // The question with the result line and a face; no button.
  void ShowResult(const std::string& question, const std::string& result, Face face);
  bool isOpen() const { return open_; }

 private:
  void ShowFace(Face face);
  bool open_ = false;
};

}  // namespace brisora
