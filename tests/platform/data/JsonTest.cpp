/*
 * Checks the path from C++ records to JSON text and back. The records at the top are registered
 * with macros, and the tests then pass them through JsonWrite and JsonRead and compare both the
 * text and the fields. Two rules run through the cases: a member that is absent or of the wrong
 * type keeps its default, while malformed text or a root of the wrong kind gives an error value.
 * Further tests damage valid text at random, time the parsing of big objects and try the
 * conversions of nlohmann's JSON types.
 */
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

// Records in a namespace of their own, as game code has them.
namespace game {

// The text holds the number and not the name: Dark is written as 1, and 2 reads back as Green.
// Changing a number here changes what text already written means.
enum class SkinType { Light = 0, Dark = 1, Green = 2 };

struct CharacterData {
  std::string name;
  // A default other than zero lets the tests tell a field left alone from one overwritten with
  // zero.
  int heart = 10;
  SkinType skinIdx = SkinType::Light;
  std::vector<int> items;
  std::optional<std::string> memo;
  float scale = 1.0f;
  bool vip = false;
};
// The expected texts list the fields in this order, so moving a name here or in the struct means
// revisiting them.
BRISORA_RECORD(CharacterData, name, heart, skinIdx, items, memo, scale, vip)

struct Room {
  std::string id;
  CharacterData owner;
  std::vector<CharacterData> members;
  std::map<std::string, CharacterData> byId;
  std::unordered_map<std::string, int> scores;
  int64_t created = 0;
  double ratio = 0;
  std::vector<std::vector<std::string>> grid;
  uint32_t flags = 0;
};
// Closed with a semicolon, unlike the other registrations, so the macro has to compile both ways.
BRISORA_RECORD(Room, id, owner, members, byId, scores, created, ratio, grid, flags);

struct Base {
  int a = 1;
  std::string tag = "base";
};
BRISORA_RECORD(Base, a, tag)
struct Derived : Base {
  int b = 2;
};
// Names only the field that Derived adds; a and tag come from the registration of Base and are
// written before b.
BRISORA_RECORD_DERIVED(Derived, Base, b)

struct Outer {
  struct Inner {
    int x = 0;
  };
  Inner in;
  // Holds JSON of free shape inside a typed record. The ordered kind keeps members as they came,
  // so "z" stays ahead of "a".
  platform::data::OrderedJson raw;
};
// A nested type is registered from outside its class under its qualified name, ahead of the record
// that contains it.
BRISORA_RECORD(Outer::Inner, x)
BRISORA_RECORD(Outer, in, raw)

struct Big {
  // Each default equals the field's index, so a field that is skipped, repeated or swapped shows
  // up as a wrong number.
  int f0 = 0;
  int f1 = 1;
  int f2 = 2;
  int f3 = 3;
  int f4 = 4;
  int f5 = 5;
  int f6 = 6;
  int f7 = 7;
  int f8 = 8;
  int f9 = 9;
  int f10 = 10;
  int f11 = 11;
  int f12 = 12;
  int f13 = 13;
  int f14 = 14;
  int f15 = 15;
  int f16 = 16;
  int f17 = 17;
  int f18 = 18;
  int f19 = 19;
  int f20 = 20;
  int f21 = 21;
  int f22 = 22;
  int f23 = 23;
  int f24 = 24;
  int f25 = 25;
  int f26 = 26;
  int f27 = 27;
  int f28 = 28;
  int f29 = 29;
  int f30 = 30;
  int f31 = 31;
  int f32 = 32;
  int f33 = 33;
  int f34 = 34;
  int f35 = 35;
  int f36 = 36;
  int f37 = 37;
  int f38 = 38;
  int f39 = 39;
};
BRISORA_RECORD(Big, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39)

struct Empty {};
// A record without fields is registered with the type alone; it writes as {} and reads from any
// members, ignoring them.
BRISORA_RECORD(Empty)

}  // namespace game

// ... and one in the global namespace.
struct GlobalRecord {
  int v = 3;
  game::CharacterData who;
};
BRISORA_RECORD(GlobalRecord, v, who)

