/*
 * Shows and hides the invitation by switching its whole game object, whose own active flag is what
 * shown() reports.
 */
#include "world/activities/oxquiz/OXQuizInvitePanel.h"

#include "platform/core/GameObject.h"

namespace brisora {

void OXQuizInvitePanel::InitOXQuizInvitePanel() { ActiveQuizInvitePanel(false); }
void OXQuizInvitePanel::ActiveQuizInvitePanel(bool show) { gameObject()->SetActive(show); }
bool OXQuizInvitePanel::shown() const { return gameObject()->activeSelf(); }

}  // namespace brisora
