/*
 * Equips an avatar with the three quiz kinds, each with its own board at the same height, so one
 * kind's board can change without touching another's.
 */
#include "world/activities/quiz/QuizCharacterParts.h"

#include "world/activities/quiz/CharacterVoteFunction.h"
#include "world/activities/quiz/MultipleChoiceFunction.h"
#include "world/activities/quiz/QuizBoard.h"
#include "world/activities/quiz/SubjectiveAnswerFunction.h"
#include "world/activities/quiz/VoteWinnerRow.h"

namespace brisora {

void QuizCharacterParts::AddTo(platform::GameObject& root) {
  root.AddComponent<MultipleChoiceFunction>()->board = QuizBoard::Build(root, "multipleChoicePanel", kBoardHeight);
  root.AddComponent<SubjectiveAnswerFunction>()->board = QuizBoard::Build(root, "subjectiveAnswerObj", kBoardHeight);
  auto* vote = root.AddComponent<CharacterVoteFunction>();
  QuizBoard* voteBoard = QuizBoard::Build(root, "mainVotePanel", kBoardHeight);
  vote->board = voteBoard;
  // Winner rows are made on request as children of the vote board. The weak reference yields null
  // once the board is gone, where a raw pointer would dangle.
  vote->winnerRows.makeRow = [board = platform::Weak<QuizBoard>(voteBoard)](int i) {
    return board ? VoteWinnerRow::Build(board->gameObject(), i) : nullptr;
  };
}

}  // namespace brisora
