#pragma once
// A folder of one test's own under the system's temporary folder: named after the running test
// and unique (parallel runs of the same test never share it), made at construction and removed
// with the object ($BRISORA_KEEP_TEST_DATA keeps it). Screenshots and data folders go here.

#include <filesystem>
#include <string_view>

namespace testkit {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  // Where a picture goes: the file that $`keepEnv` names when it is set (for a person to look
  // at afterwards), else `name` in this folder.
  std::filesystem::path Picture(std::string_view name, const char* keepEnv = nullptr) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testkit
