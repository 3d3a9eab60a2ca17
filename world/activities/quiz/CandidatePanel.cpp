/*
 * Fills one pooled row for a player; when the face cannot be shown the row hides itself again,
 * though targetUserId already holds the new id.
 */
#include "world/activities/quiz/CandidatePanel.h"

#include "platform/core/GameObject.h"
#include "world/activities/quiz/ProfileFace.h"

namespace brisora {

bool CandidatePanel::Show(const std::string& userId, bool marked) {
  targetUserId = userId;
  gameObject()->SetActive(true);
  ProfileFace* f = face.get();
  if (!f || !f->Show(userId)) {
    gameObject()->SetActive(false);
    return false;
  }
  if (platform::ui::Label* n = txtName.get()) n->set_text(ProfileFace::NameOf(userId));
  mark.Paint(marked);
  return true;
}

}  // namespace brisora
