#pragma once
// Builds the short-answer screens (setting, answer) and their manager under the quiz window's
// contents area. The quiz window builder calls it.

#include "platform/core/GameObject.h"

namespace brisora {

class SubjectiveAnswerManager;

class SubjectiveAnswerScreensBuilder {
 public:
  static SubjectiveAnswerManager* Build(platform::GameObject* contents);

 private:
  static void BuildSetting(SubjectiveAnswerManager& mgr, platform::GameObject* root);
  static void BuildJoin(SubjectiveAnswerManager& mgr, platform::GameObject* root);
};

}  // namespace brisora
