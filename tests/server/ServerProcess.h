#pragma once
// A brisora-server child process on a free loopback port, for tests that need a real process
// (SIGKILL, several game processes). Stop() sends SIGTERM, Kill() SIGKILL; both wait for it.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace servertest {

class ServerProcess {
 public:
  explicit ServerProcess(std::filesystem::path dataDir);
  ~ServerProcess();

  // Starts it (with `extra` arguments) and waits until it listens; false when it did not.
  bool Start(const std::vector<std::string>& extra = {});
  int Stop();
  void Kill();
  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  // The most memory the process has held so far (its peak resident set), in MB.
  double PeakMemoryMb() const;
  // Its open file descriptors (sockets among them).
  int OpenFiles() const;
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& log() const { return log_; }

 private:
  int Wait();

  std::filesystem::path dataDir_, portFile_, log_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// The whole of a text file.
std::string ReadAll(const std::filesystem::path& file);
// Waits up to `seconds` for a line of `log` to match the regular expression `pattern`.
bool WaitForText(const std::filesystem::path& log, const std::string& pattern, double seconds);

// Runs `argv` as a child with its output in `log`; its pid.
pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& log);
// Waits up to `seconds` for the child; its exit status, or -1 (then it is killed).
int WaitFor(pid_t pid, double seconds);

}  // namespace servertest
