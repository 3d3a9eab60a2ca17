#pragma once
// Listener streams and plain requests on raw non-blocking loopback sockets, many read by one
// thread through poll (the server tests and the listener benchmark open hundreds), and the process's own thread and
// open-file counts for checking that closed streams give everything back.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rawconnections {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

inline int ThreadCount() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
  return -1;
}

inline int OpenFiles() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

inline std::string StreamRequest(const std::string& target, const std::string& token) {
  return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n" + "Authorization: Bearer " +
         token + "\r\n\r\n";
}

// One connection on a raw non-blocking socket that sent `request`; what arrives piles up in
// `received`.
struct RawConnection {
  int fd = -1;
  std::string received;
  bool ended = false;

  RawConnection(int port, const std::string& request, int receiveBuffer = 0) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
    (void)!send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  ~RawConnection() {
    if (fd >= 0) close(fd);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void Drain() {
    char chunk[16384];
    for (ssize_t n; (n = recv(fd, chunk, sizeof chunk, 0)) != 0;) {
      if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK) ended = true;
        return;
      }
      received.append(chunk, static_cast<size_t>(n));
    }
    ended = true;
  }
};

using Connections = std::vector<std::unique_ptr<RawConnection>>;

// Reads every listener until `done` holds for each of them, or `seconds` pass. Only those not
// done yet are polled and checked.
inline bool PumpUntil(Connections& listeners, const std::function<bool(const RawConnection&)>& done,
                      double seconds = 10) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  std::vector<RawConnection*> waiting;
  for (auto& l : listeners)
    if (!done(*l)) waiting.push_back(l.get());
  std::vector<pollfd> fds;
  while (!waiting.empty() && Clock::now() < end) {
    fds.clear();
    for (RawConnection* l : waiting) fds.push_back({l->fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), 20) <= 0) continue;
    size_t kept = 0;
    for (size_t i = 0; i < waiting.size(); ++i) {
      if (fds[i].revents) waiting[i]->Drain();
      if (!fds[i].revents || !done(*waiting[i])) waiting[kept++] = waiting[i];
    }
    waiting.resize(kept);
  }
  return waiting.empty();
}

inline std::function<bool(const RawConnection&)> Has(const std::string& text) {
  return [text](const RawConnection& l) { return l.received.find(text) != std::string::npos; };
}

}  // namespace rawconnections
