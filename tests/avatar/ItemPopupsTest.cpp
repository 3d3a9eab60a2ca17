/*
 * Drives the avatar item popups, the new-item marks and badge, the icon cache, the developer grant
 * and the picture stack inside a running App. The fixture makes one App on the shipped resources
 * and keeps it current, so objects created by a test land in it. Tests build a widget, step the
 * harness so it can start, act through taps or direct calls, and read back fields, stored text and
 * the sound trace. Several tests depend on shipped codes and part counts, so those are asked from
 * the catalogue where the last code of a type matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/kit/RoomKit.h"
#include "app/labels/TextFontTable.h"
#include "app/sound/SoundManager.h"
#include "avatar/items/AllGetButton.h"
#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/items/ChoicePopup.h"
#include "avatar/items/GetItemUI.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemIconCache.h"
#include "avatar/items/ItemInventory.h"
#include "records/online/NewItemData.h"
#include "avatar/items/NewItemIcon.h"
#include "avatar/items/PartImage.h"
#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "platform/data/Settings.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Harness.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/ui/Canvas.h"
#include "tests/common/Finger.h"

namespace brisora {
namespace {

using platform::GameObject;
using Type = CharacterPartType;

// Builds a silent clip a tenth of a second long, with one zero sample per frame. The lambda may
// use frames without capturing it only because frames is a const integer with a constant
// initializer; a length known only at run time would have to be captured.
std::shared_ptr<const platform::audio::AudioClip> Clip(const char* name) {
  const int64_t frames = platform::audio::AudioClip::kRate / 10;
  return std::make_shared<const platform::audio::AudioClip>(name, 1, frames,
                                                            [] { return std::vector<int16_t>(frames); });
}

// One App on the shipped resources with the sounds these popups play and a screen canvas.
class ItemPopups : public ::testing::Test {
 protected:
  // The body runs after the members below are set up, so the scope is already active and the new
  // objects go into app.
  ItemPopups() {
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    for (SoundName name : {SoundName::Click, SoundName::PopUp, SoundName::Lobby_RandomBox_Open_Ruby}) {
      SoundManager::SoundResource r;
      r.sName = name;
      // The clip carries the sound's own name, which is the name Sounds() looks for in the trace.
      r.audio = Clip(SoundNameText(name));
      sound->soundResources.push_back(r);
    }
    canvas = platform::ui::Canvas::Create("Canvas", nullptr, 0)->gameObject();
    // Lets the sound manager and canvas start before a test uses them.
    h.Step();
  }

  // Counts from the start of the test, not since the last call, so later expectations in a test
  // are running totals.
  size_t Sounds(const char* name) const { return app.trace().Matching(std::string("sound ") + name + " EFFECT").size(); }
  // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked failed but runs
  // on.
  void Tap(GameObject& go) { ASSERT_TRUE(finger.Tap(&go)); }

  // The order of these members matters: app comes out of h, and scope and finger are built on app.
  // They are destroyed in reverse, so the scope ends while its App still exists.
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  testkit::Finger finger{h, app, 3};
  GameObject* canvas = nullptr;
};

// ---- Choice popup -------------------------------------------------------------------------------

TEST_F(ItemPopups, ChoicePopupRelaysTapsAndOnlyTheCallerCloses) {
  ChoicePopup* popup = AvatarPopupsBuilder::BuildChoicePopup(canvas);
  h.Step();
  EXPECT_FALSE(popup->isOpen());
  std::vector<std::string> calls;
  popup->Open("Save?", "Keep this look?", "No", "Yes", [&] { calls.push_back("left"); },
              [&] { calls.push_back("right"); });
  h.Step();
  EXPECT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->titleText->text(), "Save?");
  EXPECT_EQ(popup->scriptText->text(), "Keep this look?");
  EXPECT_EQ(popup->leftButtonText->text(), "No");
  EXPECT_EQ(popup->rightButtonText->text(), "Yes");
  EXPECT_EQ(popup->titleText->font(), TextFontTable::GetFontAsset(FontType::SYSTEM_LANGUAGE));
  // Opening plays its own sound once; the clicks counted below come from the buttons.
  EXPECT_EQ(Sounds("PopUp"), 1u);

  Tap(*popup->LeftButton()->gameObject());
  Tap(*popup->RightButton()->gameObject());
  EXPECT_EQ(calls, (std::vector<std::string>{"left", "right"}));
  EXPECT_TRUE(popup->isOpen()) << "a choice does not close the popup by itself";
  EXPECT_EQ(Sounds("Click"), 2u);

  // An untappable button does nothing.
  popup->RightButton()->set_interactable(false);
  // The finger must still report a successful tap, since Tap() asserts it. It is the button that
  // ignores the touch, giving neither a call nor a click.
  Tap(*popup->RightButton()->gameObject());
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(Sounds("Click"), 2u);
  popup->RightButton()->set_interactable(true);

  // Reopening replaces the actions; the usual right action is Close: tap + close = two clicks.
  popup->Open("Leave?", "", "Stay", "Leave", [&] { calls.push_back("stay"); }, [popup] { popup->Close(); });
  h.Step();
  Tap(*popup->RightButton()->gameObject());
  EXPECT_FALSE(popup->isOpen());
  // Two clicks from the first round, one from this tap and one from the Close() it runs make 4.
  // PopUp sounds are traced under another name and do not count.
  EXPECT_EQ(Sounds("Click"), 4u);
  EXPECT_EQ(calls.size(), 2u);

  // After Close the actions are forgotten; a tap still clicks.
  popup->OnClickLeft();
  // The left action of the second Open would have added "stay" as a third entry. The handler is
  // called directly here because the popup is already closed.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(Sounds("Click"), 5u);
}

// ---- New-item list and badges -------------------------------------------------------------------

TEST_F(ItemPopups, NewItemListIsStoredWithoutDuplicatesAndClearedWhenLookedAt) {
  int changes = 0;
  auto sub = NewItemData::OnChangedInventoryEvent().Subscribe([&] { ++changes; });
  NewItemData::AddNewItem(240010);
  NewItemData::AddNewItem(120003);
  NewItemData::AddNewItem(240010);
  // The list keeps the order of marking, not code order, and the repeated 240010 stays in its
  // first place.
  EXPECT_EQ(NewItemData::NewItemList(), (std::vector<int>{240010, 120003}));
  EXPECT_EQ(changes, 2) << "a second mark of one code neither adds nor notifies";
  EXPECT_EQ(LocalDataLoader::Instance().GetLocalStringData("NewItem"), R"({"data":[240010,120003]})");

  NewItemData::RemoveNewItem(240010);
  NewItemData::RemoveNewItem(999999);  // not marked: still notifies and stores
  // Two added marks and two removals. The removal of 999999 counts as well, although it changed
  // nothing in the list.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(LocalDataLoader::Instance().GetLocalStringData("NewItem"), R"({"data":[120003]})");

  NewItemData::SetCanAdd(false);
  NewItemData::AddNewItem(130001);
  NewItemData::SetCanAdd(true);
  // A mark made while adding is switched off is dropped, not held back: switching it on again does
  // not bring 130001 in.
  EXPECT_EQ(NewItemData::NewItemList(), std::vector<int>{120003});

  // The next start reads the stored list; an unreadable one gives an empty list. (This App's
  // store writes on its own thread; the next start comes after it is done.)
  ASSERT_TRUE(platform::data::Settings::Instance().Flush().ok());
  platform::AppConfig config;
  // The second App shares the data folder and nothing else with the first, so what it knows of the
  // marks comes from the stored list.
  config.dataDir = app.config().dataDir;
  platform::App& again = h.AddApp(config);
  {
    platform::App::Scope s(again);
    EXPECT_EQ(NewItemData::NewItemList(), std::vector<int>{120003});
  }
  // The inner scope has ended, so this writes through the fixture's App. The Flush that follows
  // must finish before the next App starts, or that one could still read the good list.
  LocalDataLoader::Instance().SaveLocalData("NewItem", "{not json");
  ASSERT_TRUE(platform::data::Settings::Instance().Flush().ok());
  platform::App& broken = h.AddApp(config);
  platform::App::Scope s(broken);
  EXPECT_TRUE(NewItemData::NewItemList().empty());
  EXPECT_FALSE(NewItemData::HasNewItem());
}

TEST_F(ItemPopups, InventoryGrantsMarkAndSpendsClearButStartingItemsStayUnmarked) {
  ItemInventory inventory;
  inventory.GetDefaultItems();
  // Starting items are granted without a mark, so a new player does not begin with badges lit.
  EXPECT_FALSE(NewItemData::HasNewItem());
  inventory.GetItem(240007, 1, true);
  inventory.GetItem(240008, 0, true);
  // A grant of 0 marks nothing; only 240007 is listed.
  EXPECT_EQ(NewItemData::NewItemList(), std::vector<int>{240007});
  EXPECT_TRUE(inventory.UseItem(240007, 1));
  // Spending the item also takes its mark off the list.
  EXPECT_FALSE(NewItemData::HasNewItem());
}

TEST_F(ItemPopups, BadgeShowsWhileItsRangeHoldsANewCodeAndStopsListeningWhenEmpty) {
  constexpr int kSkirt = 240000;
  // The range and autoInit are set between BeginBuild and EndBuild, so they are in place when the
  // badge starts. The checks after EndBuild need no step.
  app.BeginBuild();
  GameObject* go = GameObject::Create("newIcon", canvas);
  auto* badge = go->AddComponent<NewItemIcon>();
  // Both ends belong to the range: 240001 and 240050 light the badge, 240000 and 240051 do not.
  badge->iconAppearRange = {kSkirt + 1, kSkirt + 50};
  badge->autoInit = true;
  app.EndBuild();
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(badge->isInit()) << "nothing in range at start";

  struct Case {
    int code;
    bool shows;
  };
  for (const Case c : {Case{kSkirt, false}, Case{kSkirt + 51, false}, Case{kSkirt + 1, true}, Case{kSkirt + 50, true}}) {
    // The badge stops listening whenever its range is empty, which is how the start and each round
    // leave it. Without this call the next mark would not reach it.
    badge->AddEvent();
    NewItemData::AddNewItem(c.code);
    EXPECT_EQ(go->activeSelf(), c.shows) << c.code;
    // The static query reads the list itself, so it agrees with the badge without depending on
    // whether a badge listens.
    EXPECT_EQ(NewItemIcon::HasNewItem(kSkirt + 1, kSkirt + 50), c.shows) << c.code;
    NewItemData::RemoveNewItem(c.code);
    EXPECT_FALSE(go->activeSelf()) << c.code;
    EXPECT_FALSE(badge->isInit()) << c.code;
  }

  // Not listening: a new mark in range shows nothing until the range is set again.
  NewItemData::AddNewItem(kSkirt + 10);
  EXPECT_FALSE(go->activeSelf());
  // Setting the range looks at the marks already present, so the badge appears without a new
  // event.
  badge->Init(kSkirt + 1, kSkirt + 50);
  EXPECT_TRUE(go->activeSelf());
  // The only mark is 240010, one below the new start 240011, so narrowing the range hides the
  // badge at once.
  badge->SetIconAppearRange(kSkirt + 11, kSkirt + 50);
  EXPECT_FALSE(go->activeSelf());
}

// ---- Icons --------------------------------------------------------------------------------------

TEST_F(ItemPopups, IconsAreLookedUpByTypeAndIndexInTheCurrentAtlas) {
  EXPECT_EQ(ItemIconCache::GetPartsIcon(120005, Type::HAIR_FRONT), nullptr) << "no atlas before a cache wakes";
  ItemIconCache* cache = AvatarPopupsBuilder::BuildItemIconCache();
  h.Step();
  ASSERT_NE(ItemIconCache::CurrectAtlas(), nullptr);
  struct Case {
    int code;
    Type type;
    const char* name;  // null: none
  };
  // The part count is also the highest index that has an icon, so one code further must give none.
  const int lastFrontHair = 120000 + CharacterSpriteContainer::GetItemCount(Type::HAIR_FRONT);
  for (const Case c : {Case{120005, Type::HAIR_FRONT, "HAIR_FRONT_5"}, Case{120000, Type::HAIR_FRONT, "HAIR_FRONT_0"},
                       Case{240016, Type::BOTTOM_SKIRT, "BOTTOM_SKIRT_16"},
                       Case{lastFrontHair + 1, Type::HAIR_FRONT, nullptr}, Case{-10000, Type::ACCESSORY_HEAD, nullptr}}) {
    // The icon name is the type name plus the code's distance from the type's base: 240016 -
    // 240000 gives BOTTOM_SKIRT_16. An index without a picture, such as a negative one, yields
    // null rather than a fallback icon.
    const auto icon = ItemIconCache::GetPartsIcon(c.code, c.type);
    if (c.name) {
      ASSERT_NE(icon, nullptr) << c.code;
      EXPECT_EQ(icon->name(), c.name);
    } else {
      EXPECT_EQ(icon, nullptr) << c.code;
    }
  }
  // The inventory list carries the icons.
  ItemInventory inventory;
  inventory.GetItem(120005, 1, false);
  const auto info = inventory.GetInventroyInfo(Type::HAIR_FRONT);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_NE(info[0].texture, nullptr);

  cache->UnUsedIcon();
  // The same code had an icon above. Releasing the icons takes the atlas away, so lookups fall
  // back to null.
  EXPECT_EQ(ItemIconCache::GetPartsIcon(120005, Type::HAIR_FRONT), nullptr);
}

TEST_F(ItemPopups, AuthoringPassWritesEveryIconThenLaterCachesRemoveThemselves) {
  ItemIconCache* cache = AvatarPopupsBuilder::BuildItemIconCache();
  std::vector<Type> modes;
  std::vector<CharacterData> firstSkirts;
  // The two hooks replace the camera. The mode is announced before the records of that type
  // arrive, so modes.back() names the type a capture call belongs to.
  cache->setCaptureMode = [&](Type t) { modes.push_back(t); };
  cache->capture = [&](std::vector<CharacterData> records, const ItemIconCache::CaptureDone& done) {
    // Keeps only the first batch of skirts, for the record checks further down.
    if (firstSkirts.empty() && modes.back() == Type::BOTTOM_SKIRT) firstSkirts = records;
    // The camera answers a frame later.
    cache->Invoke([done, n = records.size()] { done(std::vector<ItemIconCache::TexturePtr>(n, platform::render::Texture::Create(2, 2))); }, 0);
  };
  int loaded = 0;
  auto sub = ItemIconCache::OnLoadEvent().Subscribe([&] { ++loaded; });
  h.Step();
  cache->StartCoroutine(cache->LoadPartCacheRoutine());
  // The pass needs many frames because each capture answers later. The bound makes a stalled pass
  // fail instead of hanging the test.
  ASSERT_TRUE(h.RunUntil([&] { return loaded > 0; }, 200));
  // One more step lets the removal of the object take effect, and would also expose a second load
  // event.
  h.Step();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ItemIconCache::IsCacheInit());
  ASSERT_EQ(modes.size(), 22u);
  EXPECT_EQ(modes.front(), Type::HAIR_FRONT);
  EXPECT_EQ(modes.back(), Type::ACCESSORY_BACKGROUND);
  EXPECT_EQ(app.FindObjectOfType<ItemIconCache>(true), nullptr) << "the pass removes its object";

  const int skirts = CharacterSpriteContainer::GetItemCount(Type::BOTTOM_SKIRT);
  // One more record than there are items, because index 0, the base code with nothing worn, is
  // drawn too. Record i therefore wears 240000 + i, as record 3 shows.
  ASSERT_EQ(firstSkirts.size(), static_cast<size_t>(skirts) + 1);
  EXPECT_EQ(firstSkirts[3].skirt, 240003);
  EXPECT_EQ(firstSkirts[3].skinColorIndex, -1);
  const auto folder = app.config().dataDir / "8.Texture/ItemIcon/BOTTOM_SKIRT";
  // Files are numbered like the records, from 0 to the part count inclusive, and nothing is
  // written beyond that.
  EXPECT_TRUE(std::filesystem::exists(folder / "BOTTOM_SKIRT_0.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / ("BOTTOM_SKIRT_" + std::to_string(skirts) + ".png")));
  EXPECT_FALSE(std::filesystem::exists(folder / ("BOTTOM_SKIRT_" + std::to_string(skirts + 1) + ".png")));

  // A cache that wakes after the pass still sets the atlas, then goes.
  AvatarPopupsBuilder::BuildItemIconCache();
  h.Step(2);
  EXPECT_NE(ItemIconCache::CurrectAtlas(), nullptr);
  EXPECT_EQ(app.FindObjectOfType<ItemIconCache>(true), nullptr);
}

// ---- Item-get popup -----------------------------------------------------------------------------

TEST_F(ItemPopups, ItemGetPopupCannotCloseBeforeTheDelayOfTheLatestOpen) {
  // The popup takes an item's picture from the icon cache, so an atlas must be loaded before Open.
  AvatarPopupsBuilder::BuildItemIconCache();
  GetItemUI* popup = AvatarPopupsBuilder::BuildGetItemUI(canvas);
  h.Step();
  EXPECT_FALSE(popup->isOpen());
  const ItemData* skirt = ItemDataContainer::GetItemData(240005);
  ASSERT_NE(skirt, nullptr);

  popup->Open(*skirt);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->itemIcon->sprite()->name(), "BOTTOM_SKIRT_5");
  // An item's icon is shown at half size, while a picture handed in directly, as below, keeps full
  // size.
  EXPECT_EQ(popup->itemIcon->transform().localScale().x, 0.5f);
  EXPECT_EQ(Sounds("Lobby_RandomBox_Open_Ruby"), 1u);
  h.StepSeconds(0.5);
  // Close() is ignored while the delay runs; the caller gets no error and the popup just stays.
  popup->Close();
  EXPECT_TRUE(popup->isOpen()) << "0.5 s after opening";

  // A second open restarts the delay.
  const auto picture = platform::render::AtlasLibrary::Of(app).GetSprite("ItemIcon", "HAIR_FRONT_1");
  popup->Open(picture);
  EXPECT_EQ(popup->itemIcon->sprite(), picture);
  EXPECT_EQ(popup->itemIcon->transform().localScale().x, 1.0f);
  h.StepSeconds(0.5);
  // If the delay still ran from the first open, this call would close the popup: 1.0 s have
  // passed, and the tap below shows that 0.9 s is enough.
  popup->Close();
  EXPECT_TRUE(popup->isOpen()) << "1.0 s after the first open, 0.5 s after the second";
  h.StepSeconds(0.4);
  // A tap on the backdrop closes the popup as well, now 0.9 s after the second open.
  Tap(*popup->getItemCanvas->FindChild("Backdrop"));
  EXPECT_FALSE(popup->isOpen());
}

// ---- Developer grant and picture stack ----------------------------------------------------------

TEST_F(ItemPopups, AllGetGrantsMissingItemsAndCurrenciesKeepingOwnedCounts) {
  // The hooks go in before the User is created, and the step then lets the User start, so its
  // inventory can be used below.
  testkit::InstallPlayerHooks();
  User* user = app.CreateGameObject("User")->AddComponent<User>();
  h.Step();
  user->userData.crystal = 5;
  user->userData.coin = 7;
  // The grant fills up only items that are not owned, so this count must stay 3 while the
  // untouched 120001 goes to 100.
  user->itemInventory->GetItem(120002, 3, false);
  const int lastSocks = 270000 + CharacterSpriteContainer::GetItemCount(Type::SOCKS);
  app.CreateGameObject("AllGetButton")->AddComponent<AllGetButton>()->Click();
  EXPECT_EQ(user->itemInventory->GetItemCount(120002), 3);
  EXPECT_EQ(user->itemInventory->GetItemCount(120001), 100);
  EXPECT_EQ(user->itemInventory->GetItemCount(lastSocks), 100);
  // The grant stops at the type's part count and does not run on to codes that have no part.
  EXPECT_EQ(user->itemInventory->GetItemCount(lastSocks + 1), 0);
  EXPECT_EQ(user->itemInventory->GetItemCount(270000), 0) << "the base code is nothing worn";
  // Currencies are added to the balance, unlike items, which are skipped when owned.
  EXPECT_EQ(user->userData.crystal, 5 + 10000);
  EXPECT_EQ(user->userData.coin, 7 + 100000);
  // 120002 was marked by the ordinary GetItem above, whose last argument false does not prevent
  // the mark.
  EXPECT_EQ(NewItemData::NewItemList(), std::vector<int>{120002}) << "the developer grant marks nothing";
}

// Four pictures meet a pool of three, so EYE_3 has no image to go to and is dropped without an
// error.
TEST_F(ItemPopups, PartImageShowsPicturesInPoolOrderAndIgnoresOnesBeyondIt) {
  auto* stack = GameObject::Create("PartImage", canvas)->AddComponent<PartImage>();
  for (int i = 0; i < 3; ++i) {
    auto* go = GameObject::Create("image" + std::to_string(i), stack->gameObject());
    stack->imagePools.emplace_back(go->AddComponent<platform::ui::Image>());
  }
  auto& atlas = platform::render::AtlasLibrary::Of(app);
  const std::vector<std::shared_ptr<platform::render::Sprite>> pictures = {
      atlas.GetSprite("ItemIcon", "EYE_1"), nullptr, atlas.GetSprite("ItemIcon", "EYE_2"),
      atlas.GetSprite("ItemIcon", "EYE_3")};
  stack->SetImage(pictures);
  EXPECT_TRUE(stack->IsHaveImage());
  for (int i = 0; i < 3; ++i) {
    const auto* image = stack->imagePools[i].get();
    EXPECT_TRUE(image->gameObject()->activeSelf()) << i;
    EXPECT_EQ(image->sprite(), pictures[i]) << i;
    // A null picture keeps its place: its image stays active but fully transparent, so EYE_2 lands
    // in the third image and does not move up.
    EXPECT_EQ(image->color().a, pictures[i] ? 1.0f : 0.0f) << i;
  }
  // An empty list switches the images off again, so nothing of the earlier pictures stays visible.
  stack->SetImage({});
  EXPECT_FALSE(stack->IsHaveImage());
  EXPECT_FALSE(stack->imagePools[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace brisora
