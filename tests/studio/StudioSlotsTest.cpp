/*
 * Exercises keeping studio pictures in numbered slots, from the slot record up to the screens that
 * show it. The first tests build slots and containers directly and check the preview's size and
 * the stored text. The fixtures on StudioKit then drive the slideshow and the slot list by tapping
 * objects found by name, and compare what is shown with what the manager's container holds. Where
 * a picture is captured, the renderer is created before the studio is opened, and the slot is read
 * only after IsSavingSlot has turned false.
 */
#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/render/Renderer.h"
#include "studio/slots/StudioSlotData.h"
#include "studio/slots/StudioSlotDataContainer.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

using platform::render::Texture;

TEST(StudioSlotData, PreviewIsAThirdOfTheScreen) {
  struct Case {
    int w, h, pw, ph;
  };
  // The second case does not divide evenly: 2201 / 3 is 733.67 and the expected height is 733, so
  // the fraction is dropped, not rounded.
  for (const Case& c : {Case{1080, 1920, 360, 640}, Case{1080, 2201, 360, 733}}) {
    Texture screen(c.w, c.h, {200, 40, 90, 255});
    screen.SetPixel(0, 0, {0, 0, 0, 255});
    // The save data is left at its default, so a slot made with a screen must count as filled even
    // without any placed object.
    const StudioSlotData slot({}, screen);
    ASSERT_FALSE(slot.IsEmpty());
    auto preview = slot.ByteToTexture2D();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->width(), c.pw) << c.w << "x" << c.h;
    EXPECT_EQ(preview->height(), c.ph) << c.w << "x" << c.h;
    EXPECT_EQ(preview->GetPixel(c.pw / 2, c.ph / 2).r, 200) << "the picture is kept";
  }
  EXPECT_EQ(StudioSlotData().ByteToTexture2D(), nullptr) << "an empty slot has no picture";
}

// The stored text, as the container hands it over in pieces, is the record's form; it reads back
// compact (each slot on its own) or written otherwise (whole), and a cut text reads as nothing.
TEST(StudioSlotDataContainer, StoredTextIsTheRecordsFormAndReadsBackInEitherLayout) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  StudioSlotData slot;
  // Numbers of one, two and three digits, with both ends of the byte range, so the written list
  // covers each length a byte can take.
  slot.previewTextureData = {0, 9, 10, 99, 100, 255};
  slot.studioSaveData.studioObjectDataList.emplace_back();
  StudioSlotDataContainer stored;
  // Setting the slot must write to the settings at once, as the text is read on the next line with
  // no save call between.
  stored.SetSlotData(slot, 1);
  const std::string text = platform::data::Settings::Instance().GetString(StudioSlotDataContainer::kKey);
  // Parsed values are compared, not strings, so a difference in spacing alone would not fail this.
  EXPECT_EQ(platform::data::JsonParse(text).value(), platform::data::JsonParse(stored.ToJson()).value());
  const std::string pretty = platform::data::JsonDump(platform::data::JsonParse(text).value(), true);
  for (const std::string& form : {text, pretty}) {
    // A fresh container for each form, so nothing read from the first can make the second pass.
    StudioSlotDataContainer read;
    ASSERT_TRUE(read.FromJson(form));
    EXPECT_EQ(read.studioSlotDatas[1].previewTextureData, slot.previewTextureData);
    EXPECT_EQ(read.studioSlotDatas[1].studioSaveData.studioObjectDataList.size(), 1u);
    EXPECT_TRUE(read.studioSlotDatas[0].IsEmpty());
  }
  StudioSlotDataContainer cut;
  // Half of the text ends inside an unclosed object, so FromJson has to report failure.
  EXPECT_FALSE(cut.FromJson(text.substr(0, text.size() / 2)));
}

