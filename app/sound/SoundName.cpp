/*
 * Converts sound ids to text and back through one table indexed by the enum value, so both
 * directions use the same spelling.
 */
#include "app/sound/SoundName.h"

#include <array>

namespace brisora {

namespace {

// Must follow the order of SoundName. A list that is too short still compiles and ends in null
// pointers, which ParseSoundName would then compare against.
constexpr std::array<const char*, kSoundNameCount> kNames = {
    "Click",
    "LobbyBGM",
    "InGameBGM",
    "WorldMapClick",
    "ChatSend",
    "PopUp",
    "Lobby_CharacterSweep",
    "Lobby_QuestSuccessPop",
    "Lobby_ItemMount",
    "Lobby_RandomBox_Open_Yellow",
    "Lobby_RandomBox_Open_Ruby",
    "Lobby_RandomBox_Open_Dia",
    "Lobby_RandomBox_Idle",
    "Common_Shutter",
    "Common_Button_Back",
    "ScreenShot",
    "CountHeart",
    "GetHeart",
    "GetCoin",
    "GetCrystal",
    "CountCrystal",
    "CountCoin",
    "UIBack",
    "RandomIdle",
    "SitDown",
    "StandUp",
    "WorldClick",
    "ChatWindowBtn",
    "WorldPopUp",
    "StarEffect",
    "PlumBGM",
    "PlumPerfect",
    "PlumFirework",
    "PlumClear",
    "PlumGoodPop",
    "PlumBlockPop",
    "PlumButtonClick",
};

// PlumButtonClick has the value 36, so the count must be 37. An id appended after it has to
// replace it here.
static_assert(static_cast<int>(SoundName::PlumButtonClick) + 1 == kSoundNameCount);

}  // namespace

const char* SoundNameText(SoundName n) {
  const int i = static_cast<int>(n);
  return i >= 0 && i < kSoundNameCount ? kNames[i] : "";
}

std::optional<SoundName> ParseSoundName(std::string_view text) {
  for (int i = 0; i < kSoundNameCount; ++i)
    if (text == kNames[i]) return static_cast<SoundName>(i);
  return std::nullopt;
}

}  // namespace brisora
