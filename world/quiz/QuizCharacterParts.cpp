/*
 * Equips an avatar with its three quiz functions, each with a board of its own built under the
 * same root at the same height.
 */
#include "world/quiz/QuizCharacterParts.h"

#include "world/quiz/CharacterVoteFunction.h"
#include "world/quiz/MultipleChoiceFunction.h"
#include "world/quiz/QuizBoard.h"
#include "world/quiz/SubjectiveAnswerFunction.h"
#include "world/quiz/VoteWinnerRow.h"

namespace brisora {

void QuizCharacterParts::AddTo(platform::GameObject& root) {
  root.AddComponent<MultipleChoiceFunction>()->board = QuizBoard::Build(root, "multipleChoicePanel", kBoardHeight);
  root.AddComponent<SubjectiveAnswerFunction>()->board = QuizBoard::Build(root, "subjectiveAnswerObj", kBoardHeight);
  auto* vote = root.AddComponent<CharacterVoteFunction>();
  QuizBoard* voteBoard = QuizBoard::Build(root, "mainVotePanel", kBoardHeight);
  vote->board = voteBoard;
  // Rows are built on demand under the vote's board; the weak capture yields null instead of a row
  // once that board is gone.
  vote->winnerRows.makeRow = [board = platform::Weak<QuizBoard>(voteBoard)](int i) {
    return board ? VoteWinnerRow::Build(board->gameObject(), i) : nullptr;
  };
}

}  // namespace brisora
