#pragma once
// Builds the multiple-choice screens (setting with kSlots option slots, answer, tally) and their
// manager under the quiz window's contents area. The quiz window builder calls it.

#include "platform/core/GameObject.h"

namespace brisora {

class MultipleChoiceManager;
class MultipleChoiceSettingPanel;

class MultipleChoiceScreensBuilder {
 public:
  static constexpr int kSlots = 4;

  static MultipleChoiceManager* Build(platform::GameObject* contents);

 private:
  static void BuildSetting(MultipleChoiceManager& mgr, platform::GameObject* root);
  static void BuildSlot(MultipleChoiceSettingPanel& panel, platform::GameObject* parent, int i);
  static void BuildJoin(MultipleChoiceManager& mgr, platform::GameObject* root);
  static void BuildState(MultipleChoiceManager& mgr, platform::GameObject* root);
};

}  // namespace brisora