namespace platform::data {
namespace {

using game::CharacterData;
using game::SkinType;

TEST(Json, WritesFieldsInDeclarationOrder) {
  CharacterData c;
  c.name = "cody";
  c.skinIdx = SkinType::Dark;
  c.items = {1, 2};
  // memo has no value here, so its key is left out altogether instead of being written as null.
  EXPECT_EQ(JsonWrite(c), R"({"name":"cody","heart":10,"skinIdx":1,"items":[1,2],"scale":1.0,"vip":false})");
  // An optional that holds empty text is still set, so the key now appears with "".
  c.memo = "";
  // The nearest float to 0.1 is about 0.100000001 when widened to double; the text must show the
  // short form that reads back as the same float.
  c.scale = 0.1f;
  EXPECT_EQ(JsonWrite(c),
            R"({"name":"cody","heart":10,"skinIdx":1,"items":[1,2],"memo":"","scale":0.1,"vip":false})");
}

TEST(Json, PrettyPrinting) {
  game::Base b;
  // Pretty output indents by four spaces and ends without a line break.
  EXPECT_EQ(JsonWrite(b, true), "{\n    \"a\": 1,\n    \"tag\": \"base\"\n}");
  EXPECT_EQ(JsonWrite(b, false), R"({"a":1,"tag":"base"})");
}

TEST(Json, ReadsTolerantly) {
  // absent fields (heart, items), an unknown member, a null (name), a wrong type (scale).
  Result<CharacterData> r = JsonRead<CharacterData>(
      R"({"name":null,"skinIdx":2,"unknown":{"deep":[1,2,3]},"scale":"big","vip":true,"extra":7})");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->name, "");
  EXPECT_EQ(r->heart, 10);
  EXPECT_EQ(r->skinIdx, SkinType::Green);
  EXPECT_TRUE(r->items.empty());
  EXPECT_FALSE(r->memo.has_value());
  // "big" is no number, so scale keeps 1.0 and the rest of the object is still read: vip comes
  // after it and is true.
  EXPECT_EQ(r->scale, 1.0f);
  EXPECT_TRUE(r->vip);
}

TEST(Json, OptionalTextAbsentNullOrEmpty) {
  EXPECT_FALSE(JsonRead<CharacterData>("{}")->memo.has_value());
  EXPECT_FALSE(JsonRead<CharacterData>(R"({"memo":null})")->memo.has_value());
  // A number is not turned into text; the optional stays unset, as it does for null.
  EXPECT_FALSE(JsonRead<CharacterData>(R"({"memo":5})")->memo.has_value());
  EXPECT_EQ(JsonRead<CharacterData>(R"({"memo":""})")->memo, std::optional<std::string>(""));
  EXPECT_EQ(JsonRead<CharacterData>(R"({"memo":"hi"})")->memo, std::optional<std::string>("hi"));
}

TEST(Json, NumbersOfTheWrongKindKeepDefaults) {
  struct Case {
    const char* json;
    int heart;
  };
  // What counts is the value and not its spelling: 3.0 is whole and gives 3, while 3.5 has a
  // fraction and 99999999999 is past the int limit of 2147483647, so both leave heart at 10.
  for (const Case& c : std::vector<Case>{{R"({"heart":3})", 3},
                                         {R"({"heart":3.0})", 3},
                                         {R"({"heart":-4})", -4},
                                         {R"({"heart":3.5})", 10},
                                         {R"({"heart":1e20})", 10},
                                         {R"({"heart":99999999999})", 10},
                                         {R"({"heart":"3"})", 10},
                                         {R"({"heart":true})", 10},
                                         {R"({"heart":[3]})", 10}}) {
    SCOPED_TRACE(c.json);
    Result<CharacterData> r = JsonRead<CharacterData>(c.json);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->heart, c.heart);
  }
  game::Room room = JsonRead<game::Room>(R"({"flags":-1,"created":12345678901234})").value();
  EXPECT_EQ(room.flags, 0u) << "a negative number does not fit an unsigned field";
  EXPECT_EQ(room.created, 12345678901234);
}

