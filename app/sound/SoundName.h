#pragma once
// The ids under which the app's sounds are requested; the value is the position in this list.

#include <optional>
#include <string_view>

namespace brisora {

enum class SoundName {
  Click,
  LobbyBGM,
  InGameBGM,
  WorldMapClick,
  ChatSend,
  PopUp,
  Lobby_CharacterSweep,
  Lobby_QuestSuccessPop,
  Lobby_ItemMount,
  Lobby_RandomBox_Open_Yellow,
  Lobby_RandomBox_Open_Ruby,
  Lobby_RandomBox_Open_Dia,
  Lobby_RandomBox_Idle,
  Common_Shutter,
  Common_Button_Back,
  ScreenShot,
  CountHeart,
  GetHeart,
  GetCoin,
  GetCrystal,
  CountCrystal,
  CountCoin,
  UIBack,
  RandomIdle,
  SitDown,
  StandUp,
  WorldClick,
  ChatWindowBtn,
  WorldPopUp,
  StarEffect,
  PlumBGM,
  PlumPerfect,
  PlumFirework,
  PlumClear,
  PlumGoodPop,
  PlumBlockPop,
  PlumButtonClick,
};

inline constexpr int kSoundNameCount = 37;

// The id's name as written ("Lobby_ItemMount"); "" for a value outside the list.
const char* SoundNameText(SoundName n);
std::optional<SoundName> ParseSoundName(std::string_view text);

}  // namespace brisora
