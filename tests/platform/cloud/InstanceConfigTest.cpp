// The deployment's instance list and the seed documents a fresh backend starts from.

#include "platform/cloud/InstanceConfig.h"

#include <fstream>

#include "CloudFixture.h"
#include "platform/core/AppConfig.h"

namespace platform::cloud::test {
namespace {

// Compares the shipped instance list with the built-in defaults, feeds the parser altered lists,
// and starts backends to see what seeding writes and what listeners hear of later changes. The
// list tests work on InstanceConfig alone. The seed tests go through the fixture: `seed` is set
// before Start(), Stored() then reads documents back, and the start report names the instances
// seeded by that start.
TEST(InstanceConfigTest, TheResourceListsTheSeventeenInstances) {
  auto config = InstanceConfig::Load(AppConfig::DefaultResourceDir());
  ASSERT_TRUE(config.ok()) << config.error();
  EXPECT_EQ(config->instances().size(), 17u);
  EXPECT_EQ(config->Addresses(InstanceRole::User).size(), 9u);
  EXPECT_EQ(config->Addresses(InstanceRole::UserTest).size(), 3u);
  const auto defaults = InstanceConfig::Defaults();
  for (const auto& info : defaults.instances()) {
    const int i = config->IndexOfName(info.name);
    ASSERT_GE(i, 0) << info.name;
    EXPECT_EQ(config->instances()[i].address, info.address) << info.name;
  }
}

TEST(InstanceConfigTest, BadListsAreRefused) {
  // `drop` is the position to leave out, counted from 0, so -1 drops nothing; `duplicate` gives
  // every entry the same address.
  auto entries = [](int drop, bool duplicate) {
    OrderedJson list = OrderedJson::array();
    int n = 0;
    // Kept in a named object because, before C++23, a range-for does not keep the temporary behind
    // `Defaults().instances()` alive.
    const InstanceConfig defaults = InstanceConfig::Defaults();
    for (const auto& info : defaults.instances()) {
      if (n++ == drop) continue;
      list.push_back({{"name", info.name}, {"address", duplicate ? "same" : info.address}});
    }
    return OrderedJson{{"instances", list}}.dump();
  };
  // The unaltered list has to parse, or the next two refusals would say nothing about the dropped
  // entry or the shared address.
  EXPECT_TRUE(InstanceConfig::Parse(entries(-1, false)).ok());
  EXPECT_FALSE(InstanceConfig::Parse(entries(3, false)).ok());   // one role missing
  EXPECT_FALSE(InstanceConfig::Parse(entries(-1, true)).ok());   // addresses shared
  EXPECT_FALSE(InstanceConfig::Parse(R"({"instances":[{"name":"user-9","address":"x"}]})").ok());
  EXPECT_FALSE(InstanceConfig::Parse("{").ok());
}

class SeedTest : public CloudFixture {};

TEST_F(SeedTest, AFreshBackendHoldsTheDocumentsTheGameReadsOnce) {
  seed = true;
  Start();
  const auto& seeded = backend->startReport().seeded;
  for (const char* name : {"default", "common-test", "hashtag", "hashtag-test"})
    EXPECT_NE(std::find(seeded.begin(), seeded.end(), name), seeded.end()) << name;

  EXPECT_EQ(Stored(InstanceRole::Default, "common/aV"), 19);
  EXPECT_TRUE(Stored(InstanceRole::Default, "bugReward").contains("active"));
  const OrderedJson shop = Stored(InstanceRole::Default, "shop");
  EXPECT_TRUE(shop["v"].is_number_integer());
  for (const char* list : {"coinPackData", "crystalPackData", "dailyDealData", "gachaBoxData",
                           "packageItemData", "randomBoxData", "shopProductData"})
    EXPECT_TRUE(shop[list].is_array() && !shop[list].empty()) << list;
  EXPECT_GE(shop["dailyDealData"].size(), 7u);
  const OrderedJson daily = Stored(InstanceRole::CommonTest, "dailyReward");
  EXPECT_TRUE(daily["active"].is_boolean());
  EXPECT_LE(daily["dailyRewardDatas"].size(), 25u);
  for (const auto& d : daily["dailyRewardDatas"]) EXPECT_TRUE(d["rT"].is_string() && d["rV"].is_string());
  for (const char* game : {"theHidden", "goldenGoose", "gardenFlower", "preset"})
    EXPECT_TRUE(Stored(InstanceRole::Default, std::string("worldGame/") + game).is_object()) << game;
  EXPECT_TRUE(Stored(InstanceRole::Default, "oxQuizInfo/startDate").is_string());
  EXPECT_EQ(Stored(InstanceRole::Hashtag, "english/worlds/BRISORA_WORLD_IDX/Heart"), 11);

  // Operators' later changes stand: a restart does not seed again.
  ASSERT_TRUE(backend->AdminSet(Address(InstanceRole::Default), "bugReward", nullptr).ok());
  Restart();
  EXPECT_TRUE(Stored(InstanceRole::Default, "bugReward").is_null());
  // Asked for again: `seeded` above belongs to the first start, while this report is the
  // restart's.
  EXPECT_TRUE(backend->startReport().seeded.empty());
}

TEST_F(SeedTest, OperatorChangesReachListeners) {
  Start();
  App& app = AddPlayer();
  std::vector<std::string> seen;
  ValueListener listener;
  {
    App::Scope s(app);
    listener = Ref(app, InstanceRole::Default, "common").AddValueListener([&](const ValueChangedEvent& e) {
      seen.push_back(e.snapshot.GetRawJsonValue());
    });
  }
  // Lets the first event, the empty value, arrive before anything is written.
  h.Step(2);
  ASSERT_TRUE(backend->AdminSet(Address(InstanceRole::Default), "common/aV", 20).ok());
  const auto file = h.NewTempDir() / "doc.json";
  { std::ofstream(file) << R"({"common": {"aV": 19, "iV": 19}})"; }
  // The block above has closed the stream, so the text is written out before it is read here.
  ASSERT_TRUE(backend->SeedFromFile(Address(InstanceRole::Default), file).ok());
  EXPECT_FALSE(backend->SeedFromFile(Address(InstanceRole::Default), file.string() + "-missing").ok());
  h.Step(2);
  // Both changes were made before the last Step, yet each gives its own event: nothing at first,
  // then aV at 20, then the file's document, which puts aV back to 19 and adds iV. The missing
  // file adds none.
  EXPECT_EQ(seen, (std::vector<std::string>{"", R"({"aV":20})", R"({"aV":19,"iV":19})"}));
}

}  // namespace
}  // namespace platform::cloud::test