TEST(Json, ElementsOfTheWrongTypeBecomeDefaults) {
  CharacterData c = JsonRead<CharacterData>(R"({"items":[1,"x",null,4]})").value();
  // A bad element keeps its place as a default value instead of being dropped, so four elements in
  // give four out and later indexes do not shift.
  EXPECT_EQ(c.items, (std::vector<int>{1, 0, 0, 4}));
  EXPECT_TRUE(JsonRead<CharacterData>(R"({"items":{"a":1}})")->items.empty());
}

TEST(Json, NestedRecordsListsAndMapsRoundTrip) {
  game::Room room;
  room.id = "room-1";
  room.owner.name = "owner";
  room.owner.memo = "memo";
  room.members.resize(2);
  room.members[0].name = "a";
  room.members[1].name = "b";
  room.members[1].skinIdx = SkinType::Dark;
  // Inserted ahead of "u1" but written after it, because std::map iterates in key order; the last
  // check of this test looks for "u1" first.
  room.byId["u2"].name = "two";
  room.byId["u1"].heart = 1;
  // With more than one entry the order of an unordered_map is not fixed, and the comparison of the
  // two written texts below could not rely on it.
  room.scores["x"] = 5;
  room.created = -42;
  // One eighth is exact in binary, so the value read back can be compared with plain equality.
  room.ratio = 0.125;
  room.grid = {{"a", "b"}, {}, {"c"}};
  // Above 2147483647, so a reader that went through a signed 32-bit int would lose it.
  room.flags = 4000000000u;

  const std::string text = JsonWrite(room);
  Result<game::Room> back = JsonRead<game::Room>(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->id, "room-1");
  EXPECT_EQ(back->owner.memo, std::optional<std::string>("memo"));
  ASSERT_EQ(back->members.size(), 2u);
  EXPECT_EQ(back->members[1].skinIdx, SkinType::Dark);
  EXPECT_EQ(back->byId.size(), 2u);
  EXPECT_EQ(back->byId.at("u1").heart, 1);
  EXPECT_EQ(back->byId.at("u2").name, "two");
  EXPECT_EQ(back->scores.at("x"), 5);
  EXPECT_EQ(back->created, -42);
  EXPECT_EQ(back->ratio, 0.125);
  EXPECT_EQ(back->grid, room.grid);
  EXPECT_EQ(back->flags, 4000000000u);
  EXPECT_EQ(JsonWrite(back.value()), text);
  // A map is an object keyed by the map's keys.
  EXPECT_NE(text.find(R"("byId":{"u1":{"name":"")"), std::string::npos) << text;
}

TEST(Json, NestedRecordsKeepTheirOwnDefaults) {
  // The first member is an empty object: it still yields an element, filled with the record's
  // defaults.
  game::Room room = JsonRead<game::Room>(R"({"owner":{"name":"o"},"members":[{},{"heart":1}]})").value();
  EXPECT_EQ(room.owner.name, "o");
  EXPECT_EQ(room.owner.heart, 10);
  ASSERT_EQ(room.members.size(), 2u);
  EXPECT_EQ(room.members[0].heart, 10);
  EXPECT_EQ(room.members[1].heart, 1);
  EXPECT_EQ(JsonRead<game::Room>(R"({"owner":"not a record"})")->owner.heart, 10);
}

TEST(Json, DerivedNestedGlobalAndEmptyRecords) {
  game::Derived d;
  EXPECT_EQ(JsonWrite(d), R"({"a":1,"tag":"base","b":2})");
  // Members may come in any order, and those of the base may follow those of the derived record;
  // tag is absent and keeps "base".
  game::Derived back = JsonRead<game::Derived>(R"({"b":5,"a":7})").value();
  EXPECT_EQ(back.a, 7);
  EXPECT_EQ(back.b, 5);
  EXPECT_EQ(back.tag, "base");

  game::Outer o;
  o.in.x = 4;
  o.raw = OrderedJson::parse(R"({"z":1,"a":[true]})");
  EXPECT_EQ(JsonWrite(o), R"({"in":{"x":4},"raw":{"z":1,"a":[true]}})");
  EXPECT_EQ(JsonRead<game::Outer>(JsonWrite(o))->raw, o.raw);

  GlobalRecord g;
  g.who.name = "g";
  EXPECT_EQ(JsonRead<GlobalRecord>(JsonWrite(g))->who.name, "g");

  EXPECT_EQ(JsonWrite(game::Empty{}), "{}");
  EXPECT_TRUE(JsonRead<game::Empty>(R"({"x":1})").ok());
}

