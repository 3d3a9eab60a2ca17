// One App against the embedded database: answers, listeners, values, keys, atomic operations.

#include "platform/cloud/DatabaseReference.h"

#include <memory>
#include <vector>

#include "CloudFixture.h"

namespace platform::cloud::test {
namespace {

class DatabaseReferenceTest : public CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    Start();
    app = &AddPlayer();
    uid = Uid(*app);
  }
  DatabaseReference Mine(std::string_view child) {
    return Ref(*app, InstanceRole::User, "users/" + uid + (child.empty() ? "" : "/" + std::string(child)));
  }
  std::string Raw(const DatabaseReference& ref) {
    App::Scope s(*app);
    const auto t = Await(ref.GetValueAsync());
    EXPECT_TRUE(t.IsCompletedSuccessfully()) << t.Error().message;
    return t.IsCompletedSuccessfully() ? t.Result().GetRawJsonValue() : "<failed>";
  }
  template <class T>
  Task<T> Do(const Task<T>& t) {
    App::Scope s(*app);
    return Await(t);
  }

  App* app = nullptr;
  std::string uid;
};

TEST_F(DatabaseReferenceTest, AbsentFailedAndCancelledReadsAreDifferentAnswers) {
  auto coin = Mine("coin");
  const auto& absent = Do(coin.GetValueAsync());
  ASSERT_TRUE(absent.IsCompletedSuccessfully());
  EXPECT_FALSE(absent.Result().Exists());
  EXPECT_EQ(absent.Result().Key(), "coin");

  backend->hooks().FailNext(coin.address(), coin.Path(), "disk on fire");
  const auto& failed = Do(coin.GetValueAsync());
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(failed.Error().message, "disk on fire");
  EXPECT_THROW(failed.Result(), std::logic_error);

  backend->hooks().CancelNext(coin.address(), coin.Path());
  EXPECT_TRUE(Do(coin.SetValueAsync(5)).IsCancelled());
  EXPECT_EQ(Raw(coin), "");  // the cancelled write did nothing; the hooks were one-shot
}

TEST_F(DatabaseReferenceTest, ListenerGetsTheCurrentValueFirstThenChangesAtOrBelow) {
  std::vector<std::string> seen;
  ValueListener listener;
  {
    App::Scope s(*app);
    listener = Mine("slotsData").AddValueListener([&](const ValueChangedEvent& e) {
      seen.push_back(e.databaseError ? "error" : e.snapshot.Exists() ? e.snapshot.GetRawJsonValue() : "absent");
    });
  }
  h.Step(2);
  ASSERT_EQ(seen, std::vector<std::string>{"absent"});

  Do(Mine("slotsData/0/name").SetValueAsync("Ann"));  // two levels below
  Do(Mine("coin").SetValueAsync(10));                 // a sibling: no delivery
  Do(Mine("slotsData/0/name").SetValueAsync("Ann"));  // the same value: no change
  Do(Mine("").Child("slotsData").Child("0").Child("eye").SetValueAsync(140031));
  Do(Mine("").SetValueAsync(nullptr));                // the record above goes
  EXPECT_EQ(seen, (std::vector<std::string>{"absent", R"([{"name":"Ann"}])",
                                            R"([{"eye":140031,"name":"Ann"}])", "absent"}));

  listener.Remove();
  Do(Mine("slotsData/0/name").SetValueAsync("Bob"));
  h.Step(2);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(DatabaseReferenceTest, RawJsonArrayKeepsItsShapeAcrossChildWrites) {
  auto list = Mine("list");
  ASSERT_TRUE(Do(list.SetRawJsonValueAsync(R"([{"a":1}])")).IsCompletedSuccessfully());
  Do(list.Child("0/a").SetValueAsync(2));
  EXPECT_EQ(Raw(list), R"([{"a":2}])");

  Do(list.Child("2").SetValueAsync("c"));  // a hole reads back as null
  EXPECT_EQ(Raw(list), R"([{"a":2},null,"c"])");
  Do(list.Child("0").RemoveValueAsync());
  EXPECT_EQ(Raw(list), R"({"2":"c"})");  // too sparse for an array
  Do(list.SetRawJsonValueAsync(R"({"x":{},"y":null})"));  // nothing left: removed
  EXPECT_EQ(Raw(list), "");
  Do(Mine("text").SetValueAsync("hi"));
  EXPECT_EQ(Raw(Mine("text")), R"("hi")");
}

TEST_F(DatabaseReferenceTest, BadKeysAndBadJsonAreRefusedWithoutAWrite) {
  const char* badPaths[] = {"a.b", "x#", "$y", "[z]", "w]", "c\x01", "d\x7f", "", "a//b", "/lead", "trail/"};
  for (const char* p : badPaths) {
    const auto& t = Do(Mine("").Child(p).SetValueAsync(1));
    EXPECT_TRUE(t.IsFaulted()) << "path " << p;
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument) << "path " << p;
  }
  const OrderedJson badValues[] = {{{"a/b", 1}}, {{"a.b", 1}}, {{"ok", {{"bad$", 1}}}}, {{"", 1}}};
  for (const auto& v : badValues) {
    const auto& t = Do(Mine("v").SetValueAsync(v));
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument) << v.dump();
  }
  EXPECT_TRUE(Do(Mine("v").SetRawJsonValueAsync("{\"a\": ")).IsFaulted());
  EXPECT_TRUE(Stored(InstanceRole::User, "users").is_null());  // nothing at all was written
}

