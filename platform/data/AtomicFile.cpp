/*
 * Funnels the write overloads into one sequence: make the folder, fill a temporary sibling in two
 * halves, sync, close, rename, sync the folder. The process-wide hook is asked between the halves
 * and again before the rename, and a failure up to and including the rename removes the temporary.
 * Both read calls share one template that differs only in the buffer type. Cleaning up leftovers
 * depends on the process id that TempPathFor() puts in the name, so the two must keep the same
 * format.
 */
#include "platform/data/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform::data {

namespace {

std::mutex g_hookMutex;
AtomicFile::Hook g_hook;

std::string Describe(const char* what, const std::filesystem::path& p, int err) {
  return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}

// Copies the hook under the lock but calls it after unlocking, so a hook may call SetTestHook()
// without deadlock. With no hook set the write goes on.
bool RunHook(AtomicFile::Stage stage) {
  AtomicFile::Hook hook;
  {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    hook = g_hook;
  }
  return !hook || hook(stage);
}

// Writes all of [data, data+size) to fd, retrying on EINTR and short writes.
int WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // best effort: the rename itself already happened
  ::fsync(fd);
  ::close(fd);
}

// The process id separates processes and the counter separates writes within one: in process 42
// the first name for save.json is .save.json.tmp-42-0. Staying in the target's folder keeps the
// later rename on one file system.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
}

// Writes bytes [from, to) of the concatenated pieces.
int WriteRange(int fd, std::span<const std::string_view> pieces, size_t from, size_t to) {
  size_t offset = 0;
  for (std::string_view piece : pieces) {
    // Clips the piece to the range. With pieces of 4 and 6 bytes, range [0, 5) takes all of the
    // first and 1 byte of the second; [5, 10) skips the first and takes the remaining 5.
    const size_t begin = std::max(from, offset), end = std::min(to, offset + piece.size());
    if (begin < end)
      if (int err = WriteAll(fd, piece.data() + (begin - offset), end - begin)) return err;
    offset += piece.size();
    if (offset >= to) break;
  }
  return 0;
}

}  // namespace

void AtomicFile::SetTestHook(Hook hook) {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  g_hook = std::move(hook);
}

Status AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  return Write(path, std::span<const std::string_view>(&bytes, 1));
}

Status AtomicFile::Write(const std::filesystem::path& path, std::span<const std::string_view> pieces) {
  if (path.empty() || !path.has_filename()) return Error{"no file name in path '" + path.string() + "'"};
  const std::filesystem::path dir = path.parent_path();
  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Error{"cannot create folder " + dir.string() + ": " + ec.message()};
  }
  const std::filesystem::path tmp = TempPathFor(path);
  // O_EXCL makes the open fail if the name exists, so a write never lands in a file that somebody
  // else made.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Error{Describe("cannot create", tmp, errno)};

  // Callers build the message before this runs, so errno is read before close() and unlink() can
  // change it. An fd of -1 means it is closed already.
  auto fail = [&](std::string message) -> Status {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return Error{std::move(message)};
  };

  size_t total = 0;
  for (std::string_view piece : pieces) total += piece.size();
  // An odd total puts the extra byte in the second half: 5 splits into 2 and 3. With no bytes both
  // ranges are empty and an empty file still replaces the target.
  const size_t half = total / 2;
  if (int err = WriteRange(fd, pieces, 0, half)) return fail(Describe("cannot write", tmp, err));
  if (!RunHook(Stage::kHalfWritten)) return fail("write of " + path.string() + " interrupted");
  if (int err = WriteRange(fd, pieces, half, total)) return fail(Describe("cannot write", tmp, err));
  // The data must reach the disk before the rename; otherwise a power loss could leave the new
  // name on incomplete contents.
  if (::fsync(fd) != 0) return fail(Describe("cannot sync", tmp, errno));
  if (::close(fd) != 0) {
    // Cleared so that fail() does not close the number again, which another thread may have been
    // given by then.
    fd = -1;
    return fail(Describe("cannot close", tmp, errno));
  }
  fd = -1;
  if (!RunHook(Stage::kBeforeRename)) return fail("write of " + path.string() + " interrupted");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(Describe("cannot replace", path, errno));
  SyncFolder(dir);
  return {};
}

Status AtomicFile::Write(const std::filesystem::path& path, ByteSpan bytes) {
  return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

namespace {

template <class Buffer>
Result<Buffer> ReadInto(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Error{"not found: " + path.string()};
    return Error{Describe("cannot open", path, errno)};
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return Error{"is a folder: " + path.string()};
  }
  Buffer out;
  // The size is only a hint for the reservation; the loop reads until end of file, so a file that
  // grows or reports size 0 is still read.
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Error{Describe("cannot read", path, err)};
    }
    if (n == 0) break;
    out.insert(out.end(), chunk, chunk + n);
  }
  ::close(fd);
  return out;
}

}  // namespace

Result<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  return ReadInto<std::string>(path);
}

Result<Bytes> AtomicFile::ReadBytes(const std::filesystem::path& path) {
  return ReadInto<Bytes>(path);
}

Result<std::filesystem::path> AtomicFile::SetAside(const std::filesystem::path& path,
                                                   std::string_view suffix) {
  const std::string base = path.string() + std::string(suffix);
  std::filesystem::path target = base;
  for (int i = 1; std::filesystem::exists(target); ++i) target = base + "-" + std::to_string(i);
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) return Error{"cannot move " + path.string() + " aside: " + ec.message()};
  SyncFolder(path.parent_path());
  return target;
}

int AtomicFile::RemoveStaleTemps(const std::filesystem::path& path) {
  const std::string prefix = "." + path.filename().string() + ".tmp-";
  std::error_code ec;
  std::filesystem::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec);
  if (ec) return 0;
  int removed = 0;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // strtol stops at the dash after the process id, so the counter behind it is ignored.
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid <= 0) continue;
    if (pid == ::getpid()) continue;  // possibly a write in progress in this process
    // Signal 0 only probes whether the process exists. A refusal for lack of permission also means
    // it is alive, so just ESRCH lets the file be removed.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // writer still alive
    if (std::filesystem::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace platform::data
