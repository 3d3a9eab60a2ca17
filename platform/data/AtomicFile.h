#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file in the same
// folder, is flushed to the disk (fsync), renamed over the target and the folder is synced, so the
// target holds either the old bytes or the new ones, never a mix, whatever moment the process dies.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"

namespace platform::data {

class AtomicFile {
 public:
  // Writes `bytes` to `path`, creating missing parent folders. On failure the previous file (if
  // any) is untouched and the temporary file is removed.
  static Status Write(const std::filesystem::path& path, std::string_view bytes);
  static Status Write(const std::filesystem::path& path, ByteSpan bytes);
  // Writes the concatenation of `pieces` (a large text kept in parts is written without joining).
  static Status Write(const std::filesystem::path& path, std::span<const std::string_view> pieces);

  // The whole file. A missing file is an error whose message starts with "not found".
  static Result<std::string> Read(const std::filesystem::path& path);
  static Result<Bytes> ReadBytes(const std::filesystem::path& path);

  // Moves `path` aside to `path` + `suffix` (adding "-1", "-2", ... when that name is taken);
  // gives the new path. Used to keep a damaged file for inspection instead of losing it.
  static Result<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                                std::string_view suffix);

  // Removes temporary files left beside `path` by writers that died mid-write (their process is
  // gone). Gives how many were removed.
  static int RemoveStaleTemps(const std::filesystem::path& path);

  // Test hook: called at each stage of every write in the process (writer threads included); returning false makes the
  // write fail there (as a crash or a full disk would). A hook may also _exit() to simulate a
  // crash. Stages: kHalfWritten (half the bytes are in the temporary file), kBeforeRename.
  enum class Stage { kHalfWritten, kBeforeRename };
  using Hook = std::function<bool(Stage)>;
  static void SetTestHook(Hook hook);
};

}  // namespace platform::data
