/*
 * Checks JsonScanner twice over: which texts it accepts, and which values it hands back. Accepts()
 * skips one value and then requires the end of the text, so the table of good and broken documents
 * needs no target types. The second test reads an object through nested callbacks that fill local
 * variables, then shows that one failed read leaves the whole scanner failed.
 */
#include "platform/data/JsonScanner.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::data {
namespace {

// Reads any document whole, as the tree parser would accept it.
bool Accepts(std::string_view text) {
  JsonScanner in(text);
  // Skip() stops after one value, so for "{} {}" it is End() that turns the leftover text into a
  // refusal.
  return in.Skip() && in.End();
}

TEST(JsonScannerTest, AcceptsWhatJsonAllowsAndNothingElse) {
  struct Case {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {R"({"a": [1, -2.5e3, 0, true, false, null, "x"], "b": {}, "c": []})", true},
      {" \n\t[ ]\r\n", true},
      {R"("\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00")", true},
      {"", false},
      {"[1,]", false},
      {R"({"a" 1})", false},
      {R"({"a": 1,})", false},
      {"[01]", false},
      {"[1.]", false},
      {"[1e]", false},
      {"[-]", false},
      {"\"open", false},
      {"\"tab\tinside\"", false},
      {R"("\x")", false},
      {R"("\ud83d")", false},
      {R"("\ude00")", false},
      {"[tru]", false},
      {"{} {}", false},
      {std::string(300, '[') + std::string(300, ']'), false},  // past the nesting limit
  };
  for (const Case& c : cases) EXPECT_EQ(Accepts(c.text), c.ok) << c.text;
}

TEST(JsonScannerTest, ReadsValuesOfTheKindsAskedForAndFailsOnOthers) {
  JsonScanner in(R"({"name": "a\u00e9\ud83d\ude00", "n": 12, "f": 0.5, "list": [1, 2], "skip": {"x": [null]}})");
  std::string name;
  double n = 0, f = 0;
  // Each flag starts as the opposite of what is expected below, so a Number() that left it
  // untouched would be noticed.
  bool nWhole = false, fWhole = true;
  int items = 0;
  const bool read = in.Object([&](std::string_view key) {
    if (key == "name") return in.String(name);
    if (key == "n") return in.Number(n, &nWhole);
    if (key == "f") return in.Number(f, &fWhole);
    if (key == "list") return in.Array([&] {
        double v = 0;
        ++items;
        return in.Number(v);
      });
    return in.Skip();
  });
  EXPECT_TRUE(read && in.End());
  EXPECT_EQ(name, "a\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(n, 12);
  EXPECT_TRUE(nWhole);
  EXPECT_EQ(f, 0.5);
  EXPECT_FALSE(fWhole);
  EXPECT_EQ(items, 2);

  // Asking for the wrong kind fails, and the scanner stays failed.
  JsonScanner wrong(R"(["text", 1])");
  double d = 0;
  EXPECT_FALSE(wrong.Array([&] { return wrong.Number(d); }));
  EXPECT_TRUE(wrong.failed());
  EXPECT_EQ(wrong.Peek(), JsonScanner::Kind::kNone);
  EXPECT_FALSE(wrong.End());
}

}  // namespace
}  // namespace platform::data
