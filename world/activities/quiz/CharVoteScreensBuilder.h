#pragma once
// Builds the popular vote's screens (setting, ballot, standings) with their row makers and their
// manager under the quiz window's contents area. The quiz window builder calls it.

#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace brisora {

class CandidatePanel;
class CharVoteMgr;

class CharVoteScreensBuilder {
 public:
  static constexpr int kColumns = 3;

  static CharVoteMgr* Build(platform::GameObject* contents);

 private:
  static void BuildSetting(CharVoteMgr& mgr, platform::GameObject* root);
  static void BuildJoin(CharVoteMgr& mgr, platform::GameObject* root);
  static void BuildProgress(CharVoteMgr& mgr, platform::GameObject* root);
  // A candidate row of the grid under `parent` at cell `i`; its taps go to `tapped`.
  static CandidatePanel* CandidateCell(platform::GameObject* parent, const std::string& name, int i,
                                       std::function<void(CandidatePanel&)> tapped);
};

}  // namespace brisora
