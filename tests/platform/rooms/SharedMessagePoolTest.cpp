/*
 * Checks that the pool hands a message out again only after its last holder has let go, and that
 * reuse replaces the old text.
 */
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
  auto first = pool.Copy(Named("first"));
  auto second = pool.Copy(Named("second"));
  ASSERT_NE(first.get(), second.get());
  EXPECT_EQ(first->text, "first") << "a held message is never overwritten";

  // Kept only to compare addresses; the pool still owns the message behind it.
  const Message* released = first.get();
  first.reset();
  auto third = pool.Copy(Named("third"));
  EXPECT_EQ(third.get(), released);
  EXPECT_EQ(third->text, "third");
  EXPECT_EQ(second->text, "second");
}

}  // namespace
