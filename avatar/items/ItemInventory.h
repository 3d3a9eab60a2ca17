#pragma once
// The signed-in player's owned items: item code -> owned count (owned at 1 and more). Loaded once
// per sign-in from the record's "userInventoryData" node and written back whole after every
// change. The node holds one text per part type: element k of it is the count of base + k, or " "
// when none is owned, joined by "," (" ,2, , ,1" = two of base + 1 and one of base + 4).
// Counts never go below 0; a code spent down to 0 keeps its entry until the next load.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Event.h"
#include "platform/data/Json.h"
#include "platform/render/Texture.h"

namespace brisora {

struct ItemData;
struct UserInventoryData;

class ItemInventory {
 public:
  static constexpr const char* kNodeName = "userInventoryData";
  // Node member of each part type 1..22, in type order (also the node's member order).
  static constexpr std::array<const char*, 22> kMembers = {
      "frontHair", "backHair", "eye",       "eyebrow",  "mouth",     "face",    "inner",   "outer",
      "pant",      "skirt",    "onepiece",  "shoes",    "socks",     "acc_head", "acc_eye", "acc_ear",
      "acc_mouth", "acc_neck", "acc_hand",  "acc_body", "acc_face",  "acc_background"};
  static constexpr int kDeveloperGrantCount = 100;

  struct InventoryInfo {
    int itemCode = 0;
    int maxItemCount = 0;  // owned
    int useItemCount = 0;  // avatar slots wearing it
    std::shared_ptr<platform::render::Texture> texture;
  };

  // Raised after every grant.
  platform::Event<> OnAddItemEvent;
  // New-item marks: marked on every positive grant (not for the starting items), cleared on every
  // spend. Start as the App's new-item list; unset = no marks.
  std::function<void(int code)> addNewItem;
  std::function<void(int code)> removeNewItem;
  // The icon of an item code. Starts as the icon cache's picture; unset = no icon.
  std::function<std::shared_ptr<platform::render::Texture>(int code, CharacterPartType type)> partsIcon;

  ItemInventory();

  // Loads the map from the player's record; grants the starting items when it holds no node.
  void Init();
  // Decodes one node member already split at ","; `startIndex` is the type's base code.
  void Init(int startIndex, std::span<const std::string_view> parse);
  bool IsInit() const { return isInit_; }

  // One of every rarity-1 catalogue row, without new-item marks, then one save.
  void GetDefaultItems();
  int GetItemCount(int itemCode) const;
  // Adds `count` (may be 0 or negative; the result is at least 0).
  void GetItem(int itemCode, int count, bool isSave);
  // Spends `count` (at least 1) of an item owned that often; false and no change otherwise.
  bool UseItem(int itemCode, int count);
  // Developer grant: 100 of every item of every type that has no entry yet.
  void GetAll();
  void SaveInventory();

  std::vector<InventoryInfo> GetInventroyInfo(CharacterPartType type) const;
  // The advertisement-offer candidates of a type: its customisation-flagged rows the player owns
  // none of, in catalogue order, padded with nulls to ItemAdsInventory::ADS_ITEM_COUNT entries.
  // `count` is not read.
  std::vector<const ItemData*> GetShowCustomizeItem(CharacterPartType type, int count) const;

  // The node member text of one type from the map.
  std::string BuildMemberText(CharacterPartType type) const;
  // The whole node (members in kMembers order) from the map.
  platform::data::OrderedJson BuildNode() const;

 private:
  // The last index k written and listed for a type: its item count, or further when the map holds
  // a code above it (kept rather than dropped).
  int LastIndex(CharacterPartType type) const;
  void Decode(const UserInventoryData& node);
  void Add(int itemCode, int count);

  std::map<int, int> jsonObject_;
  bool isInit_ = false;
  bool markNew_ = true;
};

}  // namespace brisora
