/*
 * Drives the giveaway picker of the two quiz setting screens by tapping and checks when the slot
 * shows a picture. The player first gets a spare front hair, then a setting screen is opened, and
 * Pick() goes from the slot's button through the item list to the confirm button. The short-answer
 * slot is kept as one pointer while its screen closes and reopens, so the same slot is compared
 * before and after.
 */
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "tests/world/activities/quiz/QuizWorld.h"
#include "world/activities/quiz/GiveawaySlot.h"

namespace brisora {

class GiveawaySlotTest : public QuizWorld {
 protected:
  static GiveawaySlot* Slot(Client& c, const char* button) {
    platform::GameObject* go = c.app->Find(button);
    return go ? go->GetComponent<GiveawaySlot>() : nullptr;
  }
  // The picture counts as shown only while the add icon is hidden. A closed setting screen also
  // gives false, so a check that nothing is shown means something only while the screen is open.
  static bool PictureShown(GiveawaySlot* slot) {
    return slot->imgGiveaway->gameObject()->activeInHierarchy() && !slot->addGiveawayIconObj->activeInHierarchy();
  }
  // One more of the player's first front hair, so that one is free to pick.
  static void GrantSpareHair(Client& c) {
    // User::Instance() is looked up per App, so the scope has to name this client before the
    // inventory is touched.
    platform::App::Scope s(*c.app);
    ItemInventory* items = User::Instance()->itemInventory;
    const auto owned = items->GetInventroyInfo(CharacterPartType::HAIR_FRONT);
    ASSERT_FALSE(owned.empty());
    items->GetItem(owned.front().itemCode, 1, false);
  }
  // Opens the picker from `button`, picks the first listed front hair and confirms.
  void Pick(Client& c, const char* button) {
    ASSERT_TRUE(c.finger->Tap(button));
    h.Step(5);
    ASSERT_TRUE(Shown(*c.app, "inventoryObj"));
    platform::GameObject* cell = nullptr;
    // Looks through cells 0 to 39 and keeps the first active one; inactive cells are passed over.
    for (int i = 0; i < 40 && !cell; ++i)
      if (platform::GameObject* go = c.app->Find("characterItemButton" + std::to_string(i)); go && go->activeInHierarchy())
        cell = go;
    ASSERT_TRUE(cell) << "a front hair is listed";
    ASSERT_TRUE(c.finger->Tap(cell));
    ASSERT_TRUE(c.finger->Tap("btnCompleteItem"));
    h.Step(5);
  }
  static bool Shown(platform::App& app, const char* name) {
    platform::GameObject* go = app.Find(name);
    return go && go->activeInHierarchy();
  }
};

// The short-answer screen shows a picked giveaway until it opens again; done without a choice and
// the multiple-choice screen show nothing.
TEST_F(GiveawaySlotTest, TheShortAnswerScreenShowsAPickAndTheMultipleChoiceScreenIgnoresIt) {
  Client a = Join();
  GrantSpareHair(a);
  OpenSetting(a, "btnQuizSubjectiveAnswer");
  GiveawaySlot* shortAnswer = Slot(a, "btnAddGiveawaySubjectiveAnswer");
  ASSERT_TRUE(shortAnswer);
  EXPECT_FALSE(PictureShown(shortAnswer));
  ASSERT_TRUE(a.finger->Tap("btnAddGiveawaySubjectiveAnswer"));
  h.Step(5);
  ASSERT_TRUE(a.finger->Tap("btnCompleteItem"));
  EXPECT_FALSE(Shown(*a.app, "inventoryObj"));
  EXPECT_FALSE(PictureShown(shortAnswer)) << "done without a choice picks nothing";

  Pick(a, "btnAddGiveawaySubjectiveAnswer");
  EXPECT_TRUE(PictureShown(shortAnswer));
  ASSERT_TRUE(a.finger->Tap("btnCloseSubjectiveSetting"));
  // The screen has to be open again before the check below, since a closed one would report no
  // picture anyway.
  OpenSetting(a, "btnQuizSubjectiveAnswer");
  EXPECT_FALSE(PictureShown(shortAnswer)) << "a new setting starts without a giveaway";
  ASSERT_TRUE(a.finger->Tap("btnCloseSubjectiveSetting"));

  OpenSetting(a, "btnQuizMultipleChoice");
  Pick(a, "btnAddGiveawayMultipleChoice");
  EXPECT_FALSE(PictureShown(Slot(a, "btnAddGiveawayMultipleChoice")));
  EXPECT_TRUE(Shown(*a.app, "MultipleChoiceSetting")) << "the setting screen stays open";
}

}  // namespace brisora
