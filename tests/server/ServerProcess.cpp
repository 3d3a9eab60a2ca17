/*
 * Runs programs as child processes for tests and learns about them from files, exit statuses and
 * /proc. Start passes the server a port file path and polls that file until a port appears. Stop
 * and Kill differ only in the signal; both end in Wait, which collects the child and resets pid_.
 * The /proc readings therefore need a started server that has not been stopped yet.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

namespace servertest {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WaitForText(const std::filesystem::path& log, const std::string& pattern, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const std::regex wanted(pattern);
  while (std::chrono::steady_clock::now() < end) {
    // The whole log is read again on each pass, so text written before the call counts too, and a
    // log not yet created reads as empty.
    if (std::regex_search(ReadAll(log), wanted)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& log) {
  // Everything the child needs is made before the fork: it may only make async-signal-safe calls
  // until it runs the program (the test's other threads hold their locks in its copy).
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    dup2(fd, 1);
    dup2(fd, 2);
  }
  execv(args[0], args.data());
  // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied from
  // the parent.
  _exit(127);
}

int WaitFor(pid_t pid, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    // A child ended by a signal gives 128 plus its number, so SIGKILL (9) gives 137.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  // Collects the killed child so that no zombie stays behind.
  waitpid(pid, &status, 0);
  return -1;
}

ServerProcess::ServerProcess(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), portFile_(dataDir_.string() + ".port"), log_(dataDir_.string() + ".log") {}

ServerProcess::~ServerProcess() {
  // With pid_ at -1, kill would signal every process the user may signal.
  if (pid_ > 0) Kill();
}

bool ServerProcess::Start(const std::vector<std::string>& extra) {
  // A file left by an earlier start would otherwise be read as the new port.
  std::filesystem::remove(portFile_);
  std::vector<std::string> argv{BRISORA_SERVER_BIN, "--data-dir", dataDir_.string(), "--listen", "127.0.0.1:0",
                                "--port-file", portFile_.string(), "--resources", BRISORA_RESOURCE_DIR};
  argv.insert(argv.end(), extra.begin(), extra.end());
  pid_ = Spawn(argv, log_);
  // 500 passes of 10 ms give the server about 5 seconds.
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(portFile_);
    if (in >> port_ && port_ > 0) return true;
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

double ServerProcess::PeakMemoryMb() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  return -1;
}

int ServerProcess::OpenFiles() const {
  std::error_code ec;
  int n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++n;
  return n;
}

int ServerProcess::Stop() {
  kill(pid_, SIGTERM);
  return Wait();
}

void ServerProcess::Kill() {
  kill(pid_, SIGKILL);
  Wait();
}

int ServerProcess::Wait() {
  const int status = WaitFor(pid_, 30);
  pid_ = -1;
  return status;
}

}  // namespace servertest