// The slots live in the stored setting: a slot filled, another filled and then emptied, and a
// restart reads back exactly the full one; the stored text has 20 entries in the record's form.
TEST_F(StudioKit, SlotsSurviveARestartAndARemovalStaysRemoved) {
  StudioManager* studio = Open();
  Texture screen(1080, 1920, {10, 120, 250, 255});
  StudioSaveData picture;
  picture.studioObjectDataList.emplace_back();
  {
    platform::App::Scope s(*app);
    int changes = 0;
    auto sub = studio->studioSlotDataContainer.OnSlotChangedEvent.Subscribe([&] { ++changes; });
    studio->studioSlotDataContainer.SetSlotData(StudioSlotData(picture, screen), 2);
    studio->studioSlotDataContainer.SetSlotData(StudioSlotData(picture, screen), 7);
    studio->studioSlotDataContainer.RemoveSlot(7);
    // One event for each change: two slots set and one removed.
    EXPECT_EQ(changes, 3);
    const auto stored = platform::data::JsonParseObject(studio->studioSlotDataContainer.ToJson());
    ASSERT_TRUE(stored.ok());
    const auto& slots = stored.value()["studioSlotDatas"];
    ASSERT_EQ(slots.size(), 20u);
    std::vector<std::string> keys;
    for (auto it = slots[0].begin(); it != slots[0].end(); ++it) keys.push_back(it.key());
    // The order counts here. Sorted by name, previewTextureData would come first, so both the
    // writer and this parse must keep the order of the record's fields.
    EXPECT_EQ(keys, (std::vector<std::string>{"studioSaveData", "previewTextureData"}));
    // The picture's bytes are stored as plain JSON numbers, not as an encoded string.
    EXPECT_TRUE(slots[2]["previewTextureData"][0].is_number());
    // A removed slot keeps its entry with an empty list, so the indexes of the slots after it do
    // not shift.
    EXPECT_TRUE(slots[7]["previewTextureData"].empty());
  }
  Restart();
  // The manager is fetched again, since the earlier pointer belongs to the run before the restart.
  // The first app scope sits in a block of its own so that it has ended by then.
  studio = Open();
  platform::App::Scope s(*app);
  for (int i = 0; i < StudioSlotDataContainer::STUDIO_SLOT_MAX_COUNT; ++i)
    EXPECT_EQ(studio->studioSlotDataContainer.studioSlotDatas[static_cast<size_t>(i)].IsEmpty(), i != 2) << i;
  EXPECT_EQ(studio->studioSlotDataContainer.studioSlotDatas[2].studioSaveData.studioObjectDataList.size(), 1u);
}

}  // namespace
}  // namespace brisora::test

namespace brisora::test {
namespace {

class StudioSlideShow : public StudioKit {
 protected:
  // Gives an empty string when no such object is found, so a missing label fails a comparison with
  // "#1" instead of being dereferenced.
  std::string Label(const char* name) {
    platform::GameObject* go = Find(name);
    return go ? go->GetComponent<platform::ui::Label>()->text() : std::string();
  }
};

// Over 20 empty slots: "#1" with the none text, a step back from #1 is #20, and automatic play
// goes on from #20 to #1.
TEST_F(StudioSlideShow, WrapsBothWaysOverEmptySlots) {
  Open();
  Tap("screenShotButton");
  Tap("slideShowButton");
  EXPECT_EQ(Label("slideIndexText"), "#1");
  EXPECT_TRUE(Find("slideNoneText"));
  Tap("slidePreviousButton");
  EXPECT_EQ(Label("slideIndexText"), "#20");
  EXPECT_FALSE(Find("slideNextButton")) << "no next arrow at #20";
  Tap("slideAutoPlayButton");
  EXPECT_TRUE(Find("slideAutoPlayStopButton"));
  ASSERT_TRUE(h.RunUntil([&] { return Label("slideIndexText") == "#1"; }, 300));
  EXPECT_FALSE(Find("slidePreviousButton")) << "no previous arrow at #1";
  // Going on to #2 shows that automatic play keeps running after the wrap and does not stop at the
  // first slot.
  ASSERT_TRUE(h.RunUntil([&] { return Label("slideIndexText") == "#2"; }, 300));
  Tap("slideAutoPlayStopButton");
  EXPECT_TRUE(Find("slideAutoPlayButton"));
}

// The keep button stores the picture with a preview of the screen in the first empty slot; the
// slideshow shows it at #1.
TEST_F(StudioSlideShow, KeptPictureShowsInTheSlideShow) {
  ASSERT_TRUE(platform::render::Renderer::Create(*app, {.width = 540, .height = 960}).ok());
  StudioManager* studio = Open();
  Place("stickerButton", 1);
  Tap("screenShotButton");
  Tap("slotSaveButton");
  // Saving takes several frames. The slot is looked at only once it is over, and the bound makes a
  // save that never ends fail the test.
  ASSERT_TRUE(h.RunUntil([&] { return !studio->IsSavingSlot(); }, 300));
  const StudioSlotData& slot = studio->studioSlotDataContainer.studioSlotDatas[0];
  ASSERT_FALSE(slot.IsEmpty());
  EXPECT_EQ(slot.studioSaveData.studioObjectDataList.size(), 1u);
  {
    platform::App::Scope s(*app);
    auto preview = slot.ByteToTexture2D();
    ASSERT_NE(preview, nullptr);
    // A third of 1080 x 1920, although the renderer is 540 x 960; a third of the renderer's own
    // size would be 180 x 320.
    EXPECT_EQ(preview->width(), 360);
    EXPECT_EQ(preview->height(), 640);
  }
  EXPECT_TRUE(Find("slotSaveButton")) << "the controls are back";
  Tap("slideShowButton");
  EXPECT_EQ(Label("slideIndexText"), "#1");
  EXPECT_FALSE(Find("slideNoneText"));
}

}  // namespace
}  // namespace brisora::test

