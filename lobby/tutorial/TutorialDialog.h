#pragma once
// The first-run tutorial's dialog rows, in order. A row's `script` is its text key and the trigger
// the stages react to; `tutorialScene` marks where a stored step resumes.

#include <string>
#include <vector>

namespace brisora::tutorial {

enum class DialogType { NONE = 0, SPEECH_BUBBLE = 1, BOTTOM = 2 };
enum class DimType { NONE = 0, SIMPLE = 1, GRADATION = 2 };

struct TutorialDialog {
  DialogType dialogType = DialogType::BOTTOM;
  DimType dimType = DimType::SIMPLE;
  bool isActiveNextButton = true;  // false: the row waits for the player's action
  int tutorialScene = -1;
  std::string script;
};

class TutorialDialogContainer {
 public:
  static const std::vector<TutorialDialog>& TutorialDialogs();
  // The first row carrying `scene` as its mark, or 0.
  static int GetStartScene(int scene);
};

}  // namespace brisora::tutorial
