/*
 * Checks saving to and listing a simulated gallery, then its image picker, whose answers are
 * queued in advance and delivered through callbacks on a later frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"
#include "platform/device/SimGallery.h"

using namespace platform;
using namespace platform::device;
namespace fs = std::filesystem;

TEST(SimGalleryTest, SavesNeverReplaceEachOtherAndListingKeepsImagesOnly) {
  Harness h;
  App& app = h.AddApp();
  Gallery& gallery = Gallery::Of(app);
  auto a = gallery.Save(data::AsBytes("first"), "Brisora", "velmo_studio.png");
  auto b = gallery.Save(data::AsBytes("second"), "Brisora", "velmo_studio.png");
  // The GIF saves without error but is missing from the listing below, while Photo.JPG is listed
  // despite its upper-case extension.
  auto c = gallery.Save(data::AsBytes("gif"), "", "clip.GIF");
  auto d = gallery.Save(data::AsBytes("jpg"), "", "Photo.JPG");
  ASSERT_TRUE(a.ok() && b.ok() && c.ok() && d.ok()) << a.error() << b.error();
  EXPECT_NE(*a, *b);
  EXPECT_EQ(data::AtomicFile::Read(*a).value(), "first");
  EXPECT_EQ(data::AtomicFile::Read(*b).value(), "second");
  EXPECT_EQ(b->filename(), "velmo_studio-1.png");
  // The second save got the suffix -1, and '-' sorts before '.', so b comes before a.
  EXPECT_EQ(gallery.ListImages(), (std::vector<fs::path>{*b, *a, *d}));  // sorted by path

  // An album or file name that would climb out of the folder is refused with an error result, and
  // no file may appear in the data directory.
  EXPECT_FALSE(gallery.Save(data::AsBytes("x"), "..", "a.png").ok());
  EXPECT_FALSE(gallery.Save(data::AsBytes("x"), "", "../a.png").ok());
  EXPECT_FALSE(fs::exists(app.config().dataDir / "a.png"));
}

TEST(SimGalleryTest, PickerAnswersScriptedPathEmptyOrNothingInALaterFrame) {
  Harness h;
  App& app = h.AddApp();
  SimGallery& sim = SimGallery::Of(app);
  sim.QueuePick("me.png");
  sim.QueuePick("");
  std::vector<std::optional<std::string>> heard;
  int calls = 0;
  // Three picks meet two queued answers: a name is resolved against the gallery folder, an empty
  // answer stays empty, and the pick with nothing queued yields nullopt.
  for (int i = 0; i < 3; ++i)
    sim.PickImage("", "image/*", [&](std::optional<std::string> p) {
      ++calls;
      heard.push_back(std::move(p));
    });
  EXPECT_EQ(calls, 0);
  h.Step();
  ASSERT_EQ(calls, 3);
  EXPECT_EQ(heard[0], (sim.folder() / "me.png").string());
  EXPECT_EQ(heard[1], "");
  EXPECT_EQ(heard[2], std::nullopt);
  EXPECT_TRUE(app.trace().Has("gallery pick none"));
}
