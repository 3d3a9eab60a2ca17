#pragma once
// Writes a new file in a folder without ever replacing one: "name.png", else "name-1.png",
// "name-2.png", ... The bytes go to a temporary file first and are linked under the first free
// name, so the file appears whole and two writers can never take the same name.

#include <filesystem>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::device {

class UniqueFile {
 public:
  static data::Result<std::filesystem::path> Write(const std::filesystem::path& folder, std::string_view name,
                                                   data::ByteSpan bytes);
  // True when `part` is one plain path component (no separators, not "." or "..").
  static bool IsPlainName(std::string_view part);

 private:
  static std::filesystem::path Candidate(std::string_view name, int n);
};

}  // namespace platform::device
