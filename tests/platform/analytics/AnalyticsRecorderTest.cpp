/*
 * Logs events and compares the three places they end up in: the file with one JSON document per
 * line, the app's trace and the recorder's in-memory list. It also checks that switching
 * collection off keeps all three empty, and that values under sensitive names are replaced in the
 * written text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/core/Harness.h"
#include "platform/data/Json.h"

using namespace platform;
using namespace platform::analytics;

namespace {

// A missing file gives an empty list, since the first getline already fails.
std::vector<data::OrderedJson> Lines(const std::filesystem::path& file) {
  std::vector<data::OrderedJson> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) out.push_back(data::JsonParse(line).value());
  return out;
}

}  // namespace

TEST(AnalyticsRecorderTest, LinesKeepParameterOrderAndKinds) {
  Harness h;
  App& app = h.AddApp();
  Analytics& analytics = Analytics::Of(app);
  analytics.SetUserId("u-7");
  analytics.LogEvent("analytics_init");
  // The values probe the edges: a text without a value must stay as a null, 2.0 must not turn into
  // an integer, and 9000000000 does not fit in 32 bits.
  const std::vector<Parameter> params = {
      Parameter::Text("ads_type", "quest"), Parameter::Text("minigame", std::nullopt), Parameter::Int("quest", 3),
      Parameter::Double("playtime", 2.0), Parameter::Int("app_open_count", 9000000000LL)};
  analytics.LogEvent("show_reward_ads", params);

  const auto lines = Lines(AnalyticsRecorder::Of(app).path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(data::JsonDump(lines[0]["params"]), "[]");
  EXPECT_EQ(lines[1]["user"], "u-7");
  EXPECT_EQ(lines[1]["event"], "show_reward_ads");
  // In the file each parameter is a [name, kind, value] triple, so order and kind can both be read
  // back; the trace below is a plain object without kinds.
  EXPECT_EQ(data::JsonDump(lines[1]["params"]),
            R"([["ads_type","text","quest"],["minigame","text",null],["quest","int",3],)"
            R"(["playtime","double",2.0],["app_open_count","int",9000000000]])");
  EXPECT_EQ(app.trace().lines(),
            (std::vector<std::string>{"analytics analytics_init {}",
                                      R"(analytics show_reward_ads {"ads_type":"quest","minigame":null,"quest":3,)"
                                      R"("playtime":2.0,"app_open_count":9000000000})"}));
  ASSERT_EQ(AnalyticsRecorder::Of(app).events().size(), 2u);
  EXPECT_EQ(AnalyticsRecorder::Of(app).events()[1].parameters, params);
}

TEST(AnalyticsRecorderTest, DisabledCollectionRecordsNothingAndSecretsNeverLand) {
  Harness h;
  App& app = h.AddApp();
  AnalyticsRecorder& recorder = AnalyticsRecorder::Of(app);
  recorder.SetCollectionEnabled(false);
  recorder.LogEvent("touch_start_game");
  EXPECT_TRUE(recorder.events().empty());
  EXPECT_TRUE(app.trace().lines().empty());
  // With collection off the file is not even created.
  EXPECT_FALSE(std::filesystem::exists(recorder.path()));

  recorder.SetCollectionEnabled(true);
  // The three names differ in letter case and word separation, and the last value is a number, so
  // filtering must not depend on one spelling or on text values.
  const std::vector<Parameter> params = {Parameter::Text("idToken", "eyJ-secret"),
                                         Parameter::Text("Password", "hunter2"), Parameter::Int("api_key", 12345)};
  recorder.LogEvent("login", params);
  std::ifstream in(recorder.path());
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const std::string& text : {file, app.trace().lines().back()}) {
    EXPECT_EQ(text.find("eyJ-secret"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("12345"), std::string::npos);
    // Guards against passing merely because nothing was written.
    EXPECT_NE(text.find("[filtered]"), std::string::npos);
  }
}