TEST(Json, FortyFields) {
  game::Big big;
  EXPECT_EQ(JsonWrite(big), "{\"f0\":0,\"f1\":1,\"f2\":2,\"f3\":3,\"f4\":4,\"f5\":5,\"f6\":6,\"f7\":7,\"f8\":8,\"f9\":9,\"f10\":10,\"f11\":11,\"f12\":12,\"f13\":13,\"f14\":14,\"f15\":15,\"f16\":16,\"f17\":17,\"f18\":18,\"f19\":19,\"f20\":20,\"f21\":21,\"f22\":22,\"f23\":23,\"f24\":24,\"f25\":25,\"f26\":26,\"f27\":27,\"f28\":28,\"f29\":29,\"f30\":30,\"f31\":31,\"f32\":32,\"f33\":33,\"f34\":34,\"f35\":35,\"f36\":36,\"f37\":37,\"f38\":38,\"f39\":39}");
  // Touches the last and the first field, in reverse order, and leaves the ones between to their
  // defaults.
  game::Big back = JsonRead<game::Big>(R"({"f39":-1,"f0":-2})").value();
  EXPECT_EQ(back.f39, -1);
  EXPECT_EQ(back.f0, -2);
  EXPECT_EQ(back.f20, 20);
}

TEST(Json, MalformedTextIsAnErrorValue) {
  // Far deeper nesting than a reader may follow: it has to end as an error value, not by using up
  // the stack.
  const std::string deep(100000, '[');
  // The last entry is a single zero byte; it needs the explicit length because a C string would
  // end there.
  for (const std::string& bad : std::vector<std::string>{
           "", "{", "nul", "[1,2", R"({"a":})", R"({"a":1,})", "{'a':1}", "{\"name\":\"\xff\xfe\"}",
           R"({"name":"unterminated)", "1 2", deep, std::string("\x00", 1)}) {
    // Shortened because one of the texts is 100000 characters long.
    SCOPED_TRACE(bad.substr(0, 20));
    Result<CharacterData> r = JsonRead<CharacterData>(bad);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error().empty());
    EXPECT_FALSE(JsonParse(bad).ok());
  }
}

TEST(Json, DamagedTextNeverThrows) {
  game::Room room;
  room.id = "r";
  room.members.resize(3);
  room.byId["k"].memo = "m";
  room.grid = {{"a"}};
  const std::string good = JsonWrite(room);
  // The fixed seed makes mt19937 give the same numbers on each run, so a failing text can be
  // produced again.
  std::mt19937 rng(11);
  const std::string alphabet = "{}[]\":,.-+eE0123456789tfnul \\\xff";
  int parsed = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    // One to four edits per round, each replacing a byte, erasing up to eight, or inserting one
    // from the alphabet.
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + rng() % 8); break;
        default: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
      }
      // Erasing can leave nothing, and the next edit takes a remainder by text.size(), which must
      // not be zero.
      if (text.empty()) text = "{";
    }
    // Declared outside the assertion macro so that the result can still be used after it.
    Result<game::Room> r = Result<game::Room>::Fail("not run");
    ASSERT_NO_THROW(r = JsonRead<game::Room>(text)) << text;
    parsed += r.ok();
    if (r.ok()) {
      // Damaged text that still parses holds altered values, and writing those must not throw
      // either.
      ASSERT_NO_THROW(JsonWrite(r.value()));
    }
  }
  // Both outcomes must occur over the 3000 rounds; otherwise only one of the two paths was
  // exercised.
  EXPECT_GT(parsed, 0);
  EXPECT_LT(parsed, 3000);
}

