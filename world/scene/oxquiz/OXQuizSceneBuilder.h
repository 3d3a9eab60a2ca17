#pragma once
// Builds the "OXQuiz" scene: the world scene's parts on the quiz hall's layout
// ("World/OXQuizLayout", read once per App) without the world's activities, the OX quiz's own
// parts, and OXQuizManager as the root. Null (logged) when the hall's layout cannot be read.

namespace brisora {

class OXQuizManager;

class OXQuizSceneBuilder {
 public:
  static constexpr const char* kScene = "OXQuiz";
  static constexpr const char* kLayout = "World/OXQuizLayout";

  static OXQuizManager* Build();
};

}  // namespace brisora
