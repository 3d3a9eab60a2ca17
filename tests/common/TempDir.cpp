/*
 * Makes a folder with mkdtemp and deletes it with its contents on destruction. The test name in
 * the path is there for a person to read; uniqueness comes from the suffix that mkdtemp fills in.
 */
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testkit {

namespace {

// "Suite.Test" of the running test, in characters safe for a file name.
std::string TestName() {
  // Null when no test is running, for instance in a static initializer.
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
  if (name.size() > 80) name.resize(80);
  // Parameterised tests have slashes in their names, which would read as folders: "Suite/0.Test/1"
  // becomes "Suite_0.Test_1".
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
  return name;
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / ("brisora-" + TestName() + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so afterwards `pattern` is the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  if (std::getenv("BRISORA_KEEP_TEST_DATA")) return;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Picture(std::string_view name, const char* keepEnv) const {
  const char* kept = keepEnv ? std::getenv(keepEnv) : nullptr;
  // A variable that is set but empty counts as unset.
  if (kept && *kept) return kept;
  return path_ / name;
}

}  // namespace testkit
