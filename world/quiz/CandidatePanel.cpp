/*
 * Refills a row for a player and makes it visible, so one row can serve different players in turn.
 */
#include "world/quiz/CandidatePanel.h"

#include "platform/core/GameObject.h"

namespace brisora {

void CandidatePanel::Show(const std::string& userId, const std::string& name, bool marked) {
  targetUserId = userId;
  gameObject()->SetActive(true);
  if (platform::ui::Label* n = txtName.get()) n->set_text(name);
  mark.Paint(marked);
}

}  // namespace brisora
