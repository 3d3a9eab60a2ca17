#pragma once
// The quiz parts of every world avatar copy: the multiple-choice, short-answer and popular-vote
// activities, each with its board over the head. The world's avatar prefab calls AddTo after the activities' parts.

#include "platform/core/GameObject.h"

namespace brisora {

class QuizCharacterParts {
 public:
  static constexpr float kBoardHeight = 6.9f;  // world units over the feet, above the high-five button

  static void AddTo(platform::GameObject& root);
};

}  // namespace brisora
