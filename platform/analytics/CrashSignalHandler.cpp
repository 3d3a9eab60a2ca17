/*
 * Writes a crash report from static, preformatted data when a fatal signal arrives. Publish fills
 * the slot that is not active and then switches g_active to it; OnSignal lets WriteReport read the
 * active slot, then restores the default action and raises the signal again. Withdraw leaves no
 * slot active, and then a signal ends the process without a report.
 */
#include "platform/analytics/CrashSignalHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>

namespace platform::analytics {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr size_t kFolderMax = 1024, kHeaderMax = 2048;

struct Slot {
  char folder[kFolderMax];
  char header[kHeaderMax];
  bool enabled;
};

// Two slots, so a signal that interrupts Publish still reads the complete older one.
Slot g_slots[2];
// Index into g_slots, or -1 when nothing is published.
std::atomic<int> g_active{-1};
const void* g_owner = nullptr;
std::atomic<bool> g_installed{false};
std::atomic<bool> g_reporting{false};
// After a stack overflow the normal stack has no room for a handler, so the signal runs on this
// one.
alignas(16) char g_altStack[64 * 1024];

// Appends text to a fixed buffer; never overruns.
struct Line {
  char buf[kFolderMax + kHeaderMax + 256];
  size_t n = 0;
  void Add(const char* s) {
    while (*s && n + 1 < sizeof(buf)) buf[n++] = *s++;
    // The loop stops one short of the buffer's size, which leaves room for this terminator; longer
    // text is cut.
    buf[n] = '\0';
  }
  void Add(long long v) {
    char digits[24];
    int i = 0;
    const bool negative = v < 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart.
    unsigned long long u = negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
      digits[i++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u && i < 23);
    if (negative) digits[i++] = '-';
    char out[25];
    // The digits were produced lowest first: -42 is stored as "24-" and turned round here.
    for (int j = 0; j < i; ++j) out[j] = digits[i - 1 - j];
    out[i] = '\0';
    Add(out);
  }
};

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    default:
      return "SIGNAL";
  }
}

// write may take fewer bytes than asked, so it goes on from where the last call stopped and gives
// up on an error.
void WriteAll(int fd, const char* s, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, s, n);
    if (w <= 0) return;
    s += w;
    n -= static_cast<size_t>(w);
  }
}

// Cuts src to cap - 1 bytes so that the terminator fits.
void Copy(char* dst, size_t cap, std::string_view src) {
  const size_t n = src.size() < cap - 1 ? src.size() : cap - 1;
  std::memcpy(dst, src.data(), n);
  dst[n] = '\0';
}

}  // namespace

void CrashSignalHandler::Install() {
  if (g_installed.exchange(true)) return;
  void* frames[4];
  ::backtrace(frames, 4);  // loads the unwinder now, not inside the handler
  stack_t stack{};
  stack.ss_sp = g_altStack;
  stack.ss_size = sizeof(g_altStack);
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = &CrashSignalHandler::OnSignal;
  // SA_RESETHAND puts the default action back on entry, so the same signal raised again by the
  // handler's own work does not start a second report.
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
}

void CrashSignalHandler::Publish(const void* owner, std::string_view folder, std::string_view header, bool enabled) {
  // From -1 or 1 the next slot is 0, from 0 it is 1.
  const int next = g_active.load() == 0 ? 1 : 0;
  Slot& slot = g_slots[next];
  Copy(slot.folder, kFolderMax, folder);
  Copy(slot.header, kHeaderMax, header);
  slot.enabled = enabled;
  g_owner = owner;
  // Stored last: the handler must not see this index before the slot is filled.
  g_active.store(next);
}

void CrashSignalHandler::Withdraw(const void* owner) {
  // A recorder that published earlier must not withdraw the data of the one that published after
  // it.
  if (g_owner != owner) return;
  g_owner = nullptr;
  g_active.store(-1);
}

void CrashSignalHandler::OnSignal(int sig) {
  // The flag is never cleared, so a second fatal signal, from another thread or from the report
  // itself, skips straight to ending the process.
  if (!g_reporting.exchange(true)) WriteReport(sig);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void CrashSignalHandler::WriteReport(int sig) {
  const int active = g_active.load();
  if (active < 0 || !g_slots[active].enabled) return;
  const Slot& slot = g_slots[active];
  const long long now = static_cast<long long>(::time(nullptr));
  const long long pid = static_cast<long long>(::getpid());
  Line path;
  path.Add(slot.folder);
  path.Add("/crash-");
  path.Add(now);
  path.Add("-");
  path.Add(pid);
  path.Add(".txt");
  const int fd = ::open(path.buf, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  Line record;
  record.Add(slot.header);
  record.Add(",\"signal\":\"");
  record.Add(SignalName(sig));
  record.Add("\",\"time\":");
  record.Add(now);
  record.Add(",\"pid\":");
  record.Add(pid);
  record.Add("}\n");
  WriteAll(fd, record.buf, record.n);
  void* frames[64];
  const int depth = ::backtrace(frames, 64);
  ::backtrace_symbols_fd(frames, depth, fd);
  ::close(fd);
}

}  // namespace platform::analytics
