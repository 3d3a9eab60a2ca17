#pragma once
// The review prompt: once per installation, at the first lobby start outside the first-run
// tutorial after five world entries or avatar saves ("reviewCount"); its button opens the store page.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class ReviewManager : public platform::Behaviour<ReviewManager> {
 public:
  static constexpr int kDueCount = 5;

  platform::Weak<platform::GameObject> reviewPanel;  // scene
  platform::Weak<platform::GameObject> bgRectTr;     // scene: its window, scaled open and closed
  static constexpr float kScaleSeconds = 0.25f;

  void InitReviewMgr();
  // True when the prompt opened now.
  bool CountLobby();
  void ClosePanel();
  void OpenReview();
  void GotoStore();
  void OnClickedClose();
  static std::string StoreLink();

  static ReviewManager* Build(platform::GameObject* parent);
};

}  // namespace brisora
