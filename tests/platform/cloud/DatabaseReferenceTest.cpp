// One App against the embedded database: answers, listeners, values, keys, atomic operations.

#include "platform/cloud/DatabaseReference.h"

#include <ctime>
#include <memory>
#include <vector>

#include "CloudFixture.h"
#include "platform/cloud/DatabaseLimits.h"

namespace platform::cloud::test {
namespace {

// Drives one signed-in App against a fresh embedded backend and checks the answers, the deliveries
// to listeners and what ends up stored. SetUp starts the backend before it adds the App, because
// the App is attached to it and signs in through it; the uid then gives the test a record of its
// own under users/<uid>. Mine names places in that record, and Do and Raw step the harness until a
// task has completed. Listener tests collect deliveries as texts in a vector, so a missing, extra
// or misplaced one shows in a single comparison.
class DatabaseReferenceTest : public CloudFixture {
 protected:
  void SetUp() override {
    CloudFixture::SetUp();
    Start();
    app = &AddPlayer();
    uid = Uid(*app);
  }
  // An empty child names the record itself. The slash is added only before a child, as a path with
  // a trailing slash is refused.
  DatabaseReference Mine(std::string_view child) {
    return Ref(*app, InstanceRole::User, "users/" + uid + (child.empty() ? "" : "/" + std::string(child)));
  }
  // An absent value comes back as the empty text, so a read that fails returns "<failed>" to stay
  // distinct from it.
  std::string Raw(const DatabaseReference& ref) {
    App::Scope s(*app);
    const auto t = Await(ref.GetValueAsync());
    EXPECT_TRUE(t.IsCompletedSuccessfully()) << t.Error().message;
    return t.IsCompletedSuccessfully() ? t.Result().GetRawJsonValue() : "<failed>";
  }
  template <class T>
  Task<T> Do(const Task<T>& t) {
    // The argument was evaluated before this scope opened, so the scope covers the waiting and not
    // the call that made the task.
    App::Scope s(*app);
    return Await(t);
  }

  App* app = nullptr;
  std::string uid;
};

TEST_F(DatabaseReferenceTest, AbsentFailedAndCancelledReadsAreDifferentAnswers) {
  auto coin = Mine("coin");
  // Do returns by value; binding the result to a const reference keeps it alive to the end of the
  // test.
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
  // Lets the first delivery arrive before any write, so that "absent" is an event of its own.
  h.Step(2);
  ASSERT_EQ(seen, std::vector<std::string>{"absent"});

  Do(Mine("slotsData/0/name").SetValueAsync("Ann"));  // two levels below
  Do(Mine("coin").SetValueAsync(10));                 // a sibling: no delivery
  Do(Mine("slotsData/0/name").SetValueAsync("Ann"));  // the same value: no change
  Do(Mine("").Child("slotsData").Child("0").Child("eye").SetValueAsync(140031));
  Do(Mine("").SetValueAsync(nullptr));                // the record above goes
  // Four deliveries for five writes and the initial value: the sibling and the repeated "Ann" add
  // none. Removing the whole record reaches the listener below it as "absent".
  EXPECT_EQ(seen, (std::vector<std::string>{"absent", R"([{"name":"Ann"}])",
                                            R"([{"eye":140031,"name":"Ann"}])", "absent"}));

  listener.Remove();
  Do(Mine("slotsData/0/name").SetValueAsync("Bob"));
  // Gives a stray delivery time to arrive before the count is checked.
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
  // Keys 0 and 2 fill two of three places, which still reads as an array. With 0 gone, one of
  // three is left and the list comes back as an object under its key "2".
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
    // Child does not report a bad text itself; the error arrives with the task of the write made
    // on that reference.
    const auto& t = Do(Mine("").Child(p).SetValueAsync(1));
    EXPECT_TRUE(t.IsFaulted()) << "path " << p;
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument) << "path " << p;
  }
  // Member keys follow the same rules as path keys, at each depth of the value: "bad$" sits one
  // object further down. A slash in a member key is refused and not taken as a path.
  const OrderedJson badValues[] = {{{"a/b", 1}}, {{"a.b", 1}}, {{"ok", {{"bad$", 1}}}}, {{"", 1}}};
  for (const auto& v : badValues) {
    const auto& t = Do(Mine("v").SetValueAsync(v));
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument) << v.dump();
  }
  EXPECT_TRUE(Do(Mine("v").SetRawJsonValueAsync("{\"a\": ")).IsFaulted());
  // Reads the whole users branch, so a write that landed under some other key would show as well.
  EXPECT_TRUE(Stored(InstanceRole::User, "users").is_null());  // nothing at all was written
}

