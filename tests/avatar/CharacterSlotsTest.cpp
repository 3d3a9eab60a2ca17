/*
 * Checks how a player's character slots are created, selected, renamed, stored and read back. Most
 * tests boot a guest, change the slots inside an App scope, step the harness so that the writes
 * arrive, and then compare the stored JSON with the live list. Two of them remove the app and boot
 * again on the same data directory to act as a returning player. The last test boots no player and
 * works on a bare component.
 */
#include <gtest/gtest.h>

#include "avatar/items/CharacterSlots.h"
#include "records/lobby/QuestEvents.h"
#include "records/online/LocalDataLoader.h"
#include "tests/online/OnlineFixture.h"

namespace brisora {
namespace {

using test::OnlineFixture;

class Slots : public OnlineFixture {
 protected:
  // Reads the stored array rather than the live list, so a match shows that the write arrived. The
  // user id picks the record instance and is also part of the path.
  platform::data::OrderedJson StoredSlots(platform::App& app) {
    const std::string uid = Player(app).userData.userId;
    return Stored(UserAddress(RecordInstance(uid)), "users/" + uid + "/slotsData");
  }
};

TEST_F(Slots, NewPlayerGetsOneDefaultSlotWrittenByTheWholeRecordSave) {
  platform::App& app = BootGuest();
  User& user = Player(app);
  ASSERT_TRUE(user.characterSlots->IsInit());
  ASSERT_EQ(user.characterSlots->CharacterPartsDataList().size(), 1u);
  EXPECT_EQ(user.characterSlots->CurrentCharacterData().name, "None");
  EXPECT_EQ(user.characterSlots->SelectSlot(), 0);
  const auto stored = StoredSlots(app);
  ASSERT_TRUE(stored.is_array());
  EXPECT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["name"], "None");
}

TEST_F(Slots, AddRenameAndAReturningPlayersSelection) {
  const auto dataDir = h.NewTempDir();
  platform::App& app = BootGuest(dataDir);
  {
    platform::App::Scope s(app);
    CharacterSlots& slots = *Player(app).characterSlots;
    int selected = -1, added = 0, opened = 0;
    // Adds up the amounts of OPEN_CHARACTER_SLOT alone; another goal type adds 0.
    QuestEvents::Install([&opened](QuestGoalType type, int n) { opened += type == QuestGoalType::OPEN_CHARACTER_SLOT ? n : 0; });
    auto onSelect = slots.OnChangeSelectSlot.Subscribe([&](int i) { selected = i; });
    auto onAdd = slots.OnAddSlot.Subscribe([&] { ++added; });
    // Slot 0 exists from the boot, so the two adds make slots 1 and 2, and the newest one ends up
    // selected.
    slots.AddSlot(true);
    slots.AddSlot(true);
    EXPECT_EQ(slots.SelectSlot(), 2);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData("selectSlot"), 2);
    // Renaming acts on the selected slot, so slot 1 is selected first and slots 0 and 2 keep
    // "None".
    slots.SelectSlot(1);
    slots.SetSelectSlotName("Bori");
  }
  h.Step(3);
  const auto stored = StoredSlots(app);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1]["name"], "Bori");
  EXPECT_EQ(stored[2]["name"], "None");
  EXPECT_EQ(stored[0]["name"], "None");

  {  // a selection the record does not have falls back to slot 0
    platform::App::Scope s(app);
    // Three stored slots have indexes 0 to 2, so 5 lies past the end when the player comes back.
    LocalDataLoader::Instance().SaveLocalData("selectSlot", 5);
  }
  h.RemoveApp(app);
  platform::App& again = BootGuest(dataDir);
  CharacterSlots& slots = *Player(again).characterSlots;
  EXPECT_EQ(slots.CharacterPartsDataList().size(), 3u);
  EXPECT_EQ(slots.SelectSlot(), 0);
  EXPECT_EQ(Player(again).userData.selectSlot, 0);
  EXPECT_EQ(slots.CharacterPartsDataList()[1].name, "Bori");
}

