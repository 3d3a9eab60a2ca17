/*
 * Checks the name registry, where each taken name is a key on the nickname instance. Searches and
 * saves answer through a callback with a CallbackResult, either inside the call for an unusable
 * name or some frames later once the backend replies. The tests use NONE as "not answered yet" and
 * wait for it to change. Two apps on one backend stand for competing players, and the last test
 * destroys the store while replies are pending.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "online/stores/NickDB.h"
#include "online/stores/UserItemManager.h"
#include "OnlineFixture.h"

namespace brisora::test {
namespace {

class Nick : public OnlineFixture {
 protected:
  std::string NickAddress() {
    const auto& cfg = backend->instances();
    // Finds the registry by its role, not by a fixed index.
    return cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::Nickname)].address;
  }
  static NickDB& Store(platform::App& app) { return *Db(app).nickDB; }
  // Runs `op` on `app`'s store with a callback that records the result.
  template <class Op>
  static void Ask(platform::App& app, Op op, CallbackResult& out) {
    platform::App::Scope s(app);
    // Must come before the call: an operation that answers immediately would otherwise have its
    // result overwritten with NONE.
    out = CallbackResult::NONE;
    // Holds a reference to the caller's variable, which must stay alive until the answer can no
    // longer come.
    op(Store(app), [&out](CallbackResult r) { out = r; });
  }
};

TEST_F(Nick, ANamelessPlayerGetsAnEightHexDefaultNameAndOneTicketAndTheRegistryIsUntouched) {
  platform::App& app = BootGuest();
  const std::string name = Player(app).userData.name;
  ASSERT_EQ(name.size(), 8u);
  // The cast is needed because isxdigit is undefined for negative char values. Upper case hex
  // letters are refused as well.
  for (char c : name) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c)) << name;
  {
    platform::App::Scope s(app);
    EXPECT_EQ(UserItemManager::Instance().GetValueUserItem("ChangeNickTicket", UserItemType::inapp), 1);
    EXPECT_TRUE(Store(app).loaded);
    EXPECT_TRUE(Store(app).CheckUserNick());
  }
  // The default name is kept only in the player's record, so it does not reserve a key in the
  // registry.
  EXPECT_TRUE(Stored(NickAddress(), name).is_null());
}

TEST_F(Nick, NamesThatAreNoSingleKeyFailAtOnceWithoutTouchingTheRegistry) {
  platform::App& app = BootGuest();
  // The dot, slash, hash, dollar and brackets are not allowed in a database key; the empty name
  // and the one with a control character are no usable keys either.
  for (const std::string& bad : std::vector<std::string>{"a.b", "a/b", "", "a#b", "a$b", "a[b", "a]b", "a\x01b"}) {
    CallbackResult search, save;
    Ask(app, [&](NickDB& n, auto cb) { n.TrySearchNick(bad, cb); }, search);
    Ask(app, [&](NickDB& n, auto cb) { n.SaveNick(bad, cb); }, save);
    EXPECT_EQ(search, CallbackResult::FAIL) << bad;  // answered before any frame: no read was made
    EXPECT_EQ(save, CallbackResult::FAIL) << bad;
  }
  h.Step(3);
  EXPECT_TRUE(Stored(NickAddress(), "").is_null());
}

TEST_F(Nick, TwoPlayersRacingForOneNameOneWinsAndOnlyTheHolderCanRemoveIt) {
  platform::App& a = BootGuest();
  platform::App& b = BootGuest();
  CallbackResult ra, rb;
  Ask(a, [](NickDB& n, auto cb) { n.SaveNick("sunny", cb); }, ra);
  Ask(b, [](NickDB& n, auto cb) { n.SaveNick("sunny", cb); }, rb);
  // Both saves are started before any frame runs, so neither can see the other's result
  // beforehand.
  ASSERT_TRUE(RunUntilReal([&] { return ra != CallbackResult::NONE && rb != CallbackResult::NONE; }));
  std::vector<CallbackResult> results{ra, rb};
  // Either player may win, so the results are sorted. The expected order relies on EXIST having a
  // lower enum value than SUCCESS.
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, (std::vector<CallbackResult>{CallbackResult::EXIST, CallbackResult::SUCCESS}));
  EXPECT_EQ(Stored(NickAddress(), "sunny"), "sunny");

  platform::App& holder = ra == CallbackResult::SUCCESS ? a : b;
  platform::App& other = ra == CallbackResult::SUCCESS ? b : a;
  CallbackResult search;
  Ask(other, [](NickDB& n, auto cb) { n.TrySearchNick("sunny", cb); }, search);
  ASSERT_TRUE(RunUntilReal([&] { return search != CallbackResult::NONE; }));
  EXPECT_EQ(search, CallbackResult::EXIST);

  // The order matters: the other player's removal is tried first and must leave the name in place,
  // then the holder's removes it.
  for (platform::App* app : {&other, &holder}) {
    {
      platform::App::Scope s(*app);
      Store(*app).RemoveNick("sunny");
    }
    h.Step(5);
    // Expects the key to be gone only in the holder's round.
    EXPECT_EQ(Stored(NickAddress(), "sunny").is_null(), app == &holder);
  }
}

TEST_F(Nick, AnEmptyStoredValueCountsAsFree) {
  platform::App& app = BootGuest();
  // The key exists but holds an empty string, which the search must treat like no entry.
  ASSERT_TRUE(backend->AdminSet(NickAddress(), "blank", "").ok());
  CallbackResult r;
  Ask(app, [](NickDB& n, auto cb) { n.TrySearchNick("blank", cb); }, r);
  ASSERT_TRUE(RunUntilReal([&] { return r != CallbackResult::NONE; }));
  EXPECT_EQ(r, CallbackResult::NON_EXIST);
}

// The store goes while its answers are on the way: they are dropped, no asker hears of them and
// the default-name routine writes nothing into the gone store.
TEST_F(Nick, AnswersArrivingAfterTheStoreIsGoneAreDropped) {
  platform::App& app = BootGuest();
  CallbackResult search, save;
  Ask(app, [](NickDB& n, auto cb) { n.TrySearchNick("late", cb); }, search);
  Ask(app, [](NickDB& n, auto cb) { n.SaveNick("late", cb); }, save);
  {
    platform::App::Scope s(app);
    // Started just before the store is destroyed, so this routine too is still unfinished when its
    // owner goes.
    Store(app).StartCreateNewNick();
    platform::Destroy(&Store(app));
  }
  // The save had already been sent, so the name does appear on the server although nobody is left
  // to hear about it.
  ASSERT_TRUE(RunUntilReal([&] { return Stored(NickAddress(), "late") == "late"; })) << "the write itself went out";
  h.Step(5);
  // Both still hold the NONE that Ask set, so neither callback ran in the extra frames.
  EXPECT_EQ(search, CallbackResult::NONE);
  EXPECT_EQ(save, CallbackResult::NONE);
}

}  // namespace
}  // namespace brisora::test
