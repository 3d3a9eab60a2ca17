#pragma once
// The server's HTTP side on cpp-httplib: turns wire requests into RestRequests for the
// RestService, serves listeners as text/event-stream, refuses oversize bodies (413) and long
// targets (414), logs each new connection, and speaks TLS when given a certificate and key.
// Connections are bounded per address and in their heads (BoundedHttpServer).
// Start binds (so a test learns the port at once) and serves on its own thread. A pool serves
// requests; a listener stream's connection leaves it for StreamWriters, a few threads that write
// every stream, so streams never block requests.

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/data/Result.h"
#include "server/AdminEndpoints.h"
#include "server/BoundedHttpServer.h"
#include "server/RestService.h"
#include "server/StreamWriters.h"

namespace platform::server {

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  std::string certFile, keyFile;  // both set: TLS
  size_t maxBodyBytes = 16 * 1024 * 1024;
  // Threads kept for requests; more start while connections wait, up to maxThreads. The
  // listener streams have streamThreads between them.
  int threads = 64, maxThreads = 1024, streamThreads = 8;
  ConnectionLimits connections;
};

class HttpFront {
 public:
  static constexpr size_t kMaxTargetBytes = 8192;

  explicit HttpFront(RestService& service);
  ~HttpFront();

  platform::data::Status Start(const HttpOptions& options);
  // Closes the listeners, then stops once the requests under way are answered.
  void Stop();
  int port() const { return port_; }
  // Before Start: the operator's calls, answered ahead of the REST service.
  void SetAdmin(const AdminEndpoints* admin) { admin_ = admin; }
  size_t openConnections() const;
  size_t streamThreads() const { return writers_ ? writers_->threads() : 0; }
  uint64_t refusedConnections() const;

 private:
  void Configure(const HttpOptions& options);
  platform::data::Status Bind(const HttpOptions& options);
  // Answers and logs a line for the request.
  void Route(const httplib::Request& req, httplib::Response& res, const std::string& body);
  void Answer(const httplib::Request& req, httplib::Response& res, const std::string& body);
  void Stream(const RestRequest& request, httplib::Response& res);
  // A whole HTTP/1.1 answer that closes its connection.
  static std::string AnswerText(const RestAnswer& a);
  void NoteConnection(const httplib::Request& req);

  RestService& service_;
  const AdminEndpoints* admin_ = nullptr;
  std::unique_ptr<BoundedHttpServer> server_;
  std::unique_ptr<StreamWriters> writers_;  // stops before server_ goes: the streams give it their places back
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
  std::mutex seenMutex_;
  std::unordered_set<std::string> seen_;
};

}  // namespace platform::server
