#pragma once
// Costume presets in the world: the player watches a rewarded advertisement, the roulette picks a
// costume and the own avatar wears it for everybody in the room for rTime seconds ("RPCChangePreset"
// to all, again to each player who arrives meanwhile, "RPCCRestorePreset" at the end); the next
// roulette is offered cTime seconds after that. The last costume is kept in stored settings
// ("CHAR_PRESET_INFO"), so a costume goes on in the next room for the time it has left; leaving the
// world while it is worn ends it and drops the cooldown. Times are server times. A costume call
// changes only the avatar of the player who sent it (the room's sender stamp).

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/data/DateTime.h"
#include "records/online/WorldPresetInfoData.h"
#include "world/presets/CharPresetInfo.h"
#include "world/presets/PresetSetting.h"
#include "world/presets/ResultPreset.h"

namespace platform::rooms {
class NetworkView;
struct RemoteCall;
}  // namespace platform::rooms

namespace brisora {

namespace world {
class Character;
}
class CharacterCaptureCamera;
class PresetMainPanel;
struct CharacterData;

class PresetManager : public platform::Behaviour<PresetManager> {
 public:
  using DateTime = platform::data::DateTime;

  static constexpr const char* kComponent = "PresetManager";
  static constexpr int kViewId = 31;  // the scene view carrying the costume calls
  static constexpr const char* CHAR_PRESET_INFO = "CHAR_PRESET_INFO";
  static constexpr const char* kChangeEffect = "ChangeEffect";
  static constexpr int kThumbnailSize = 256;
  static constexpr float kTimerTick = 1.0f;  // the restore timer looks at the server time this often

  platform::Weak<platform::rooms::NetworkView> networkView;
  platform::Weak<PresetMainPanel> presetMainPanel;
  PresetSetting presetSetting;
  platform::Weak<CharacterCaptureCamera> displayCharacter;  // renders the costumes' pictures
  std::optional<CharPresetInfo> curCharPresetInfo;
  bool isInit = false;

  static std::optional<CharPresetInfo> TryToParsePresetInfo(const std::string& _jStr) {
    return CharPresetInfo::Parse(_jStr);
  }

  void InitMgr();
  void OnClickedPresetPanel();
  void TryToChangeChar(const PresetInfo& _pInfo);
  void JoinPlayer(const std::string& _uId);
  void LeaveWorld(const std::string& _uId);
  ResultPreset CheckCharPreset(DateTime _now) const;
  void ChangePreset();
  // The costume time and cooldown of the world-game settings.
  static WorldPresetInfoData Timing();

  void Awake() override;

 private:
  void Now(std::function<void(DateTime)> then);
  void StartRestore(float seconds);
  platform::Routine ProcessTimer(float _rTime);
  void RenderThumbnails();
  // The avatar of `uId` when the call's sender owns it, else null.
  static world::Character* SendersAvatar(const platform::rooms::RemoteCall& call, const std::string& uId);
  void RPCChangePreset(const platform::rooms::RemoteCall& call, const std::string& uId, const std::string& json);
  void RPCCRestorePreset(const platform::rooms::RemoteCall& call, const std::string& uId);
  static void Wear(world::Character& avatar, const CharacterData& outfit);
  // The worn costume's outfit as JSON; empty when the stored place names no costume.
  std::string OutfitJson() const;

  platform::RoutineHandle timer_;
};

}  // namespace brisora
