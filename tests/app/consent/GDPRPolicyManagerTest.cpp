/*
 * Drives the consent dialog through ConsentTestKit and reads the outcome in three places: the
 * callback's answer, the stored GDPREnded and GDPRState values, and the collector switches. A
 * table of cases settles when the dialog opens, and single tests then walk the Agree and Disagree
 * paths, a later start and a start without a view. The answer is an optional, so a callback that
 * has not run yet stays distinct from one that answered false.
 */
#include "app/consent/GDPRPolicyManager.h"

#include <gtest/gtest.h>

#include "ConsentTestKit.h"
#include "app/consent/GDPRText.h"
#include "platform/ui/Label.h"

namespace brisora {
namespace {

// The two sets differ in all four fields, and the second field runs opposite to the other three,
// so one switch left in the wrong position is enough to fail a comparison.
constexpr Collectors kOn{true, false, true, true};
constexpr Collectors kOff{false, true, false, false};

// The two option flags are filled in order and override different things. {true, false} opens the
// dialog in the United States, so it beats the region. {false, true} reopens a finished dialog in
// Germany but does nothing in the United States, so it beats just the finished mark.
struct WhenCase {
  const char* name;
  const char* region;
  GDPRPolicyOptions options;
  int storedEnded;  // -1: nothing stored
  bool shows;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const WhenCase& c, std::ostream* os) { *os << c.name; }


class ConsentWhen : public ::testing::TestWithParam<WhenCase> {};

TEST_P(ConsentWhen, ShowsOnlyInsideTheRegionUntilFinished) {
  const WhenCase& c = GetParam();
  ConsentTestKit kit({c.region, c.options});
  if (c.storedEnded >= 0) {
    platform::data::Settings::Instance().SetInt("GDPREnded", c.storedEnded);
    // The restart repeats the same region and options, so the stored mark is the one thing that
    // changes between the two starts.
    kit.Restart({c.region, c.options});
  }
  kit.StartAsTitle();
  EXPECT_EQ(kit.Shown("PopupJustAMoment"), c.shows);
  EXPECT_EQ(kit.Shown("ClickBump"), c.shows);
  if (c.shows) {
    EXPECT_FALSE(kit.answer.has_value());
  } else {
    EXPECT_EQ(kit.answer, false);  // the title goes on at once
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentWhen,
    ::testing::Values(WhenCase{"GermanyFirstStart", "Germany", {}, -1, true},
                      WhenCase{"UnitedStates", "United States", {}, -1, false},
                      WhenCase{"UnitedStatesForcedOpen", "United States", {false, true}, -1, false},
                      WhenCase{"ForcedMember", "United States", {true, false}, -1, true},
                      WhenCase{"OtherCase", "germany", {}, -1, false},
                      WhenCase{"OtherWording", "Czechia", {}, -1, false},
                      WhenCase{"FinishedBefore", "Germany", {}, 1, false},
                      WhenCase{"FinishedButForcedOpen", "Germany", {false, true}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentDialog, ShowsTheFixedTexts) {
  ConsentTestKit kit;
  kit.StartAsTitle();
  auto text = [&](const char* path) { return kit.Object(path)->GetComponent<platform::ui::Label>()->text(); };
  EXPECT_EQ(text("PopupJustAMoment/TextTitle"), "JUST A MOMENT");
  EXPECT_EQ(text("PopupJustAMoment/ButtonDisagree/TextDisagree"), "Disagree");
  EXPECT_EQ(text("PopupJustAMoment/ButtonAgree/TextAgree"), "Agree");
  EXPECT_EQ(text("PopupButWait/Frame/TextTitle"), "BUT WAIT !");
  EXPECT_EQ(text("PopupButWait/Frame/ButtonBack/TextBack"), "Back");
  EXPECT_EQ(text("PopupButWait/Frame/ButtonGotit/TextGotit"), "Got it");
  EXPECT_TRUE(text("PopupJustAMoment/TextContent").ends_with("Terms and Privacy Policy of Quenby."));
  const std::string policy = text("PopupJustAMoment/InnerTextBox/ScrollRect/ScrollMe/TextDescription");
  EXPECT_TRUE(policy.starts_with("GDPR on EU Area"));
  EXPECT_NE(policy.find("we, Quenby (Quenby Inc.)"), std::string::npos);
  // Each search begins where the previous heading was found, so the headings must occur in the
  // listed order; one that stands only further up gives npos and stops the test.
  size_t at = 0;
  for (const char* heading : {"Information We Collect", "How We Use Information", "Dispose Non-personal information",
                              "Consent and Withdraw", "Security", "Sensitive Information", "Children", "Contact Us",
                              "Changes"}) {
    at = policy.find(heading, at);
    ASSERT_NE(at, std::string::npos) << heading;
  }
  EXPECT_TRUE(policy.ends_with("Updated on : 09 May, 2018"));
}

TEST(ConsentDialog, AgreeStoresTheAnswerAndSwitchesCollectorsOn) {
  ConsentTestKit kit;
  kit.StartAsTitle();
  EXPECT_EQ(kit.collectors(), kOff) << "nothing is collected before the answer";
  kit.Tap("PopupJustAMoment/ButtonAgree");
  EXPECT_EQ(kit.answer, true);
  EXPECT_EQ(kit.Stored("GDPREnded"), 1);
  EXPECT_EQ(kit.Stored("GDPRState"), 1);
  EXPECT_FALSE(platform::data::Settings::Instance().dirty()) << "saved at once";
  EXPECT_EQ(kit.collectors(), kOn);
  for (const char* path : {"ClickBump", "PopupJustAMoment", "PopupButWait"}) EXPECT_FALSE(kit.Shown(path)) << path;
}

TEST(ConsentDialog, DisagreeBackThenGotItStoresRefusalAndSwitchesCollectorsOff) {
  ConsentTestKit kit;
  kit.StartAsTitle();
  kit.Tap("PopupJustAMoment/ButtonDisagree");
  EXPECT_FALSE(kit.Shown("PopupJustAMoment"));
  EXPECT_TRUE(kit.Shown("PopupButWait"));
  kit.Tap("PopupButWait/Frame/ButtonBack");
  EXPECT_TRUE(kit.Shown("PopupJustAMoment"));
  EXPECT_FALSE(kit.Shown("PopupButWait"));
  // Going back is not an answer: the finished mark still reads -1 and the callback has not run, so
  // the second Disagree starts from an open question.
  EXPECT_EQ(kit.Stored("GDPREnded"), -1);
  EXPECT_FALSE(kit.answer.has_value());

  kit.Tap("PopupJustAMoment/ButtonDisagree");
  kit.Tap("PopupButWait/Frame/ButtonGotit");
  EXPECT_EQ(kit.answer, false);
  EXPECT_EQ(kit.Stored("GDPREnded"), 1);
  EXPECT_EQ(kit.Stored("GDPRState"), 0);
  EXPECT_EQ(kit.collectors(), kOff);
  EXPECT_FALSE(kit.Shown("ClickBump"));
}

// A later start does not ask again, but the stored answer governs the collectors.
TEST(ConsentDialog, LaterStartAppliesTheStoredAnswer) {
  for (bool agree : {true, false}) {
    ConsentTestKit kit;
    kit.StartAsTitle();
    if (agree) {
      kit.Tap("PopupJustAMoment/ButtonAgree");
    } else {
      kit.Tap("PopupJustAMoment/ButtonDisagree");
      kit.Tap("PopupButWait/Frame/ButtonGotit");
    }
    kit.Restart();
    EXPECT_EQ(kit.collectors(), agree ? kOn : kOff) << agree;
    EXPECT_EQ(kit.manager().GetGDPRState(), agree);
    kit.StartAsTitle();
    EXPECT_FALSE(kit.Shown("PopupJustAMoment"));
    // The callback gives false here even in the round that agreed, so its value must not be read
    // as the stored consent; GetGDPRState reports that.
    EXPECT_EQ(kit.answer, false);
  }
}

TEST(ConsentDialog, WithoutItsViewTheCallerIsAnsweredAtOnce) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  platform::device::SimDevice::Of(app).SetRegionName("Germany");
  std::optional<bool> answer;
  GDPRPolicyManager::Instance().StartGDPRPolicy([&](bool a) { answer = a; });
  EXPECT_EQ(answer, false);
  // No manager was placed in this app beforehand, so the object found by name must be the one
  // Instance() works with.
  EXPECT_EQ(app.Find("GDPRPolicyManager"), GDPRPolicyManager::Instance().gameObject());
}

}  // namespace
}  // namespace brisora
