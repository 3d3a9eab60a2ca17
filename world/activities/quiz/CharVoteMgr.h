#pragma once
// The popular vote's screens in the quiz window: setting, ballot and standings (at most one
// shows). Processing holds on the asker's client from completing the setting until the vote ends
// there. A vote's result closes a ballot or standings screen open for it.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/activities/quiz/WorldFunctionUIManager.h"

namespace brisora {

class CharVoteJoinMgr;
class CharVoteSettingMgr;
class CharVoteShowProgressMgr;
class CharacterVoteFunction;
class CharacterVoteFunctionData;

class CharVoteMgr : public platform::Behaviour<CharVoteMgr, WorldFunctionUIManager> {
 public:
  platform::Weak<CharVoteSettingMgr> settingMgr;
  platform::Weak<CharVoteJoinMgr> joinMgr;
  platform::Weak<CharVoteShowProgressMgr> showProgressMgr;

  CharVoteMgr() { worldQuizType = WorldQuizType::CharacterVote; }

  void InitWorldFunctionUIMgr() override;
  void ActiveSetting(bool _b) override;
  void ActiveJoin(bool _b);
  void ActiveResult(bool _b);
  bool CheckProcessing() override;
  void LeavePlayer(const std::string& _uId) override;

  void CompleteSetting(CharacterVoteFunctionData& record);
  void JoinVote(CharacterVoteFunction& vote);
  void ShowVoteProgress(CharacterVoteFunction& vote);
  void DoneVote(const std::string& askerId);
  void EndCharacterVote();
  void CloseCharVotePanel();

 private:
  enum class Screen { SETTING, JOIN, RESULT };
  void Show(Screen screen, bool on);
};

}  // namespace brisora