TEST_F(Slots, SlotWritesStoreTheWholeRecordAndBothStoredFormsReadBack) {
  const auto dataDir = h.NewTempDir();
  platform::App& app = BootGuest(dataDir);  // slot 0 stored by the whole-record save, reduced
  CharacterData worn;
  worn.name = "Mina";
  worn.skirt = 240007;
  worn.expressionIndex = 3;
  worn.emoticonIndex = 610005;
  worn.frontHairSkinColor = {0.25f, 0.5f, 0.75f, 0.5f};
  {
    platform::App::Scope s(app);
    Player(app).characterSlots->AddSlot(worn);
  }
  h.Step(3);
  const auto stored = StoredSlots(app);
  ASSERT_EQ(stored.size(), 2u);
  const auto full = platform::data::ToJson(worn);
  // Checks that the keys are there, with the missing key as the failure message; the values are
  // compared below for chosen fields.
  for (const auto& [key, value] : full.items()) EXPECT_TRUE(stored[1].contains(key)) << key;
  EXPECT_EQ(stored[1]["name"], "Mina");
  EXPECT_EQ(stored[1]["skirt"], 240007);
  EXPECT_EQ(stored[1]["expressionIndex"], 3);
  EXPECT_EQ(stored[1]["emoticonIndex"], 610005);
  EXPECT_EQ(stored[1]["frontHairSkinColor"]["a"], 0.5);
  EXPECT_FALSE(stored[0].contains("expressionIndex")) << "the whole-record save keeps its reduced form";

  h.RemoveApp(app);
  platform::App& again = BootGuest(dataDir);
  const auto& slots = Player(again).characterSlots->CharacterPartsDataList();
  ASSERT_EQ(slots.size(), 2u);
  // Slot 0 was stored without expressionIndex, yet it equals a default CharacterData, so fields
  // left out of the reduced form read back as defaults.
  EXPECT_EQ(slots[0], CharacterData{});
  EXPECT_EQ(slots[1].name, "Mina");
  EXPECT_EQ(slots[1].skirt, 240007);
  EXPECT_FLOAT_EQ(slots[1].frontHairSkinColor.b, 0.75f);
}

TEST_F(Slots, WornCodesAcrossSlots) {
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  CharacterSlots& slots = *app.CreateGameObject("User")->AddComponent<CharacterSlots>();
  CharacterData a, b, c;
  a.skirt = b.skirt = 240007;  // c keeps the base skirt
  a.acc_leftHand = 330004;     // left hand only
  c.acc_rightHand = 330009;
  slots.CharacterPartsDataList() = {a, b, c};
  // The list has one entry per wearing slot, duplicates kept, and leaves out the base skirt of c.
  EXPECT_EQ(slots.GetUsePartList(CharacterPartType::BOTTOM_SKIRT), (std::vector<int>{240007, 240007}));
  EXPECT_EQ(slots.GetUseItemCount(CharacterPartType::BOTTOM_SKIRT, 240007), 2);
  EXPECT_EQ(slots.GetUsePartList(CharacterPartType::ACCESSORY_HAND), (std::vector<int>{330004, 330009}));
  // The list joins both hands, but this count does not include the left one: 330004 gives 0 and
  // 330009 on the right gives 1.
  EXPECT_EQ(slots.GetUseItemCount(CharacterPartType::ACCESSORY_HAND, 330004), 0);
  EXPECT_EQ(slots.GetUseItemCount(CharacterPartType::ACCESSORY_HAND, 330009), 1);

  const std::string json = slots.GetSlotListJsonData();
  // A failed parse returns false and leaves the three slots as they were.
  EXPECT_FALSE(slots.SetSlotListJsonData("{not json"));
  EXPECT_EQ(slots.CharacterPartsDataList().size(), 3u);
  // Emptied first, so that slot 0 can have come back from the JSON alone.
  slots.CharacterPartsDataList().clear();
  ASSERT_TRUE(slots.SetSlotListJsonData(json));
  EXPECT_EQ(slots.CharacterPartsDataList()[0].acc_leftHand, 330004);
}

}  // namespace
}  // namespace brisora
