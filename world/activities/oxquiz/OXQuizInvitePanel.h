#pragma once
// The OX quiz invitation: shown or hidden as a whole; its join button goes to the invite manager.

#include "platform/core/Behaviour.h"

namespace brisora {

class OXQuizInvitePanel : public platform::Behaviour<OXQuizInvitePanel> {
 public:
  void InitOXQuizInvitePanel();
  void ActiveQuizInvitePanel(bool show);
  bool shown() const;
};

}  // namespace brisora