namespace brisora::test {
namespace {

class StudioSlotList : public StudioKit {
 protected:
  size_t Objects() {
    platform::App::Scope s(*app);
    // Counts what a save would collect from the editor now, so it can be compared with the object
    // list of a slot.
    return manager->studioSave->Collect().studioObjectDataList.size();
  }
  bool Loadable(int i) {
    // False both for a button that is not there and for one that is disabled, so the page has to
    // be known to be open for the answer to mean "empty slot".
    platform::GameObject* go = Find("slotLoadButton" + std::to_string(i));
    return go && go->GetComponent<platform::ui::Button>()->interactable();
  }
  bool HasPicture(int i) {
    platform::GameObject* go = Find("slotPreviewImage" + std::to_string(i));
    return go && go->GetComponent<platform::ui::RawImage>()->texture() != nullptr;
  }
  // Returns void because ASSERT_TRUE needs that. A failed wait leaves only this helper, and the
  // calling test runs on.
  void SaveCapture(const char* button) {
    Tap(button);
    ASSERT_TRUE(h.RunUntil([&] { return !manager->IsSavingSlot(); }, 300));
  }
};

// The info page of a preview: an empty slot cannot be loaded, opening one page closes another,
// overwriting fills the slot from the current picture, loading brings that picture back into the
// editor, and removing empties the slot, also after a restart.
TEST_F(StudioSlotList, InfoPageLoadsOverwritesAndRemovesBySlot) {
  ASSERT_TRUE(platform::render::Renderer::Create(*app, {.width = 540, .height = 960}).ok());
  Open();
  Place("stickerButton", 1);
  Tap("screenShotButton");
  Tap("slotListButton");
  // Slots are indexed from 0 but labelled from 1, so index 4 reads "5".
  EXPECT_EQ(Find("slotCount4")->GetComponent<platform::ui::Label>()->text(), "5");
  EXPECT_FALSE(HasPicture(4));

  Tap("slotPreview4");
  ASSERT_TRUE(Find("slotInfo4"));
  EXPECT_FALSE(Loadable(4)) << "an empty slot";
  Tap("slotLoadButton4");
  EXPECT_TRUE(Find("slotListCanvas")) << "loading an empty slot does nothing";
  Tap("slotPreview2");
  EXPECT_FALSE(Find("slotInfo4")) << "one info page at a time";
  Tap("slotPreview4");
  ASSERT_TRUE(Find("slotInfo4")) << "one tap opens the closed page again";

  SaveCapture("slotOverrideButton4");
  EXPECT_TRUE(Find("slotListCanvas")) << "the list is back after the capture";
  EXPECT_TRUE(h.RunUntil([&] { return HasPicture(4); }, 300)) << "the preview, decoded on a worker";
  EXPECT_TRUE(Loadable(4));
  EXPECT_EQ(manager->studioSlotDataContainer.studioSlotDatas[4].studioSaveData.studioObjectDataList.size(), 1u);

  Tap("slotListCloseButton");
  Tap("backToEditButton");
  // A second object makes the editor differ from the slot, so the count falling from 2 to 1 proves
  // that loading replaced the picture and did not add to it.
  Place("stickerButton", 2);
  ASSERT_EQ(Objects(), 2u);
  Tap("screenShotButton");
  Tap("slotListButton");
  Tap("slotPreview4");
  Tap("slotLoadButton4");
  EXPECT_FALSE(Find("slotListCanvas"));
  EXPECT_TRUE(Find("screenShotButton")) << "back in the editing view";
  ASSERT_TRUE(Restored());
  EXPECT_EQ(Objects(), 1u) << "the slot's picture is back in the editor";

  Tap("screenShotButton");
  Tap("slotListButton");
  Tap("slotPreview4");
  Tap("slotRemoveButton4");
  EXPECT_FALSE(HasPicture(4));
  EXPECT_FALSE(Loadable(4));
  Restart();
  // The restarted app needs a renderer of its own before the studio is opened again.
  ASSERT_TRUE(platform::render::Renderer::Create(*app, {.width = 540, .height = 960}).ok());
  Open();
  Tap("screenShotButton");
  Tap("slotListButton");
  EXPECT_EQ(Find("slotCount4")->GetComponent<platform::ui::Label>()->text(), "5");
  EXPECT_FALSE(HasPicture(4));
  Tap("slotPreview4");
  EXPECT_FALSE(Loadable(4)) << "still empty after a restart";
}

}  // namespace
}  // namespace brisora::test
