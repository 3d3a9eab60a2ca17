/*
 * Moves poses between stored JSON and the avatar's rig. LoadPose reads a pose resource with
 * GetPoseData and applies it through SetCharacterPose, which turns the avatar, places the bones,
 * sets the sort data and updates the skirt, in that order. GetCharacterPoseData goes the other way
 * and reads the current rig into a record, which SavePose writes to a file in developer builds.
 */
#include "avatar/pose/CharacterPose.h"

#include <array>
#include <string>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/sort/CharacterFrontSpriteSort.h"
#include "avatar/sort/CharacterSideSpriteSort.h"
#include "avatar/rig/CharacterSkirt.h"
#include "platform/core/Log.h"
#include "platform/data/AtomicFile.h"
#include "platform/data/Resources.h"
#include "util/GachaFunction.h"

namespace brisora {

using CharacterCody::Character;
using B = CharacterBone;
namespace data = platform::data;

namespace {

// Head first, then down the body.
constexpr std::array<B::Index, B::kCount> kApplyOrder = {
    B::HEAD,       B::TORSO,     B::HIP,     B::L_UPPERARM, B::L_FOREARM, B::L_HAND, B::R_UPPERARM,
    B::R_FOREARM, B::R_HAND,    B::L_THIGH, B::L_SHIN,     B::R_THIGH,   B::R_SHIN};

}  // namespace

CharacterBone* CharacterPose::TargetCharacterBone() {
  CharacterDirection* avatar = characterDirection.get();
  Character* rig = avatar ? avatar->TargetCharacter() : nullptr;
  return rig ? rig->CharacterBone() : nullptr;
}

data::Result<CharacterPoseData> CharacterPose::GetPoseData(std::string_view fileName) {
  const std::string path = kFolder + std::string(fileName);
  const auto text = data::Resources::Instance().LoadText(path);
  // A missing resource and unreadable JSON both come back as an error, so the avatar is untouched
  // when loading fails.
  if (!text) return data::Error{"no pose " + path};
  return data::JsonRead<CharacterPoseData>(*text);
}

bool CharacterPose::SetCharacterPose(const CharacterPoseData& pose) {
  CharacterDirection* avatar = characterDirection.get();
  const auto view = CharacterPoseData::ParseDirection(pose.direction);
  // Checked before anything moves: an unknown direction name leaves the avatar as it was.
  if (!avatar || !view) return false;
  avatar->SetDirection(*view);
  // Asked for only after the turn, so the bones and sorting below belong to the rig the avatar
  // targets in the new view.
  Character* rig = avatar->TargetCharacter();
  if (!rig) return false;
  if (CharacterBone* bones = rig->CharacterBone())
    for (B::Index i : kApplyOrder) B::SetBonePos(bones->Get(i), pose.Bone(i));
  if (*view == CharacterDirectionType::F) {
    // The cast gives null when the rig has no front sorter; the pose then keeps its bones and just
    // skips the sort data. The side branch works the same way.
    if (auto* sort = dynamic_cast<CharacterFrontSpriteSort*>(rig->CharacterSpriteSort()))
      sort->set_SortData(pose.frontSortData);
  } else if (auto* sort = dynamic_cast<CharacterSideSpriteSort*>(rig->CharacterSpriteSort())) {
    sort->set_SortData(pose.sideSortData);
  }
  if (CharacterSkirt* skirt = rig->CharacterSkirt()) skirt->UpdateSkirtBone();  // follows the posed legs
  return true;
}

bool CharacterPose::LoadPose(std::string_view fileName) {
  auto pose = GetPoseData(fileName);
  if (!pose.ok()) {
    platform::Log::Error("pose load failed: " + pose.error());
    return false;
  }
  GachaFunction::Log("pose converted");
  // By now the turn may already have happened: a missing rig is found only after SetDirection.
  if (!SetCharacterPose(pose.value())) {
    platform::Log::Error("pose load failed: no view " + pose.value().direction);
    return false;
  }
  GachaFunction::Log("pose applied");
  return true;
}

CharacterPoseData CharacterPose::GetCharacterPoseData() {
  CharacterPoseData pose;
  CharacterDirection* avatar = characterDirection.get();
  Character* rig = avatar ? avatar->TargetCharacter() : nullptr;
  // Without a rig the caller gets a default record, not an error.
  if (!rig) return pose;
  pose.direction = CharacterPoseData::DirectionName(avatar->NowDirection());
  // A bone the rig lacks keeps the default values of the record.
  if (CharacterBone* bones = rig->CharacterBone())
    for (int i = 0; i < B::kCount; ++i)
      if (B::Bone* bone = bones->Get(static_cast<B::Index>(i))) pose.Bone(static_cast<B::Index>(i)).SetPos(bone->transform());
  // Both casts are tried without looking at the view. The one that does not match the rig's sorter
  // gives null and leaves its part of the record at the default.
  if (auto* sort = dynamic_cast<CharacterFrontSpriteSort*>(rig->CharacterSpriteSort())) pose.frontSortData = sort->SortData();
  if (auto* sort = dynamic_cast<CharacterSideSpriteSort*>(rig->CharacterSpriteSort())) pose.sideSortData = sort->SortData();
  return pose;
}

#ifdef BRISORA_DEVELOPER
data::Result<std::filesystem::path> CharacterPose::SavePose(std::string_view defaultName) {
  const std::string name = defaultName.empty() ? kNewPoseName : std::string(defaultName);
  // The name becomes a single file name inside the Pose folder, so path separators and the two dot
  // names are refused.
  if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    return data::Error{"not a pose name: " + name};
  const std::filesystem::path folder = data::Resources::Instance().root() / "Pose";
  std::filesystem::path target = folder / (name + ".json");
  std::string saved = name;
  // Existing files are not overwritten by choice of name: if "wave" is taken, "wave1" is tried,
  // then on to "wave10". If that exists too, n is 11 and the save ends with an error.
  for (int n = 1; std::filesystem::exists(target); ++n) {
    if (n > 10) return data::Error{"every numbered file of " + name + " exists"};
    saved = name + std::to_string(n);
    target = folder / (saved + ".json");
  }
  const auto written = data::AtomicFile::Write(target, data::JsonWrite(GetCharacterPoseData(), true));
  if (!written.ok()) return data::Error{written.error()};
  GachaFunction::Log("pose saved: " + saved);
  // The path carries the number that was added, so the caller learns which file was written.
  return target;
}
#endif

}  // namespace brisora
