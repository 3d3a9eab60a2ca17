// Several Apps on one backend: shared data, listeners across Apps, and who may write what.

#include "platform/cloud/AccessRules.h"

#include "CloudFixture.h"

namespace platform::cloud::test {
namespace {

// Gives each test two players on a started backend. Write and Read return only the error code, so
// a test that cares about the value left behind looks at it through Stored.
class AccessRulesTest : public CloudFixture {
 protected:
  // The backend is started before the players are added, and both pointers are set before a test
  // body runs.
  void SetUp() override {
    CloudFixture::SetUp();
    Start();
    a = &AddPlayer();
    b = &AddPlayer();
  }
  // Writes `value` at `path` of `role` as `app`; the error code (None = written).
  ErrorCode Write(App& app, InstanceRole role, std::string_view path, OrderedJson value) {
    // Makes `app` the current App until the answer has arrived, so one test can act as several
    // players in turn.
    App::Scope s(app);
    return Await(Ref(app, role, path).SetValueAsync(std::move(value))).Error().code;
  }
  ErrorCode Read(App& app, InstanceRole role, std::string_view path) {
    App::Scope s(app);
    return Await(Ref(app, role, path).GetValueAsync()).Error().code;
  }

  App* a = nullptr;
  App* b = nullptr;
};

TEST_F(AccessRulesTest, AppsShareDataAndListenAcrossEachOther) {
  const std::string pTime = "users/" + Uid(*a) + "/pTime";
  std::vector<std::string> seenByB;
  ValueListener listener;
  {
    App::Scope s(*b);
    listener = Ref(*b, InstanceRole::User, pTime).AddValueListener([&](const ValueChangedEvent& e) {
      seenByB.push_back(e.snapshot.GetRawJsonValue());
    });
  }
  EXPECT_EQ(Write(*a, InstanceRole::User, pTime, "03/05/2024 14:07:09"), ErrorCode::None);
  // Gives the listener's App frames in which to deliver the change before the list is compared.
  h.Step(2);
  // The first event reports the value as it was when the listener was added: nothing stored, hence
  // empty text. The second carries raw JSON, which is why the quotes are part of the string.
  EXPECT_EQ(seenByB, (std::vector<std::string>{"", R"("03/05/2024 14:07:09")"}));
  EXPECT_EQ(Read(*b, InstanceRole::User, pTime), ErrorCode::None);
}

TEST_F(AccessRulesTest, APlayerWritesOnlyItsOwnRecord) {
  const std::string recordA = "users/" + Uid(*a);
  // An assertion, because the refusals below prove little unless there is a record to protect.
  ASSERT_EQ(Write(*a, InstanceRole::User, recordA + "/coin", 100), ErrorCode::None);
  EXPECT_EQ(Write(*b, InstanceRole::User, recordA + "/coin", 999999), ErrorCode::PermissionDenied);
  // Writing null removes a record, so removal has to be refused as well as changing a field.
  EXPECT_EQ(Write(*b, InstanceRole::User, recordA, nullptr), ErrorCode::PermissionDenied);
  // Even the owner of one record may not write at the parent path, which would take the other
  // players' records with it.
  EXPECT_EQ(Write(*a, InstanceRole::User, "users", nullptr), ErrorCode::PermissionDenied);
  EXPECT_EQ(Read(*b, InstanceRole::User, recordA + "/coin"), ErrorCode::PermissionDenied);
  EXPECT_EQ(Read(*b, InstanceRole::User, recordA), ErrorCode::PermissionDenied);
  // These fields are readable by another player although the record around them is not: the same
  // reader was refused the whole record just above.
  for (const char* open : {"/pTime", "/heartCount", "/hashtagIdx"})
    EXPECT_EQ(Read(*b, InstanceRole::User, recordA + open), ErrorCode::None) << open;
  // The refused writes must also have left the value alone, not just returned an error.
  EXPECT_EQ(Stored(InstanceRole::User, recordA + "/coin"), 100);

  App& guest = AddApp();  // never signed in
  EXPECT_EQ(Read(guest, InstanceRole::Default, "common"), ErrorCode::PermissionDenied);
}

TEST_F(AccessRulesTest, SharedInstancesTakeOnlyWhatPlayersWriteThere) {
  const OrderedJson world = {{"Hashtag", "cafe"}, {"Country", "english"}, {"Heart", 11}};
  // The rows run in order and build on one another. The first write of cafe creates it, so the
  // identical second one is refused, and the Heart write then changes 11 to 12. A Nickname row
  // passes when its value equals its key: "Mira" under "Mira" is taken, "Mira" under "Juno" is
  // not.
  struct Case {
    InstanceRole role;
    const char* path;
    OrderedJson value;
    ErrorCode expected;
  } cases[] = {
      {InstanceRole::Default, "common/aV", 20, ErrorCode::PermissionDenied},
      {InstanceRole::Default, "oxQuizInfo", {{"waitingTime", 60}}, ErrorCode::None},
      {InstanceRole::CommonTest, "oxQuizInfo", {{"waitingTime", 60}}, ErrorCode::PermissionDenied},
      {InstanceRole::Hashtag, "english/worlds/cafe", world, ErrorCode::None},
      {InstanceRole::Hashtag, "english/worlds/cafe", world, ErrorCode::PermissionDenied},  // exists
      {InstanceRole::Hashtag, "english/worlds/cafe/Heart", 12, ErrorCode::None},
      {InstanceRole::Hashtag, "english/worlds/cafe/Heart", "many", ErrorCode::PermissionDenied},
      {InstanceRole::Hashtag, "english/worlds/cafe/Code", 7, ErrorCode::PermissionDenied},
      {InstanceRole::HashtagTest, "korean/worlds/cafe", world, ErrorCode::None},
      {InstanceRole::Nickname, "Mira", "Mira", ErrorCode::None},
      {InstanceRole::Nickname, "Juno", "Mira", ErrorCode::PermissionDenied},
      {InstanceRole::Nickname, "a/b", "a", ErrorCode::PermissionDenied},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Write(*a, c.role, c.path, c.value), c.expected) << c.path << " = " << c.value.dump();

  // Ranking rows: each account writes its own only.
  const OrderedJson row = {{"name", "A"}, {"best", 10}};
  EXPECT_EQ(Write(*a, InstanceRole::Default, "ranking/" + Uid(*a), row), ErrorCode::None);
  EXPECT_EQ(Write(*a, InstanceRole::Default, "countryRanking/KR/" + Uid(*a), row), ErrorCode::None);
  EXPECT_EQ(Write(*a, InstanceRole::Default, "ranking/" + Uid(*b), row), ErrorCode::PermissionDenied);
  EXPECT_EQ(Write(*a, InstanceRole::Default, "countryRanking/KR/" + Uid(*b), row), ErrorCode::PermissionDenied);
  EXPECT_EQ(Write(*a, InstanceRole::Default, "countryScore/KR", {{"score", "1"}}), ErrorCode::PermissionDenied);

  // A name belongs to the account that registered it.
  EXPECT_EQ(Write(*b, InstanceRole::Nickname, "Mira", "Mira"), ErrorCode::PermissionDenied);
  // Neither taking over the name nor removing it is open to the other account. Once the owner has
  // removed it, the same write by b succeeds.
  EXPECT_EQ(Write(*b, InstanceRole::Nickname, "Mira", nullptr), ErrorCode::PermissionDenied);
  EXPECT_EQ(Write(*a, InstanceRole::Nickname, "Mira", nullptr), ErrorCode::None);
  EXPECT_EQ(Write(*b, InstanceRole::Nickname, "Mira", "Mira"), ErrorCode::None);

  App::Scope s(*b);  // hearts given by several players add up
  Await(Ref(*b, InstanceRole::Hashtag, "english/worlds/cafe/Heart").IncrementAsync(1));
  // The table left Heart at 12 and its later write of "many" was refused, so one increment gives
  // 13.
  EXPECT_EQ(Stored(InstanceRole::Hashtag, "english/worlds/cafe/Heart"), 13);
}

TEST_F(AccessRulesTest, CountsAndSizesThatOtherPlayersReadAreBounded) {
  const std::string me = "users/" + Uid(*a);
  const OrderedJson world = {{"Hashtag", "cafe"}, {"Country", "english"}, {"Heart", 11}};
  OrderedJson wide = world, longText = world, hugeHeart = world;
  // Fourteen extra fields on top of Hashtag, Country and Heart make 17, and the world is refused
  // for its size though its three usual fields are fine.
  for (int i = 0; i < 14; ++i) wide["m" + std::to_string(i)] = i;
  longText["Hashtag"] = std::string(257, 'h');
  hugeHeart["Heart"] = 1e300;
  constexpr ErrorCode kDenied = ErrorCode::PermissionDenied, kOk = ErrorCode::None;
  // Heart is tried on both sides of its upper limit: 2147483648 is refused and 2147483647 taken;
  // negative and fractional counts fail too. Names are measured in characters, not bytes: 33
  // letters are refused, while one three-byte character plus 31 letters is 32 characters in 34
  // bytes and passes. For user records, the count is checked whether it is written directly,
  // within the whole record or inside slotsData.
  struct Case {
    InstanceRole role;
    std::string path;
    OrderedJson value;
    ErrorCode expected;
  } cases[] = {
      {InstanceRole::Hashtag, "english/worlds/wide", wide, kDenied},
      {InstanceRole::Hashtag, "english/worlds/long", longText, kDenied},
      {InstanceRole::Hashtag, "english/worlds/huge", hugeHeart, kDenied},
      {InstanceRole::Hashtag, "english/worlds/cafe", world, kOk},
      {InstanceRole::Hashtag, "english/worlds/cafe/Heart", 1e300, kDenied},
      {InstanceRole::Hashtag, "english/worlds/cafe/Heart", -1, kDenied},
      {InstanceRole::Hashtag, "english/worlds/cafe/Heart", 2.5, kDenied},
      {InstanceRole::Hashtag, "english/worlds/cafe/Heart", 2147483648LL, kDenied},
      {InstanceRole::Hashtag, "english/worlds/cafe/Heart", 2147483647, kOk},
      {InstanceRole::Nickname, std::string(33, 'n'), std::string(33, 'n'), kDenied},
      {InstanceRole::Nickname, "\xeb\xb3\x84" + std::string(31, 'n'), "\xeb\xb3\x84" + std::string(31, 'n'), kOk},
      {InstanceRole::User, me + "/heartCount", 1e300, kDenied},
      {InstanceRole::User, me + "/heartCount/x", 1, kDenied},
      {InstanceRole::User, me, {{"coin", 1}, {"heartCount", -3}}, kDenied},
      {InstanceRole::User, me + "/slotsData", OrderedJson::array({{{"heartCount", 1e300}}}), kDenied},
      {InstanceRole::User, me + "/slotsData/0/heartCount", 4294967296.0, kDenied},
      {InstanceRole::User, me + "/pTime", std::string(257, 't'), kDenied},
      {InstanceRole::User, me, {{"heartCount", 7}, {"slotsData", {{{"heartCount", 7}}}}, {"pTime", "03/05/2024 14:07:09"}}, kOk},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Write(*a, c.role, c.path, c.value), c.expected) << c.path.substr(0, 60) << " = " << c.value.dump().substr(0, 60);
  // Hearts given by many players stop at the largest count instead of passing it.
  App::Scope s(*b);
  // The table's last accepted Heart write left 2147483647, so adding one would give 2147483648,
  // the value refused as a plain write. An increment is thus held to the limit by its result, not
  // by the amount added.
  const auto& more = Await(Ref(*b, InstanceRole::Hashtag, "english/worlds/cafe/Heart").IncrementAsync(1));
  EXPECT_EQ(more.Error().code, kDenied);
  EXPECT_EQ(Stored(InstanceRole::Hashtag, "english/worlds/cafe/Heart"), 2147483647);
}

TEST_F(AccessRulesTest, TheLinkedGamesAccountMayRemoveTheGuestRecordOnly) {
  // Kept now because Uid(*a) names another account once the App has signed in again.
  const std::string guest = Uid(*a);
  // Both records must exist, so that the removals below act on real data and b's record can serve
  // as the unrelated one.
  ASSERT_EQ(Write(*a, InstanceRole::User, "users/" + guest + "/coin", 5), ErrorCode::None);
  ASSERT_EQ(Write(*b, InstanceRole::User, "users/" + Uid(*b) + "/coin", 6), ErrorCode::None);
  {
    App::Scope s(*a);  // the settings panel's switch: sign out, then the games-service sign-in
    Auth::GetInstance().SignOut();
    ASSERT_TRUE(Await(Auth::GetInstance().SignInWithGamesTokenAsync(GamesToken("g-1001", "abc"))).IsCompletedSuccessfully());
  }
  ASSERT_NE(Uid(*a), guest);
  // The new account may not change a field of the guest record, although removing the whole record
  // is allowed below.
  EXPECT_EQ(Write(*a, InstanceRole::User, "users/" + guest + "/coin", 7), ErrorCode::PermissionDenied);
  // The right to remove covers the guest this App was before, not other players' records.
  EXPECT_EQ(Write(*a, InstanceRole::User, "users/" + Uid(*b), nullptr), ErrorCode::PermissionDenied);
  EXPECT_EQ(Write(*a, InstanceRole::User, "users/" + guest, nullptr), ErrorCode::None);
  // A removed record reads back as null, which shows that the write took effect and did not merely
  // return success.
  EXPECT_TRUE(Stored(InstanceRole::User, "users/" + guest).is_null());
}

}  // namespace
}  // namespace platform::cloud::test
