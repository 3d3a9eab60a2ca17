#pragma once
// Costume presets: after a rewarded advertisement the roulette's costume is worn by the own avatar
// for everybody for rTime seconds ("RPCChangePreset" to all and to each arrival, "RPCCRestorePreset"
// at the end, by the server clock), then the roulette waits cTime more. The costume is kept under
// "CHAR_PRESET_INFO" (it goes on again in the next room; leaving while worn ends it and the cooldown).
// A costume call changes only the avatar of its sender (the room's stamp).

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
