#pragma once
// Applies stored poses ("Pose/<name>") to a two-view avatar, and describes or saves its current
// pose for authoring.

#include <filesystem>
#include <string_view>

#include "avatar/pose/CharacterPoseData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/data/Result.h"

namespace brisora {

class CharacterDirection;
class CharacterBone;

class CharacterPose : public platform::Behaviour<CharacterPose> {
 public:
  static constexpr const char* kFolder = "Pose/";
  static constexpr const char* kDefaultPose = "DefaultPose";
  static constexpr const char* kNewPoseName = "NewCharacterPose";

  platform::Weak<CharacterDirection> characterDirection;  // set in the scene

  // The bones of the rig of the avatar's current view; null without an avatar.
  CharacterBone* TargetCharacterBone();

  // The pose record of "Pose/<fileName>"; an error when missing or unreadable.
  static platform::data::Result<CharacterPoseData> GetPoseData(std::string_view fileName);
  // Switches the view, moves the bones and sets the sort flags; a direction other than "F" or
  // "S" changes nothing and gives false.
  bool SetCharacterPose(const CharacterPoseData& data);
  bool LoadPose(std::string_view fileName);
  bool LoadDefaultPose() { return LoadPose(kDefaultPose); }
  CharacterPoseData GetCharacterPoseData();

#ifdef BRISORA_DEVELOPER
  // Writes the current pose to <resources>/Pose/<name>.json, or <name>1..10.json when taken;
  // gives the file written. Refuses names that are not plain file names and a taken <name>10.
  platform::data::Result<std::filesystem::path> SavePose(std::string_view defaultName);
  platform::data::Result<std::filesystem::path> SaveDefaultPose() { return SavePose(kDefaultPose); }
#endif
};

}  // namespace brisora
