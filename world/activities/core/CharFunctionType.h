#pragma once
// The kind of a per-avatar activity and of its request record.

namespace brisora {

enum class CharFunctionType {
  NONE = 0,
  HIFIVE = 1,
  SIT = 2,
  MultipleChoice = 3,
  FOLLOWDANCE = 4,
  SITDOWN = 5,
  SubjectiveAnswer = 6,
  CharacterVote = 7,
  DANCE_STAGE = 8,
  GardenFlower = 9,
};

}  // namespace brisora
