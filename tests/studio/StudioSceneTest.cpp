/*
 * Checks the studio scene as a whole: what is ready when the start-up ends, where new objects
 * appear, and which controls each view shows. The tests use the kit directly and open the studio
 * themselves, so the counters of the BLOCK panel cover exactly one start. Objects of different
 * kinds have separate pools but share one spawn counter, which decides their offset from the
 * centre of the drawing layer.
 */
#include <gtest/gtest.h>

#include "app/base/LanguageManager.h"
#include "studio/lists/StudioListUIContainer.h"
#include "studio/objects/StudioObjectPool.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

using Kit = StudioKit;

// Counts the objects of one kind that are in the picture, not the size of their pool.
int Placed(StudioObjectSpawner* spawner) { return spawner->GetStudioObjectPool()->ActiveCount(); }

TEST_F(Kit, StartsBehindTheBlockPanelWithAvatarsAndBackgroundsListed) {
  Open();
  // Exactly one showing and one lowering: a second showing, or a panel left up, would fail here.
  EXPECT_EQ(block->shown, 1);
  EXPECT_EQ(block->lowered, 1);
  EXPECT_EQ(block->text, Text("word_now_loading"));
  StudioListUIContainer* lists = manager->studioListUIContainer.get();
  // The avatar list may switch on a little after the manager reports its start, so its state is
  // awaited rather than read at once.
  ASSERT_TRUE(h.RunUntil([&] { return lists->characterImageButtonList->gameObject()->activeSelf(); }, 10));
  EXPECT_EQ(lists->nowListType, StudioListType::CHARACTER_LIST);
  // One avatar button per slot, with its portrait.
  platform::GameObject* first = Find("characterImageButton0");
  ASSERT_NE(first, nullptr);
  // A new guest has one avatar slot, so there is no second button.
  EXPECT_FALSE(Find("characterImageButton1"));
  // The object list is already prepared with backgrounds although the avatar list is the one
  // shown.
  EXPECT_EQ(lists->studioObjectButtonList->nowType, StudioObjectType::BACKGROUND);
  // The spawners have different types, so each is cast to their common base to go through one
  // loop.
  for (StudioObjectSpawner* s : {static_cast<StudioObjectSpawner*>(manager->stickerSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(manager->speechBubbleSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(manager->frameSpawner.get()),
                                 static_cast<StudioObjectSpawner*>(manager->characterImageSpawner.get())})
    EXPECT_EQ(Placed(s), 0);
  EXPECT_EQ(manager->studioBackground->Index(), 1);
  // The avatar-edit tabs are covered until an avatar image is selected.
  EXPECT_FALSE(lists->characterEditButtonList->IsActive());
}

TEST_F(Kit, SpawnsStaggerOverElevenPlacesAndAFullPoolChangesNothing) {
  Open();
  platform::GameObject* layer = Find("drawingLayer");
  ASSERT_EQ(Stagger(), 0);
  std::vector<platform::GameObject*> spawned;
  // Finds the newest object of a kind as the last child of the layer whose name starts with
  // `pool`; this relies on new objects being added at the end.
  auto last = [&](const char* pool) {
    platform::GameObject* newest = nullptr;
    for (int i = 0; i < layer->transform().childCount(); ++i) {
      platform::GameObject* go = layer->transform().GetChild(i)->gameObject();
      if (go->name().rfind(pool, 0) == 0) newest = go;
    }
    return newest;
  };
  // Ten stickers, then bubbles: the kinds share the counter.
  for (int k = 0; k < 12; ++k) {
    // Ten stickers use up their pool, so spawns 10 and 11 have to be bubbles for the counter to go
    // on past its wrap.
    if (k < 10) Place("stickerButton", 3);
    else Place("speechBubbleButton", 1);
    platform::GameObject* obj = last(k < 10 ? "Sticker" : "SpeechBubble");
    ASSERT_NE(obj, nullptr) << k;
    const platform::Vector2 offset = Screen(obj) - Screen(layer);
    // The offset grows by 10 per spawn over eleven places: spawn 10 sits at 100 and spawn 11 is
    // back at 0. In y the same amount is subtracted.
    const float expected = 10.0f * static_cast<float>(k % 11);
    EXPECT_NEAR(offset.x, expected, 0.01) << "spawn " << k;
    EXPECT_NEAR(offset.y, -expected, 0.01) << "spawn " << k;
  }
  // Twelve spawns leave the counter at 12 % 11 = 1.
  EXPECT_EQ(Stagger(), 1);
  EXPECT_EQ(Placed(manager->stickerSpawner.get()), 10);
  // The sticker pool is full: a notice, and nothing moves on.
  Place("stickerButton", 3);
  EXPECT_EQ(Placed(manager->stickerSpawner.get()), 10);
  // A refused spawn must not use up a place, or the next object would skip one.
  EXPECT_EQ(Stagger(), 1);
  EXPECT_EQ(Notice(), Text("studio_object_spawn_fail"));
  EXPECT_TRUE(Find("noticeBar"));
  // The bar fades out and switches itself off.
  EXPECT_TRUE(h.RunUntil([&] { return !Find("noticeBar"); }, 200));
}

TEST_F(Kit, ScreenshotViewAndFullScreenLayoutSwitchTheControls) {
  Open();
  Place("stickerButton", 3);
  Tap("screenShotButton");
  // Find gives nothing for a switched-off object, so these checks tell whether the player can see
  // a control.
  EXPECT_FALSE(Find("buttonCanvas"));
  EXPECT_TRUE(Find("screenShotCanvas"));
  EXPECT_TRUE(Find("Sticker0")) << "the picture stays";
  Tap("backToEditButton");
  EXPECT_TRUE(Find("buttonCanvas"));
  EXPECT_FALSE(Find("screenShotCanvas"));
  Tap("fullScreenButton");
  // Full screen hides the lists and the buttons, including the one that opened it; `defaultButton`
  // is the way back and disappears once used.
  for (const char* hidden : {"buttonScroll", "trashButton", "screenShotButton", "lobbyButton", "fullScreenButton"})
    EXPECT_FALSE(Find(hidden)) << hidden;
  Tap("defaultButton");
  EXPECT_FALSE(Find("defaultButton"));
  EXPECT_TRUE(Find("buttonScroll"));
  EXPECT_TRUE(Find("lobbyButton"));
}

}  // namespace
}  // namespace brisora::test
