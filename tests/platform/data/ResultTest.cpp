/*
 * Checks the type that carries either a value or an error text. Half() shows both returns in use,
 * and the tests cover strings, move-only values and Status, which has no value to carry.
 */
#include "platform/data/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform::data {
namespace {

Result<int> Half(int v) {
  if (v % 2) return Error{"odd: " + std::to_string(v)};
  return v / 2;
}

TEST(Result, ValueOrError) {
  Result<int> a = Half(8);
  ASSERT_TRUE(a.ok());
  EXPECT_TRUE(static_cast<bool>(a));
  EXPECT_EQ(a.value(), 4);
  EXPECT_EQ(*a, 4);
  EXPECT_EQ(a.error(), "");

  Result<int> b = Half(3);
  EXPECT_FALSE(b.ok());
  EXPECT_EQ(b.error(), "odd: 3");
  EXPECT_EQ(b.value_or(-1), -1);
  // Asking a failed result for its value throws; value_or() is the way to get a fallback instead.
  EXPECT_THROW(b.value(), std::logic_error);
}

TEST(Result, StringValuesAreNotErrors) {
  Result<std::string> s = std::string("text");
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.value(), "text");
  // Plain text becomes the value even though errors are text too; an error has to be made through
  // Error or Fail().
  Result<std::string> lit = "literal";
  EXPECT_EQ(lit.value(), "literal");
  Result<std::string> e = Result<std::string>::Fail("broken");
  EXPECT_FALSE(e.ok());
  EXPECT_EQ(e.error(), "broken");
}

TEST(Result, MoveOnlyValues) {
  Result<std::unique_ptr<int>> r = std::make_unique<int>(7);
  ASSERT_TRUE(r.ok());
  // A unique_ptr cannot be copied, so value() has to move it out, which it may do only on an
  // rvalue.
  std::unique_ptr<int> p = std::move(r).value();
  EXPECT_EQ(*p, 7);
}

TEST(Result, Void) {
  Status ok;
  EXPECT_TRUE(ok.ok());
  Status bad = Error{"disk full"};
  EXPECT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "disk full");
  EXPECT_THROW(bad.value(), std::logic_error);
  EXPECT_TRUE(Status::Ok().ok());
}

}  // namespace
}  // namespace platform::data