TEST_F(DatabaseReferenceTest, WritesPastTheLimitsAreRefusedWithAClearError) {
  auto nested = [](size_t depth) {  // {"a":{"a":...1}}, made without copies (a copy recurses)
    OrderedJson v = OrderedJson::object();
    OrderedJson* at = &v;
    // Starts at 1 because the outermost object is already one level: nested(1) is {"a":1},
    // nested(2) is {"a":{"a":1}}.
    for (size_t i = 1; i < depth; ++i) at = &((*at)["a"] = OrderedJson::object());
    (*at)["a"] = 1;
    return v;
  };
  auto deepPath = [](size_t keys) {
    std::string p = "d";
    for (size_t i = 1; i < keys; ++i) p += "/d";
    return p;
  };
  OrderedJson manyTexts = OrderedJson::object();
  // Each text is exactly as long as a single text may be, so only the limit on the whole write can
  // refuse the five together.
  for (int i = 0; i < 5; ++i) manyTexts["t" + std::to_string(i)] = std::string(DatabaseLimits::kMaxTextBytes, 'x');
  // Depth is counted from the root. The record is 2 keys deep, so deepPath(30) reaches 32, the
  // deepest allowed, and deepPath(31) reaches 33. A value adds its own levels to its path: at "v",
  // 3 keys deep, nested(29) reaches 32 and nested(30) reaches 33.
  struct Case {
    const char* name;
    std::string child;  // under users/<uid> (2 keys deep)
    OrderedJson value;
    const char* error;  // part of the message; nullptr = written
  } cases[] = {
      {"a path 200,000 keys deep", deepPath(200000), 1, "keys deep"},
      {"a path 33 keys deep", deepPath(31), 1, "33 keys deep"},
      {"a path 32 keys deep", deepPath(30), 1, nullptr},
      {"a value reaching 33 keys deep", "v", nested(30), "33 keys deep"},
      {"a value nested 200,000 deep", "v", nested(200000), "keys deep"},
      {"a value reaching 32 keys deep", "v", nested(29), nullptr},
      {"a key of 769 bytes", std::string(769, 'k'), 1, "769 bytes"},
      {"a key of 768 bytes", std::string(768, 'k'), 1, nullptr},
      {"a member key of 769 bytes", "v", {{std::string(769, 'k'), 1}}, "769 bytes"},
      {"a text over a megabyte", "t", std::string(DatabaseLimits::kMaxTextBytes + 1, 'x'), "texts may have at most"},
      {"five megabytes in one write", "t", manyTexts, "one write may hold"},
      {"a text that is not UTF-8", "t", "caf\xe9", "not valid UTF-8"},
      {"a member key that is not UTF-8", "v", {{"caf\xe9", 1}}, "not valid UTF-8"},
      {"a path key that is not UTF-8", "caf\xe9", 1, "not valid UTF-8"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The value is moved out of the table, which is why the cases are not const: copying the one
    // nested 200,000 deep would recurse that far.
    const auto& t = Do(Mine(c.child).SetValueAsync(std::move(c.value)));
    if (!c.error) {
      EXPECT_TRUE(t.IsCompletedSuccessfully()) << t.Error().message;
      continue;
    }
    EXPECT_EQ(t.Error().code, ErrorCode::InvalidArgument);
    EXPECT_NE(t.Error().message.find(c.error), std::string::npos) << t.Error().message;
  }
  // The limits are the backend's own, not only the client's: an update joins paths there.
  const auto& joined = Do(Mine(deepPath(18)).UpdateChildrenAsync({{deepPath(15), 1}}));
  // The reference is 20 keys deep and the update's key has 15, so each passes alone; only the
  // joined path, 35 deep, is past the limit.
  EXPECT_NE(joined.Error().message.find("keys deep"), std::string::npos) << joined.Error().message;

  // What was written reads back exactly, also after a restart; what was refused is not there.
  const std::string text = std::string("ok \xef\xbf\xbd \xf0\x9f\x98\x80 nul:") + '\0' + "!";
  Do(Mine("t").SetValueAsync(text));
  // Kept as text, so the comparison after the restart covers the order of keys and the form of
  // numbers too.
  const std::string record = Raw(Mine(""));
  // The App is attached to the backend that Restart is about to drop, so it goes first.
  h.RemoveApp(*app);
  app = nullptr;
  Restart();
  EXPECT_EQ(Stored(InstanceRole::User, "users/" + uid + "/t"), text);
  EXPECT_EQ(platform::data::JsonDump(Stored(InstanceRole::User, "users/" + uid)), record);
}

TEST_F(DatabaseReferenceTest, UpdatesAndReadsOfManyChildrenTakeLinearTime) {
  // Sixteen times the children may cost about sixteen times as long (48 leaves room for noise),
  // not the hundred times and more of the pairwise path checks and ordered inserts there were
  // (8000 took seconds); a ratio holds in fast and in sanitizer builds alike. The process's CPU
  // time (the backend's thread included), which a loaded machine does not stretch as it does wall time.
  auto cpuNow = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
  auto seconds = [&](int children) {
    OrderedJson update = OrderedJson::object();
    // The count is part of the name, so the two runs write to separate lists.
    const std::string list = "friends" + std::to_string(children);
    for (int i = 0; i < children; ++i) platform::data::JsonAppendNew(update, list + "/f" + std::to_string(i), i);
    // The clock starts once the update object is built; only the write and the read are measured.
    const double t0 = cpuNow();
    EXPECT_TRUE(Do(Mine("").UpdateChildrenAsync(update)).IsCompletedSuccessfully());
    const auto& read = Do(Mine(list).GetValueAsync());
    const double s = cpuNow() - t0;
    EXPECT_EQ(read.Result().ChildrenCount(), static_cast<size_t>(children));
    return s;
  };
  const double small = seconds(500), big = seconds(8000);
  EXPECT_LT(big, 48 * small) << small << " s for 500 children, " << big << " s for 8000";
  // The linear check still has to notice that one path of an update lies under another.
  const auto& overlap = Do(Mine("").UpdateChildrenAsync({{"friends500/f5", 1}, {"friends500/f5/x", 1}}));
  EXPECT_NE(overlap.Error().message.find("overlap"), std::string::npos);
}

TEST_F(DatabaseReferenceTest, CompareAndSetAndIncrementAreAtomic) {
  auto heart = Mine("heart");
  // An expected value of nullopt means that nothing may be there yet.
  const auto& first = Do(heart.RunCompareAndSet(std::nullopt, 11));
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(first.Result().committed);
  // A conflict is a completed task with committed false, not a fault, and it brings the current
  // value so that the caller can try again from it.
  const auto& conflict = Do(heart.RunCompareAndSet(std::nullopt, 99));
  EXPECT_FALSE(conflict.Result().committed);
  EXPECT_EQ(conflict.Result().current.Value(), 11);
  EXPECT_TRUE(Do(heart.RunCompareAndSet(OrderedJson(11), 12)).Result().committed);

  EXPECT_EQ(Do(heart.IncrementAsync(3)).Result().Value(), 15);
  // An absent value counts as 0, and a whole number may become a fraction: 1 + 0.5 is stored as
  // 1.5. A text is refused.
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
  // The valid "coin": 5 that came along with the bad key was not applied either.
  EXPECT_EQ(Raw(Mine("coin")), "1");
}

TEST_F(DatabaseReferenceTest, WritesApplyInOrderAndLatencyHoldsAnswersBack) {
  std::vector<Task<>> writes;
  {
    App::Scope s(*app);
    for (int i = 0; i < 200; ++i) writes.push_back(Mine("n").SetValueAsync(i));
  }
  // Waiting for the last write is enough, since writes are applied in the order they were made;
  // 199 is the last of 0 to 199.
  Do(writes.back());
  EXPECT_EQ(Raw(Mine("n")), "199");

  backend->hooks().SetLatencyFrames(5);
  Task<> slow;
  {
    App::Scope s(*app);
    slow = Mine("n").SetValueAsync(7);
  }
  backend->Flush();  // committed; the answer is on its way
  // With a latency of 5 frames the answer must still be out after 4 and be there after 6.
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
  // This listener does not test Exists, so the absent value at the start shows as an empty text.
  // The value after the error proves that the listener is still attached.
  EXPECT_EQ(seen, (std::vector<std::string>{"", "error:lost", R"("03/05/2024 14:07:09")"}));
}

TEST_F(DatabaseReferenceTest, ListenerOfADestroyedOwnerIsDroppedThoughItsHandleLives) {
  App::Scope s(*app);
  GameObject* panel = GameObject::Create("panel");
  GameObject* popup = GameObject::Create("popup");
  // The handler holds a copy of this pointer, so the use count tells at the end whether the
  // handler was freed and not merely silenced.
  auto captured = std::make_shared<int>(0);
  std::vector<std::string> seen;
  ValueListener listener = Mine("coin").AddValueListener(panel, [&seen, captured](const ValueChangedEvent& e) {
    seen.push_back(e.snapshot.Exists() ? e.snapshot.GetRawJsonValue() : "absent");
  });
  // A listener on a bad key gets its error as a delivery, so "refused" would appear in seen if the
  // owner did not count.
  ValueListener refused = Mine("").Child("bad.key").AddValueListener(popup, [&](const ValueChangedEvent&) {
    seen.push_back("refused");
  });
  Destroy(popup);  // before its error arrives
  h.Step(2);
  Do(Mine("coin").SetValueAsync(1));
  Destroy(panel);
  // From here on the panel is gone, so neither 2 nor 3 may be delivered although the handle is
  // still held.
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
