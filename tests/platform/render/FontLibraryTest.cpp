#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/FontAsset.h"
#include "platform/render/FontFile.h"

namespace platform::render {
namespace {

constexpr const char* kText = "Sign in 익명 ggy";

// Width, height and the drawn pixels of kText.
struct Drawn {
  int width = 0, height = 0, ascent = 0;
  std::vector<uint8_t> pixels;
  bool operator==(const Drawn&) const = default;
};

Drawn Draw(TTF_Font* font) {
  Drawn d;
  TTF_SizeUTF8(font, kText, &d.width, &d.height);
  d.ascent = TTF_FontAscent(font);
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, kText, {255, 255, 255, 255})) {
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
      d.pixels.insert(d.pixels.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
  }
  return d;
}

class FontLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FontAsset::Default()->Check().ok()) << FontAsset::Default()->Check().error();
    auto path = FontFile::Locate(face.file);
    ASSERT_TRUE(path.ok());
    file = path->string();
  }
  // A font opened on its own at `px`, as every size once was.
  Drawn Fresh(int px) const {
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), px, face.index);
    EXPECT_NE(f, nullptr);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    Drawn d = Draw(f);
    TTF_CloseFont(f);
    return d;
  }
  FontLibrary& library = FontLibrary::Shared();
  FontFace face = FontAsset::Default()->regular();
  std::string file;
};

TEST_F(FontLibraryTest, AFontMovedToAnotherSizeDrawsAsOneOpenedAtIt) {
  const size_t opened = library.openedFonts();
  // More sizes than fonts kept, twice over, so sizes come back on fonts that held others.
  const std::vector<int> sizes = {20, 40, 13, 27, 56, 33, 20, 71, 40, 13};
  for (int px : sizes) {
    const FontLibrary::Lease lease = library.Get(face, px, false, false, 0);
    ASSERT_TRUE(lease);
    EXPECT_EQ(Draw(lease.get()), Fresh(px)) << px;
  }
  EXPECT_LE(library.openedFonts() - opened, FontLibrary::kFontsPerFace);
}

TEST_F(FontLibraryTest, AHeldLeaseKeepsItsFontAndSizeWhileOthersAreServed) {
  std::vector<FontLibrary::Lease> held;
  for (size_t i = 0; i <= FontLibrary::kFontsPerFace; ++i) held.push_back(library.Get(face, 30, false, false, 0));
  for (size_t i = 0; i < held.size(); ++i)
    for (size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i].get(), held[j].get());
  const Drawn at30 = Fresh(30);
  {
    const FontLibrary::Lease other = library.Get(face, 64, false, false, 0);  // every kept font is held
    EXPECT_EQ(Draw(other.get()), Fresh(64));
  }
  for (const auto& lease : held) EXPECT_EQ(Draw(lease.get()), at30);
  // Given back, the fonts serve the next callers: nothing more is opened.
  const size_t opened = library.openedFonts();
  held.clear();
  EXPECT_TRUE(library.Get(face, 30, false, false, 0));
  EXPECT_TRUE(library.Get(face, 12, false, false, 0));
  EXPECT_EQ(library.openedFonts(), opened);
}

}  // namespace
}  // namespace platform::render