TEST(Json, BigObjectsParseInLinearTimeAndDuplicateKeysKeepTheLastValue) {
  // Builds {"k0":[0],"k1":[1], and so on, and ends with a second "k7" whose value is text. With
  // more than seven keys that is a repeat, so the object still counts `keys` members.
  auto object = [](int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":[" + std::to_string(i) + "]";
    return text + ",\"k7\":\"again\"}";
  };
  // Keeps the latest parse. The big object is timed last, so the checks after the timing look at
  // its 40000 keys.
  platform::data::Result<platform::data::OrderedJson> parsed = platform::data::Error{""};
  // The best of three runs of this thread's CPU time, so that a busy machine's pauses do not count.
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  auto seconds = [&](const std::string& text) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
      const double t0 = cpu();
      parsed = platform::data::JsonParse(text);
      best = std::min(best, cpu() - t0);
    }
    return best;
  };
  // Sixteen times the keys, about sixteen times the time (ordered-object inserts made it 256);
  // the bound leaves room for caches, which favour the small one.
  const double small = seconds(object(2500)), big = seconds(object(40000));
  // Growth in step with the size gives about 16 and quadratic growth about 256, so a limit of 64
  // separates the two with a factor of four on either side.
  EXPECT_LT(big, 64 * small) << small << " s, then " << big << " s";
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  ASSERT_EQ(parsed->size(), 40000u);
  EXPECT_EQ(parsed->begin().key(), "k0");
  EXPECT_EQ((*parsed)["k7"], "again");
  EXPECT_EQ(std::next(parsed->begin(), 7).key(), "k7") << "a repeated key keeps its first place";
  EXPECT_EQ(platform::data::JsonParse(R"({"b":1,"a":{"x":1,"x":2},"b":3})")->dump(), R"({"b":3,"a":{"x":2}})");
}

TEST(Json, RootOfTheWrongKindIsAnError) {
  // Unlike a member, the root has no default to fall back on, so the wrong kind is reported.
  EXPECT_FALSE(JsonRead<CharacterData>("[1]").ok());
  EXPECT_FALSE(JsonRead<CharacterData>("null").ok());
  EXPECT_FALSE(JsonRead<CharacterData>("\"text\"").ok());
  EXPECT_EQ(JsonRead<std::vector<int>>("[1,2]").value(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(JsonRead<std::vector<int>>("{}").ok());
  EXPECT_EQ(JsonRead<std::string>("\"s\"").value(), "s");
  EXPECT_EQ(JsonRead<int>("5").value(), 5);
  EXPECT_TRUE(JsonParseObject(R"({"a":1})").ok());
  EXPECT_FALSE(JsonParseObject("[1]").ok());
  EXPECT_FALSE(JsonParseObject("{").ok());
}

TEST(Json, InvalidUtf8IsWrittenAsReplacement) {
  CharacterData c;
  // The literal is split because a hex escape takes in all hex digits that follow, and "b" is one.
  c.name = "a\xff" "b";
  std::string text;
  EXPECT_NO_THROW(text = JsonWrite(c));
  // The byte 0xFF is never valid in UTF-8; it comes back as U+FFFD, which takes three bytes, with
  // its neighbours intact.
  EXPECT_EQ(JsonRead<CharacterData>(text)->name, "a\xEF\xBF\xBD" "b");
}

TEST(Json, WorksWithNlohmannConversions) {
  CharacterData c;
  c.name = "n";
  OrderedJson oj = c;
  EXPECT_EQ(oj.dump(), R"({"name":"n","heart":10,"skinIdx":0,"items":[],"scale":1.0,"vip":false})");
  EXPECT_EQ(oj.get<CharacterData>().name, "n");
  nlohmann::json j = c;
  EXPECT_EQ(j.get<CharacterData>().heart, 10);
  EXPECT_EQ(FromJson<CharacterData>(OrderedJson::parse(R"({"heart":2})")).heart, 2);
  // Converting from a parsed value has no error to return, so the wrong kind gives a record of
  // defaults where JsonRead reports an error.
  EXPECT_EQ(FromJson<CharacterData>(OrderedJson::parse("[]")).heart, 10);
  EXPECT_EQ(ToJson(std::vector<SkinType>{SkinType::Dark}).dump(), "[1]");
}

}  // namespace
}  // namespace platform::data
