#include <gtest/gtest.h>

#include "platform/rooms/SharedMessagePool.h"

using namespace platform::rooms;

namespace {

Message Named(const char* text) {
  Message m;
  m.text = text;
  return m;
}

TEST(SharedMessagePool, ReusesAMessageOnlyOnceNoOneHoldsIt) {
  SharedMessagePool pool;
  Message a = Named("first"), b = Named("second");
  auto first = pool.Take(a);
  auto second = pool.Take(b);
  ASSERT_NE(first.get(), second.get());
  EXPECT_EQ(first->text, "first") << "a held message is never overwritten";

  const Message* released = first.get();
  first.reset();
  Message c = Named("third");
  auto third = pool.Take(c);
  EXPECT_EQ(third.get(), released);
  EXPECT_EQ(third->text, "third");
  EXPECT_EQ(second->text, "second");
}

}  // namespace
