#pragma once
// The player's avatar slots: one avatar record per slot, the selected slot and a portrait per slot.
// The list is the player record's `slotsData` itself, so the record and the slots never drift; the
// selection is mirrored into the record and the stored setting "selectSlot". Slot writes go to
// users/<uid>/slotsData/<i> without waiting, each slot in the avatar record's full JSON form (the
// whole-record save stores a reduced form; the record reader takes either).

#include <memory>
#include <string>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "records/avatar/CharacterPartType.h"
#include "records/online/UserData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/render/Texture.h"

namespace brisora {

class CharacterSlots : public platform::Behaviour<CharacterSlots> {
 public:
  static constexpr const char* kSelectSlotKey = "selectSlot";
  using Portraits = std::vector<std::shared_ptr<platform::render::Texture>>;

  platform::Event<int> OnChangeSelectSlot;
  platform::Event<> OnAddSlot, OnRemoveSlot, OnChangeData;

  // The record whose slots this holds (the player state binds its record; a private one until then).
  void Bind(UserData& record) { record_ = &record; }

  void Init();
  bool IsInit() const { return isInit_; }

  std::vector<CharacterData>& CharacterPartsDataList() { return record_->slotsData; }
  const std::vector<CharacterData>& CharacterPartsDataList() const { return record_->slotsData; }
  CharacterData& CurrentCharacterData() { return record_->slotsData.at(static_cast<size_t>(selectSlot_)); }
  int SelectSlot() const { return selectSlot_; }
  void SelectSlot(int value);

  void LoadSelectSlot();
  void SaveSelectSlot();
  void AddSlot(bool isSave);
  void AddSlot(CharacterData data);
  void SetCharacterData(int index, CharacterData data);
  void SaveSlotData();
  void RemoveSlot(int index);
  void SetSelectSlotName(const std::string& name);

  std::vector<int> GetUsePartList(CharacterPartType type) const;
  int GetUseItemCount(CharacterPartType type, int code) const;

  std::string GetSlotListJsonData() const;
  // Replaces the list by the records of a list-wrapper text; false (list unchanged) when unreadable.
  bool SetSlotListJsonData(const std::string& jsonData);

  Portraits& CharacterProfileTextures() { return characterProfileTextures_; }
  void CharacterProfileTextures(Portraits textures) { characterProfileTextures_ = std::move(textures); }

 private:
  void Append(CharacterData data);
  void WriteAllSlots();

  UserData ownRecord_;
  UserData* record_ = &ownRecord_;
  int selectSlot_ = 0;
  bool isInit_ = false;
  Portraits characterProfileTextures_;
};

}  // namespace brisora
