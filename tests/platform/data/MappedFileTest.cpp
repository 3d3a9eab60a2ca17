/*
 * Checks that MappedFile::Open exposes exactly the bytes written, that a move hands the mapping
 * over, and that a path which cannot be mapped gives an error starting with the reason.
 */
#include "platform/data/MappedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"

namespace platform::data {
namespace {

namespace fs = std::filesystem;

TEST(MappedFileTest, MapsTheWholeFileAndOutlivesAMove) {
  Harness h;
  const fs::path p = h.NewTempDir() / "face.bin";
  const std::string bytes = std::string("head") + std::string(100000, 'x') + "tail";
  ASSERT_TRUE(AtomicFile::Write(p, std::string_view(bytes)).ok());
  auto mapped = MappedFile::Open(p);
  ASSERT_TRUE(mapped.ok()) << mapped.error();
  MappedFile kept = std::move(*mapped);
  // The moved-from object must let go of the address, so that only `kept` refers to the mapping.
  EXPECT_EQ(mapped->data(), nullptr);
  ASSERT_EQ(kept.size(), bytes.size());
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(kept.data()), kept.size()), bytes);
}

TEST(MappedFileTest, RefusesWhatCannotBeMapped) {
  Harness h;
  const fs::path dir = h.NewTempDir();
  ASSERT_TRUE(AtomicFile::Write(dir / "empty", std::string_view()).ok());
  struct Case {
    fs::path path;
    const char* starts;
  };
  for (const Case& c : {Case{dir / "missing", "not found"}, Case{dir / "empty", "empty file"}, Case{dir, "not a file"}}) {
    auto mapped = MappedFile::Open(c.path);
    ASSERT_FALSE(mapped.ok()) << c.path;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(mapped.error().rfind(c.starts, 0), 0u) << mapped.error();
  }
}

}  // namespace
}  // namespace platform::data
