#pragma once
// One row of the vote's standings: rank, face and name, a bar of the candidate's share, the count.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class ProfileFace;

class CandidateResultPanel : public platform::Behaviour<CandidateResultPanel> {
 public:
  platform::Weak<platform::ui::Image> voteRateBar;
  platform::Weak<platform::ui::Label> txtCharNick, txtResult, txtRank;
  platform::Weak<ProfileFace> face;
};

}  // namespace brisora
