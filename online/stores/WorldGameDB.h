#pragma once
// The store of the operators' world-activity settings under "worldGame": one record per child, read
// once at start-up and then kept current for theHidden, goldenGoose and gardenFlower (the preset
// only changes at the next start). Records are overwritten in place, so readers may keep them.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "online/stores/BackendDB.h"
#include "records/online/FindTheHiddenData.h"
#include "records/online/GardenFlowerInfoData.h"
#include "records/online/GoldenGooseData.h"
#include "records/online/WorldPresetInfoData.h"
#include "platform/cloud/ValueListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class WorldGameDB : public platform::Behaviour<WorldGameDB, BackendDB> {
 public:
  static constexpr const char* WORLD_GAME_IDX = "worldGame";
  static constexpr const char* FIND_THE_HIDDEN_IDX = "theHidden";
  static constexpr const char* GOLDEN_GOOSE = "goldenGoose";
  static constexpr const char* GARDEN_FLOWER = "gardenFlower";
  static constexpr const char* WORLD_PRESET = "preset";

  platform::Event<> changeTheHiddenDataHandler;
  platform::Event<> changeGoldenGooseHandler;
  platform::Event<> changeGardenFlowerHandler;

  void InitBackendDB() override;
  void LoadData() override;
  void EnterHandleValueChanged() override;
  void SignOut() override;

  const FindTheHiddenData& findTheHiddenData() const { return findTheHiddenData_; }
  const GoldenGooseData& goldenGooseData() const { return goldenGooseData_; }
  const GardenFlowerInfoData& gFlowerInfoData() const { return gFlowerInfoData_; }
  const WorldPresetInfoData& worldPresetInfoData() const { return worldPresetInfoData_; }

  // Each overwrites its record from the child's JSON text; empty or unparsable text changes nothing.
  bool TryToParseFindTheHiddenData(std::string_view json);
  bool TryToParseGoldenGoose(std::string_view json);
  bool TryToParseGardenFlower(std::string_view json);
  bool TryToParsePreset(std::string_view json);

 private:
  using Parser = bool (WorldGameDB::*)(std::string_view);
  platform::Routine ProcessLoadWorldGame();
  void HandleChanged(const platform::cloud::ValueChangedEvent& e, Parser parse, platform::Event<>& changed);

  FindTheHiddenData findTheHiddenData_;
  GoldenGooseData goldenGooseData_;
  GardenFlowerInfoData gFlowerInfoData_;
  WorldPresetInfoData worldPresetInfoData_;
  std::array<bool, 4> readDone_{};
  platform::cloud::ValueListener theHiddenListener_, goldenGooseListener_, gardenFlowerListener_;
};

}  // namespace brisora
