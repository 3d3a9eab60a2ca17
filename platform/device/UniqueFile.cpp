/*
 * Stores bytes under a name that is not yet taken. Write checks the name, has WriteTemp put the
 * bytes in a temporary file in the same folder, then tries to hard-link it under each Candidate in
 * turn. The link is the step that claims a name, and the temporary name is removed whether or not
 * one was found.
 */
#include "platform/device/UniqueFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform::device {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxTries = 10000;

bool WriteAll(int fd, data::ByteSpan bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before anything was written; a short write is likewise
    // continued from `done`.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0;
}

data::Result<fs::path> WriteTemp(const fs::path& folder, data::ByteSpan bytes) {
  static std::atomic<unsigned> counter{0};
  // The process id keeps processes apart and the counter keeps threads apart; O_EXCL refuses a
  // leftover file of the same name.
  const fs::path temp = folder / (".unique-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return data::Error{"cannot create " + temp.string() + ": " + std::strerror(errno)};
  const bool ok = WriteAll(fd, bytes);
  // close and unlink may change errno, so the reason for the failed write is saved first.
  const int savedErrno = errno;
  ::close(fd);
  if (!ok) {
    ::unlink(temp.c_str());
    return data::Error{"cannot write " + temp.string() + ": " + std::strerror(savedErrno)};
  }
  return temp;
}

}  // namespace

bool UniqueFile::IsPlainName(std::string_view part) {
  // The explicit length 3 makes the NUL character part of the forbidden set; without it the view
  // would end before it.
  return !part.empty() && part != "." && part != ".." &&
         part.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The number goes before the last extension only: "a.tar.gz" with n = 2 becomes "a.tar-2.gz".
fs::path UniqueFile::Candidate(std::string_view name, int n) {
  if (n == 0) return fs::path(std::string(name));
  const fs::path plain{std::string(name)};
  return fs::path(plain.stem().string() + "-" + std::to_string(n) + plain.extension().string());
}

data::Result<fs::path> UniqueFile::Write(const fs::path& folder, std::string_view name, data::ByteSpan bytes) {
  if (!IsPlainName(name)) return data::Error{"not a file name: " + std::string(name)};
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return data::Error{"cannot create " + folder.string() + ": " + ec.message()};
  auto temp = WriteTemp(folder, bytes);
  if (!temp.ok()) return data::Error{temp.error()};
  for (int n = 0; n < kMaxTries; ++n) {
    const fs::path target = folder / Candidate(name, n);
    // link fails with EEXIST instead of replacing a file, so testing for a free name and taking it
    // are one atomic step.
    if (::link(temp->c_str(), target.c_str()) == 0) {
      ::unlink(temp->c_str());
      return target;
    }
    // Only a taken name is worth another try; other errors would not go away with a new number.
    if (errno != EEXIST) break;
  }
  // Must be read before the unlink below, which may overwrite errno.
  const std::string why = std::strerror(errno);
  ::unlink(temp->c_str());
  return data::Error{"cannot name a new file " + std::string(name) + " in " + folder.string() + ": " + why};
}

}  // namespace platform::device
