/*
 * Holds the fixed script of the tutorial and finds the row where a stored step resumes. The order
 * of the rows is the order of play, and their keys are matched literally by the stages, so a
 * renamed key loses its action.
 */
#include "lobby/tutorial/TutorialDialog.h"

namespace brisora::tutorial {

namespace {

// A row read over the dim and left with the next button; Wait makes one without either.
TutorialDialog Next(const char* key, int mark = -1) { return {DialogType::BOTTOM, DimType::SIMPLE, true, mark, key}; }
TutorialDialog Wait(const char* key, int mark = -1) { return {DialogType::SPEECH_BUBBLE, DimType::NONE, false, mark, key}; }

}  // namespace

const std::vector<TutorialDialog>& TutorialDialogContainer::TutorialDialogs() {
  static const std::vector<TutorialDialog> rows = {
      Next("tutorial_scene1_message_1", 0),
      Wait("customize_free"),
      Next("tutorial_scene2_message_1", 2),
      Wait("tutorial_scene2_message_2"),
      Wait("tutorial_scene2_message_3"),
      Next("tutorial_scene2_message_4", 3),
      Wait("tutorial_scene2_message_5"),
      Next("tutorial_scene3_message_1"),
      Next("tutorial_scene3_message_2", 4),
      Next("tutorial_scene3_message_3", 5),
      Next("tutorial_scene3_message_4"),
      Wait("tutorial_scene3_end"),
      Next("tutorial_scene4_message_1", 6),
      Next("tutorial_scene4_message_2"),
      Next("tutorial_scene4_message_3"),
      Next("tutorial_end", 7),
  };
  return rows;
}

// Mark 3 gives row 5 and mark 6 gives row 12; mark 1 is on no row and gives 0.
int TutorialDialogContainer::GetStartScene(int scene) {
  const auto& rows = TutorialDialogs();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].tutorialScene == scene) return static_cast<int>(i);
  return 0;
}

}  // namespace brisora::tutorial
