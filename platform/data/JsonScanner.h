#pragma once
// Reads JSON text front to back without building a tree: the caller asks for the value it expects
// next and walks objects and arrays with callbacks. For large tables of a known shape (the atlas
// manifests) that a tree would cost thousands of allocations to hold for one pass.
//
//   JsonScanner in(text);
//   bool ok = in.Object([&](std::string_view key) { return key == "n" ? in.Number(n) : in.Skip(); }) && in.End();
//
// Every call returns false once the text is malformed or not of the kind asked for, and so does
// every later call: a caller checks the result of the outermost one.

#include <functional>
#include <string>
#include <string_view>

namespace platform::data {

class JsonScanner {
 public:
  enum class Kind { kNone, kObject, kArray, kString, kNumber, kBool, kNull };

  explicit JsonScanner(std::string_view text) : text_(text) {}

  // The kind of the next value (kNone at the end or after an error).
  Kind Peek();
  // Calls `member` once per key with the scanner on its value, which `member` must read (or Skip).
  bool Object(const std::function<bool(std::string_view key)>& member);
  // Calls `element` once per element, which it must read (or Skip).
  bool Array(const std::function<bool()>& element);
  bool String(std::string& out);
  // `integer`: the number had no fraction or exponent.
  bool Number(double& out, bool* integer = nullptr);
  // An array of numbers: the first four kept, and what the whole array held.
  struct NumberList {
    double v[4] = {};                      // the first four
    size_t count = 0;                      // the array's length
    bool numbers = true, integers = true;  // every element was a number; every one whole
  };
  // Any one value; `list.numbers` is false unless it is an array of numbers only.
  bool Numbers(NumberList& list);
  // Any one value.
  bool Skip();
  // Only white space is left.
  bool End();
  bool failed() const { return failed_; }

 private:
  void SkipSpace();
  bool Fail();
  bool Literal(std::string_view word);
  bool Escape(std::string& out);
  bool Nested(char open, char close, const std::function<bool()>& each);

  std::string_view text_;
  size_t at_ = 0;
  int depth_ = 0;
  bool failed_ = false;
};

}  // namespace platform::data
