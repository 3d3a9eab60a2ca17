#include "world/quiz/QuizCharacterParts.h"

#include "world/quiz/CharacterVoteFunction.h"
#include "world/quiz/MultipleChoiceFunction.h"
#include "world/quiz/QuizBoard.h"
#include "world/quiz/SubjectiveAnswerFunction.h"

namespace brisora {

void QuizCharacterParts::AddTo(platform::GameObject& root) {
  root.AddComponent<MultipleChoiceFunction>()->board = QuizBoard::Build(root, "multipleChoicePanel", kBoardHeight);
  root.AddComponent<SubjectiveAnswerFunction>()->board = QuizBoard::Build(root, "subjectiveAnswerObj", kBoardHeight);
  root.AddComponent<CharacterVoteFunction>()->board = QuizBoard::Build(root, "mainVotePanel", kBoardHeight);
}

}  // namespace brisora
