#pragma once
// One true/false question (answer true is O) and the question table "Json/OXQuizData"; only the
// question, the answer and the explanation are used.

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace brisora {

struct OXQuizData {
  std::string idx;
  int level = 0;
  std::string question;
  bool answer = false;
  std::string explanation;
  bool isOfficial = false;
};
BRISORA_RECORD(OXQuizData, idx, level, question, answer, explanation, isOfficial)

struct OXQuizDataContainer {
  static constexpr const char* kResource = "Json/OXQuizData";
  std::vector<::brisora::OXQuizData> OXQuizData;
};
BRISORA_RECORD(OXQuizDataContainer, OXQuizData)

}  // namespace brisora