TEST_F(DatabaseReferenceTest, CompareAndSetAndIncrementAreAtomic) {
  auto heart = Mine("heart");
  const auto& first = Do(heart.RunCompareAndSet(std::nullopt, 11));
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(first.Result().committed);
  const auto& conflict = Do(heart.RunCompareAndSet(std::nullopt, 99));
  EXPECT_FALSE(conflict.Result().committed);
  EXPECT_EQ(conflict.Result().current.Value(), 11);
  EXPECT_TRUE(Do(heart.RunCompareAndSet(OrderedJson(11), 12)).Result().committed);

  EXPECT_EQ(Do(heart.IncrementAsync(3)).Result().Value(), 15);
  EXPECT_EQ(Do(Mine("fresh").IncrementAsync(1)).Result().Value(), 1);
  EXPECT_EQ(Do(Mine("fresh").IncrementAsync(0.5)).Result().Value(), 1.5);
  Do(Mine("name").SetValueAsync("x"));
  EXPECT_EQ(Do(Mine("name").IncrementAsync(1)).Error().code, ErrorCode::InvalidArgument);
}

TEST_F(DatabaseReferenceTest, UpdateAppliesAllPathsOrNone) {
  Do(Mine("").UpdateChildrenAsync({{"coin", 1}, {"slotsData/0/name", "A"}}));
  EXPECT_EQ(Raw(Mine("")), R"({"coin":1,"slotsData":[{"name":"A"}]})");
  EXPECT_TRUE(Do(Mine("").UpdateChildrenAsync({{"coin", 5}, {"x.y", 1}})).IsFaulted());
  EXPECT_TRUE(Do(Mine("").UpdateChildrenAsync({{"slotsData", 5}, {"slotsData/0", 1}})).IsFaulted());
  EXPECT_EQ(Raw(Mine("coin")), "1");
}

TEST_F(DatabaseReferenceTest, WritesApplyInOrderAndLatencyHoldsAnswersBack) {
  std::vector<Task<>> writes;
  {
    App::Scope s(*app);
    for (int i = 0; i < 200; ++i) writes.push_back(Mine("n").SetValueAsync(i));
  }
  Do(writes.back());
  EXPECT_EQ(Raw(Mine("n")), "199");

  backend->hooks().SetLatencyFrames(5);
  Task<> slow;
  {
    App::Scope s(*app);
    slow = Mine("n").SetValueAsync(7);
  }
  backend->Flush();  // committed; the answer is on its way
  h.Step(4);
  EXPECT_FALSE(slow.IsCompleted());
  h.Step(2);
  EXPECT_TRUE(slow.IsCompletedSuccessfully());
  backend->hooks().ClearLatency();
}

TEST_F(DatabaseReferenceTest, ListenerErrorIsDeliveredAndTheListenerStays) {
  std::vector<std::string> seen;
  ValueListener listener;
  {
    App::Scope s(*app);
    listener = Mine("lastLoginTime").AddValueListener([&](const ValueChangedEvent& e) {
      seen.push_back(e.databaseError ? "error:" + e.databaseError->message : e.snapshot.GetRawJsonValue());
    });
  }
  h.Step(2);
  backend->InjectListenerError(Mine("").address(), Mine("lastLoginTime").Path(), "lost");
  backend->Flush();
  Do(Mine("lastLoginTime").SetValueAsync("03/05/2024 14:07:09"));
  EXPECT_EQ(seen, (std::vector<std::string>{"", "error:lost", R"("03/05/2024 14:07:09")"}));
}

TEST_F(DatabaseReferenceTest, ListenerOfADestroyedOwnerIsDroppedThoughItsHandleLives) {
  App::Scope s(*app);
  GameObject* panel = GameObject::Create("panel");
  GameObject* popup = GameObject::Create("popup");
  auto captured = std::make_shared<int>(0);
  std::vector<std::string> seen;
  ValueListener listener = Mine("coin").AddValueListener(panel, [&seen, captured](const ValueChangedEvent& e) {
    seen.push_back(e.snapshot.Exists() ? e.snapshot.GetRawJsonValue() : "absent");
  });
  ValueListener refused = Mine("").Child("bad.key").AddValueListener(popup, [&](const ValueChangedEvent&) {
    seen.push_back("refused");
  });
  Destroy(popup);  // before its error arrives
  h.Step(2);
  Do(Mine("coin").SetValueAsync(1));
  Destroy(panel);
  Do(Mine("coin").SetValueAsync(2));
  h.Step();
  Do(Mine("coin").SetValueAsync(3));
  EXPECT_EQ(seen, (std::vector<std::string>{"absent", "1"}));
  EXPECT_FALSE(listener.active());
  EXPECT_FALSE(refused.active());
  EXPECT_EQ(captured.use_count(), 1);  // released on the App's loop with the dropped delivery
}

}  // namespace
}  // namespace platform::cloud::test
