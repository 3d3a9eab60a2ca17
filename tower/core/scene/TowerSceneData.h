#pragma once
// The tower's scene data while the tower lobby is a stand-in: the Tower_ sound clips, the
// achievement and best-score tables.

namespace brisora {

class M_DataManager;
class M_SoundManager;

struct TowerSceneData {
  static void FillSounds(M_SoundManager& sound);
  static void FillTables(M_DataManager& data);
};

}  // namespace brisora
