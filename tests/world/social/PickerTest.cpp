/*
 * Drives the item picker through the real interface: the tests open it with a callback, tap its
 * buttons by name, then check both the panel's state and what the callback received. The fixture
 * pairs an opener with a record of the answers, so a test can tell a completed choice from a plain
 * close. One test follows a picker through completing, closing and switching categories with and
 * without the icon atlas; the other checks tab captions and cell icons.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SocialKit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "avatar/items/ItemIconCache.h"
#include "avatar/items/ItemInventory.h"
#include "tests/common/LogCapture.h"
#include "world/social/CharacterItemButton.h"
#include "world/social/InventoryManager.h"
#include "world/social/InventoryPanel.h"

namespace brisora {
namespace {

class Picker : public SocialKit {
 protected:
  // calls adds up over several openings that share one Answer, while result and choice hold the
  // latest callback.
  struct Answer {
    int calls = 0;
    CallbackResult result = CallbackResult::NONE;
    std::optional<ItemInventory::InventoryInfo> choice;
  };
  // The callback keeps a reference to answer, so the Answer must outlive the open picker.
  static void Open(platform::App& app, Answer& answer) {
    platform::App::Scope s(app);
    InventoryManager::Instance()->OpenInventoryItem(
        [&answer](CallbackResult r, std::optional<ItemInventory::InventoryInfo> c) {
          ++answer.calls;
          answer.result = r;
          answer.choice = c;
        });
  }
  // Skips null and inactive entries of the panel's list, so cells left hidden are not counted as
  // listed items.
  static std::vector<CharacterItemButton*> Cells(platform::App& app) {
    std::vector<CharacterItemButton*> out;
    for (auto& c : app.FindObjectOfType<InventoryPanel>(true)->characterItemButtons)
      if (c && c->gameObject()->activeInHierarchy()) out.push_back(c.get());
    return out;
  }
};

// The picker opens on HAIR_FRONT with no choice; done without a choice answers SUCCESS and none,
// close answers nothing.
TEST_F(Picker, OpensOnFrontHairAndHandsBackTheChoice) {
  platform::App& app = Enter();
  Answer answer;
  Open(app, answer);
  h.Step(2);
  InventoryPanel* panel = app.FindObjectOfType<InventoryPanel>(true);
  EXPECT_EQ(panel->nowPart, CharacterPartType::HAIR_FRONT);
  EXPECT_FALSE(Shown(app, "imgItemThumbnail"));
  ASSERT_TRUE(Tap(app, "btnCompleteItem"));
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(answer.result, CallbackResult::SUCCESS);
  EXPECT_FALSE(answer.choice.has_value());
  EXPECT_FALSE(Shown(app, "inventoryObj"));

  Open(app, answer);
  ASSERT_TRUE(Tap(app, "btnCloseInventory"));
  // The same Answer was passed to both openings, so a count still at 1 proves the close added no
  // call.
  EXPECT_EQ(answer.calls, 1) << "closing calls nothing back";

  // The icons come in the prepared atlas: another category lists at once. Without the atlas only
  // SKIN lists; another category is refused with a log line.
  {
    platform::App::Scope s(app);
    ASSERT_FALSE(ItemIconCache::IsCacheInit()) << "no authoring pass ran";
  }
  Open(app, answer);
  ASSERT_TRUE(Tap(app, "itemCategoryBtn1"));
  EXPECT_NE(panel->nowPart, CharacterPartType::SKIN);
  {
    platform::App::Scope s(app);
    app.FindObjectOfType<ItemIconCache>(true)->UnUsedIcon();
  }
  // Going to SKIN first makes the refusal visible: if the next tap were accepted, nowPart would
  // leave SKIN.
  ASSERT_TRUE(Tap(app, "itemCategoryBtn0"));
  EXPECT_EQ(panel->nowPart, CharacterPartType::SKIN);
  testkit::LogCapture log;
  ASSERT_TRUE(Tap(app, "itemCategoryBtn1"));
  EXPECT_EQ(panel->nowPart, CharacterPartType::SKIN);
  EXPECT_TRUE(log.Has("Yet Loaded ItemIcon Cache!"));
}

// Each tab names its category; each listed cell shows its item's icon.
TEST_F(Picker, TabsNameTheirCategoriesAndCellsShowTheirItems) {
  platform::App& app = Enter();
  Answer answer;
  Open(app, answer);
  h.Step(2);
  struct Tab {
    const char* button;
    const char* caption;
  } const tabs[] = {{"itemCategoryBtn0", "Skin"}, {"itemCategoryBtn1", "Bangs"}, {"itemCategoryBtn2", "Hair"}};
  for (const Tab& t : tabs) {
    platform::GameObject* caption = app.Find(t.button)->FindChild("Text");
    ASSERT_TRUE(caption) << t.button;
    EXPECT_EQ(caption->GetComponent<platform::ui::Label>()->text(), t.caption);
  }
  ASSERT_TRUE(Tap(app, "itemCategoryBtn1"));
  // Without this check an empty list would skip the loop below and the test would pass having
  // compared nothing.
  ASSERT_FALSE(Cells(app).empty()) << "a new guest owns front hair";
  for (CharacterItemButton* cell : Cells(app)) {
    ASSERT_TRUE(cell->imgIcon.get());
    EXPECT_TRUE(cell->imgIcon->gameObject()->activeInHierarchy());
    EXPECT_TRUE(cell->imgIcon->texture()) << cell->curInfo.itemCode;
  }
}

}  // namespace
}  // namespace brisora
