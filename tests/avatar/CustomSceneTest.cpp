/*
 * Plays through the avatar customisation scene as a player would and checks what each step
 * changes. The CustomScene fixture boots a guest, hands out a few items and records scene moves
 * and quest progress. A tap on a part button should reach the front rig, the side rig and the
 * current slot together, while the stored record changes when the player confirms a save. Open
 * must run before the helpers that use the scene, and direct calls into the app are wrapped in an
 * App scope, with frames stepped afterwards where layout or writes are awaited.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/analytics/AnalyticsManager.h"
#include "app/widgets/UiPalette.h"
#include "avatar/items/ItemInventory.h"
#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterDirection.h"
#include "avatar/custom/CharacterPartButton.h"
#include "avatar/custom/CharacterPartButtonContainer.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomSceneBuilder.h"
#include "avatar/custom/CustomTopUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/lobby/QuestEvents.h"
#include "records/lobby/TutorialState.h"
#include "records/online/LocalDataLoader.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/common/Finger.h"
#include "tests/common/TempDir.h"
#include "tests/online/OnlineFixture.h"

namespace brisora {
namespace {

using Type = CharacterPartType;
namespace ui = platform::ui;

// Codes no new player owns.
constexpr int kHair = 120004, kOtherHair = 120007, kHat = 280004, kRightHand = 330002, kLeftHand = 330005;

class CustomScene : public test::OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    app = &BootGuest();
    finger.emplace(h, *app);
    platform::App::Scope s(*app);
    user = User::Instance();
    // Sums the progress per goal type, so a test can check how much was raised.
    QuestEvents::Install([this](QuestGoalType type, int n) { quests[type] += n; });
    // These tests dress the avatar; no first-run tutorial runs unless a test says so.
    TutorialState::Install([this] { return tutorialStep; });
    auto* analytics = app->CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    analytics->Init(user->userData.userId);
    // One copy of each, so a single slot wearing it uses up the stock.
    for (int code : {kHair, kHat, kRightHand, kLeftHand}) user->itemInventory->GetItem(code, 1, false);
    // Two copies, so one is still free when another slot wears this hair.
    user->itemInventory->GetItem(kOtherHair, 2, false);
  }
  // Builds the scene (scene moves recorded) and lets it start.
  CustomManager* Open() {
    {
      platform::App::Scope s(*app);
      // The callback notes the target scene's name in moves, which the tests compare later.
      manager = BuildCustomScene([this](std::string_view scene) { moves.emplace_back(scene); });
    }
    h.Step(2);
    return manager;
  }
  // Both rigs belong to one avatar; tests look at each because a change has to reach both.
  CharacterCody::Character& Rig(bool front) {
    CharacterDirection* avatar = manager->customCharacter->CharacterDirection();
    return front ? *avatar->FrontCharacter() : *avatar->SideCharacter();
  }
  CharacterPartButtonContainer& Picker() { return *manager->characterPartButtonContainer; }
  // Returns a reference into the live slot list, so it shows unsaved changes too; StoredSlot shows
  // what was written.
  CharacterData& Slot() { return user->characterSlots->CurrentCharacterData(); }
  void Show(Type type) {
    {
      platform::App::Scope s(*app);
      Picker().SetShowPart(type);
    }
    h.Step();  // laid out
  }
  // Skips inactive buttons, since the list can hold buttons that are not on show. Returns null
  // when nothing matches, which Tap checks.
  CharacterPartButton* Button(Type type, int code) {
    for (auto& b : Picker().partButtons)
      if (b && b->gameObject()->activeSelf() && b->characterPartType == type && b->itemCode == code) return b.get();
    return nullptr;
  }
  void Tap(CharacterPartButton* button) {
    // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
    // line.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(finger->Tap(button->partButton->gameObject()));
  }
  // Taps a top-bar button, then the popup's left button.
  void Confirm(platform::GameObject* topButton) {
    // The popup must be open before its left button, the one that confirms, can be tapped.
    ASSERT_TRUE(finger->Tap(topButton));
    ASSERT_TRUE(manager->choicePopup->isOpen());
    ASSERT_TRUE(finger->Tap(manager->choicePopup->LeftButton()->gameObject()));
  }
  // Reads slot 0 alone, so tests that use it must edit that slot.
  platform::data::OrderedJson StoredSlot() {
    const std::string uid = user->userData.userId;
    return Stored(UserAddress(RecordInstance(uid)), "users/" + uid + "/slotsData/0");
  }
  int ReviewCount() {
    platform::App::Scope s(*app);
    return LocalDataLoader::Instance().GetLocalIntigerData(LocalDataLoader::reviewCount);
  }
  std::string Count(CharacterPartButton* b) { return b->countText->text(); }

  platform::App* app = nullptr;
  std::optional<testkit::Finger> finger;
  User* user = nullptr;
  CustomManager* manager = nullptr;
  std::vector<std::string> moves;
  std::map<QuestGoalType, int> quests;  // the quest progress the scene raised
  std::optional<int> tutorialStep;      // the running tutorial's step, as the lobby reports it
};

TEST_F(CustomScene, TapPutsOnAndTakesOffOnBothRigsAndMirrorsTheSlot) {
  Open();
  ASSERT_NE(manager->customCharacter, nullptr);
  Show(Type::HAIR_FRONT);
  CharacterPartButton* hair = Button(Type::HAIR_FRONT, kHair);
  ASSERT_NE(hair, nullptr);
  // The text is free copies over owned copies.
  EXPECT_EQ(Count(hair), "1/1");
  Tap(hair);
  EXPECT_EQ(Rig(true).Data().frontHair, kHair);
  EXPECT_EQ(Rig(false).Data().frontHair, kHair);
  EXPECT_EQ(Slot().frontHair, kHair);
  // Refreshed in the same frame: worn mark and a copy in use, still white and tappable.
  EXPECT_TRUE(hair->isSelecting);
  // The worn copy is no longer free, so 1/1 becomes 0/1. The button stays usable because the
  // wearer is this very slot, which can take the hair off again.
  EXPECT_EQ(Count(hair), "0/1");
  EXPECT_EQ(hair->countText->color(), CharacterPartButton::NORMAL_TEXT_COLOR);
  EXPECT_TRUE(hair->partButton->interactable());
  Tap(hair);  // worn: takes it off
  // Taking a part off puts its empty code in place, 120000 for front hair.
  EXPECT_EQ(Rig(true).Data().frontHair, 120000);
  EXPECT_EQ(Rig(false).Data().frontHair, 120000);
  EXPECT_EQ(Slot().frontHair, 120000);
  EXPECT_EQ(Count(hair), "1/1");
}

TEST_F(CustomScene, PuttingOnAPartPlaysAPoseAnimation) {
  Open();
  CharacterCody::Character& front = Rig(true);
  // Collects the local position and angles of each bone into one list, so a single comparison
  // covers the whole pose.
  auto bones = [&] {
    std::vector<platform::Vector3> out;
    for (int i = 0; i < CharacterBone::kCount; ++i) {
      const platform::Transform& t = front.CharacterBone()->Get(static_cast<CharacterBone::Index>(i))->transform();
      out.push_back(t.localPosition());
      out.push_back(t.localEulerAngles());
    }
    return out;
  };
  const auto rest = bones();
  Show(Type::HAIR_FRONT);
  Tap(Button(Type::HAIR_FRONT, kHair));
  // Looks in the middle of the animation; after two more seconds the pose must equal the resting
  // one exactly.
  h.StepSeconds(0.3);
  EXPECT_NE(bones(), rest) << "the avatar moves";
  h.StepSeconds(2);
  EXPECT_EQ(bones(), rest) << "and stands as before";
}

TEST_F(CustomScene, CountsAgainstOtherSlotsAndNoCopyLeftCannotBeWorn) {
  {
    platform::App::Scope s(*app);
    CharacterData other;
    // Another slot takes the only copy of kHair, and the third slot below takes one of the two
    // copies of kOtherHair.
    other.frontHair = kHair;
    other.skirt = 0;
    user->characterSlots->AddSlot(other);
    CharacterData third;
    third.frontHair = kOtherHair;
    user->characterSlots->AddSlot(third);
    // Goes back to slot 0, so that the scene edits a slot wearing neither hair.
    user->characterSlots->SelectSlot(0);
  }
  Open();
  Show(Type::HAIR_FRONT);
  CharacterPartButton* taken = Button(Type::HAIR_FRONT, kHair);
  CharacterPartButton* spare = Button(Type::HAIR_FRONT, kOtherHair);
  ASSERT_NE(taken, nullptr);
  ASSERT_NE(spare, nullptr);
  // Same text as for a hair worn here, but the copy is with another slot: 1 owned less 1 worn
  // leaves 0. Hence the warning colour, the overlay and the disabled button.
  EXPECT_EQ(Count(taken), "0/1");
  EXPECT_EQ(taken->countText->color(), CharacterPartButton::NONE_ITEM_TEXT_COLOR);
  EXPECT_EQ(taken->countText->color(), platform::Color(186 / 255.f, 66 / 255.f, 66 / 255.f, 1));
  EXPECT_TRUE(taken->noneItemMovementButton->activeSelf());
  EXPECT_FALSE(taken->partButton->interactable());
  {
    platform::App::Scope s(*app);
    // Called directly because the disabled button would not let a tap through; ApplyPart must
    // check the stock itself.
    taken->ApplyPart();  // even when run anyway, nothing is put on
  }
  EXPECT_EQ(Rig(true).Data().frontHair, 120000);
  {  // the overlay's tap shakes the icon and brings it home
    const platform::Vector2 home = taken->buttonImage->rectTransform()->anchoredPosition();
    ASSERT_TRUE(finger->Tap(taken->noneItemMovementButton.get()));
    // Read right after the tap, while the icon is still off its place; 30 frames later it must be
    // back exactly.
    EXPECT_NE(taken->buttonImage->rectTransform()->anchoredPosition(), home);
    h.Step(30);
    EXPECT_EQ(taken->buttonImage->rectTransform()->anchoredPosition(), home);
  }
  // Two owned less the one worn by the third slot.
  EXPECT_EQ(Count(spare), "1/2");
  // Empty-slot button first, worn, with no count; owned codes in order; row completion to 5.
  CharacterPartButton* empty = Picker().partButtons[0].get();
  EXPECT_EQ(empty->itemCode, 120000);
  EXPECT_TRUE(empty->isDefaultButton);
  EXPECT_TRUE(empty->isSelecting);
  EXPECT_FALSE(empty->noneItemMovementButton->activeSelf());
  const int active = static_cast<int>(std::count_if(Picker().partButtons.begin(), Picker().partButtons.end(),
                                                    [](auto& b) { return b->gameObject()->activeSelf(); }));
  // Rows hold five cells, and empty cells fill the last one: 3 active buttons need 2, and 5 need
  // none. The next check rules out a whole extra row.
  EXPECT_EQ((active + Picker().emptyCellCount) % 5, 0);
  EXPECT_LT(Picker().emptyCellCount, 5);
}

TEST_F(CustomScene, LeavingWithoutSavingRestoresTheSlotAndWritesNothing) {
  Open();
  // Both values are taken before anything is touched and compared again after leaving.
  const auto storedBefore = StoredSlot();
  const int reviews = ReviewCount();
  Show(Type::HAIR_FRONT);
  Tap(Button(Type::HAIR_FRONT, kHair));
  {
    platform::App::Scope s(*app);
    manager->Reset();  // reset, then leave
  }
  // Reset acts on the live slot at once, before the player has left the scene.
  EXPECT_EQ(Slot().name, "None");
  Confirm(manager->customTopUI->NoneSaveButton());
  h.Step(2);
  EXPECT_EQ(Slot().frontHair, 120000);
  EXPECT_EQ(moves, std::vector<std::string>{"Lobby"});
  EXPECT_EQ(StoredSlot(), storedBefore);
  // The review counter moves on a save, as the next test shows, and not on this way out.
  EXPECT_EQ(ReviewCount(), reviews);
}

TEST_F(CustomScene, SaveWritesTheSlotRaisesTheQuestAndLogsTheOutfit) {
  Open();
  const int reviews = ReviewCount();
  // Noted before the save, which rewrites the slot and must not change its hearts.
  const int heartCount = Slot().heartCount;
  Show(Type::HAIR_FRONT);
  Tap(Button(Type::HAIR_FRONT, kHair));
  {
    platform::App::Scope s(*app);
    // The button must be findable by this object name, apart from the pointer that the top bar
    // holds.
    ASSERT_NE(platform::App::Current().Find("saveButton"), nullptr);
  }
  Confirm(manager->customTopUI->SaveButton());
  h.Step(3);
  EXPECT_FALSE(manager->choicePopup->isOpen());
  EXPECT_EQ(StoredSlot()["frontHair"], kHair);
  EXPECT_EQ(StoredSlot()["heartCount"], heartCount);
  EXPECT_EQ(moves, std::vector<std::string>{"Lobby"});
  EXPECT_EQ(ReviewCount(), reviews + 1);
  EXPECT_EQ(quests[QuestGoalType::SAVE_CHARACTER], 1);
  const auto& events = platform::analytics::AnalyticsRecorder::Of(*app).events();
  const auto body = std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "customizing_result_body"; });
  // Stops the test here if the event was not logged, as the next line uses the iterator.
  ASSERT_NE(body, events.end());
  EXPECT_NE(std::find(body->parameters.begin(), body->parameters.end(),
                      platform::analytics::Parameter::Int("hair_front", kHair)),
            body->parameters.end());
  const auto clothes = std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "customizing_result_clothes"; });
  ASSERT_NE(clothes, events.end());
  // The skirt was not changed in this test, so the log has to carry the parts already worn as well
  // as the new one.
  EXPECT_NE(std::find(clothes->parameters.begin(), clothes->parameters.end(),
                      platform::analytics::Parameter::Int("bottom_skirt", Slot().skirt)),
            clothes->parameters.end());
}

// The empty-slot and clear tiles show an infinity sign where other tiles show their count, not a
// blank dark patch.
TEST_F(CustomScene, TilesWithoutACountShowTheInfinitySign) {
  Open();
  // Front hair starts with the empty-slot tile and head accessories with the clear tile, so both
  // kinds are covered.
  for (Type type : {Type::HAIR_FRONT, Type::ACCESSORY_HEAD}) {
    Show(type);
    CharacterPartButton* first = Picker().partButtons[0].get();
    ASSERT_TRUE(first->isDefaultButton);
    ASSERT_TRUE(first->infiniteImage->gameObject()->activeInHierarchy());
    // The image's own colour is fully transparent, while its child label still draws the sign.
    EXPECT_EQ(first->infiniteImage->color().a, 0) << "no patch behind the sign";
    const auto* sign = first->infiniteImage->gameObject()->GetComponentInChildren<platform::ui::Label>();
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->text(), "\u221E");
    EXPECT_FALSE(first->countText->gameObject()->activeInHierarchy());
  }
}

TEST_F(CustomScene, AccessoryListAndClearButton) {
  Open();
  Show(Type::ACCESSORY_HEAD);
  CharacterPartButton* clear = Picker().partButtons[0].get();
  EXPECT_EQ(clear->itemCode, CharacterData::ACC_CLEAR_CODE);
  // Checked as a number too, so that a change of the constant is noticed. A negative value cannot
  // clash with the item codes used here.
  EXPECT_EQ(clear->itemCode, -10000);
  // Head before hand items after the clear button.
  CharacterPartButton* hat = Button(Type::ACCESSORY_HEAD, kHat);
  // Hand items are listed along with head items although the picker was asked for ACCESSORY_HEAD.
  CharacterPartButton* right = Button(Type::ACCESSORY_HAND, kRightHand);
  CharacterPartButton* left = Button(Type::ACCESSORY_HAND, kLeftHand);
  ASSERT_TRUE(hat && right && left);
  Tap(hat);
  Tap(right);
  // Each hand has its own field, so the left item does not push out the right one.
  Tap(left);
  EXPECT_EQ(Rig(true).Data().acc_head, kHat);
  EXPECT_TRUE(right->isSelecting);
  EXPECT_TRUE(left->isSelecting);
  Tap(right);  // a worn right-hand item clears only the right hand
  EXPECT_EQ(Rig(true).Data().acc_rightHand, 330000);
  EXPECT_EQ(Rig(false).Data().acc_leftHand, kLeftHand);
  // Puts the right-hand item back on, so that the clear button has three accessories to remove.
  Tap(right);
  Tap(clear);
  for (bool front : {true, false}) {
    const CharacterData& d = Rig(front).Data();
    EXPECT_EQ(d.acc_head, 280000);
    EXPECT_EQ(d.acc_rightHand, 330000);
    EXPECT_EQ(d.acc_leftHand, 330000);
  }
  EXPECT_EQ(Slot().acc_head, 280000);
  EXPECT_FALSE(hat->isSelecting);
  // The clear tile is an action and is not marked as worn, unlike the empty-slot tile for hair,
  // which is marked while nothing is worn.
  EXPECT_FALSE(clear->isSelecting);
}

TEST_F(CustomScene, ResetThenSaveKeepsHeartsAndDefaultName) {
  {
    platform::App::Scope s(*app);
    // Gives the slot a name, hearts and a hair before the scene opens, so the reset has something
    // to undo and something to keep.
    user->characterSlots->SetSelectSlotName("Bori");
    user->characterSlots->CurrentCharacterData().heartCount = 7;
    user->characterSlots->CurrentCharacterData().frontHair = kHair;
  }
  Open();
  // The reset returns looks and name to their defaults in the live slot; the save that follows
  // writes them.
  Confirm(manager->customTopUI->TrashButton());
  EXPECT_EQ(Rig(true).Data().frontHair, 120000);
  EXPECT_EQ(Slot().name, "None");
  Confirm(manager->customTopUI->SaveButton());
  h.Step(3);
  const auto stored = StoredSlot();
  EXPECT_EQ(stored["name"], "None");
  // Hearts do not belong to the outfit, so the 7 must survive both the reset and the save.
  EXPECT_EQ(stored["heartCount"], 7);
  EXPECT_EQ(stored["frontHair"], 120000);
}

TEST_F(CustomScene, FirstTutorialCustomisationHidesTheLeaveButton) {
  struct Case {
    bool running, pending;  // a tutorial runs; the player has not finished it
    int step;
    bool shown;
  };
  // The button is hidden in one case alone: a tutorial is running, is not finished, and stands at
  // step 0. Each of the other three cases changes one of these conditions.
  for (const Case c : {Case{true, true, 0, false}, Case{true, true, 2, true}, Case{false, true, 0, true},
                       Case{true, false, 0, true}}) {
    {
      platform::App::Scope s(*app);
      // From the second case on, the old scene and its top bar are removed before a new one is
      // built. On the first pass manager is still null.
      if (manager) app->Destroy(manager->gameObject()), app->Destroy(manager->customTopUI->gameObject());
      // With no tutorial running the step is empty and c.step is not used.
      tutorialStep = c.running ? std::optional<int>(c.step) : std::nullopt;
      user->userData.hasTutorial = c.pending;
    }
    h.Step();
    Open();
    EXPECT_EQ(manager->customTopUI->NoneSaveButton()->activeSelf(), c.shown)
        << c.running << c.pending << " step " << c.step;
  }
}

// Headless picture of the scene ($BRISORA_CUSTOM_PNG keeps it): the top bar's save button shows.
TEST_F(CustomScene, RendersHeadless) {
  {
    platform::App::Scope s(*app);
    // The renderer is created before the scene opens, so the frames that follow can be drawn.
    ASSERT_TRUE(platform::render::Renderer::Create(*app, {.width = 540, .height = 960}).ok());
  }
  Open();
  Show(Type::HAIR_FRONT);
  h.Step(2);
  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("custom.png", "BRISORA_CUSTOM_PNG");
  platform::App::Scope s(*app);
  ASSERT_TRUE(platform::render::Renderer::Of(*app).Screenshot(file).ok());
  auto shot = platform::render::Texture::Load(file);
  ASSERT_TRUE(shot.ok()) << shot.error();
  const auto* rect = manager->customTopUI->SaveButton()->GetComponent<ui::RectTransform>();
  const platform::Rect r = rect->worldRect();
  // The layout is twice the size of the picture, so positions are halved: a button at x 100 with
  // width 200 is sampled at (100 + 20) / 2 = 60. The point lies a tenth in from the left edge,
  // away from the middle of the button.
  const auto pixel = (*shot)->GetPixel(static_cast<int>((r.x + r.width * 0.1f) / 2), static_cast<int>((r.y + r.height * 0.5f) / 2));
  const auto want = platform::render::Color32::From(UiPalette::kButtonConfirm);
  // Adds up the differences of the three colour channels and allows a little room: 15 off in each
  // gives 45 and passes, 20 in each gives 60 and fails.
  EXPECT_LT(std::abs(pixel.r - want.r) + std::abs(pixel.g - want.g) + std::abs(pixel.b - want.b), 60);
}

}  // namespace
}  // namespace brisora
