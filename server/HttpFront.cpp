#include "server/HttpFront.h"

#include <httplib.h>

#include <sys/resource.h>
#include <sys/socket.h>

#include "platform/core/Log.h"
#include "platform/net/RestWire.h"
#include "server/BoundedHttpServer.h"
#include "server/HttpWorkers.h"
#include "server/PortCheck.h"

namespace platform::server {

namespace {

constexpr const char* kStreamHead =
    "HTTP/1.1 200 OK\r\nCache-Control: no-cache\r\nContent-Type: text/event-stream\r\n"
    "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";

// The reason phrases of the statuses a refused stream gets.
const char* ReasonOf(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 503: return "Service Unavailable";
    default: return "Error";
  }
}

// Every open listener holds a socket: take all the descriptors the system allows.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  if (setrlimit(RLIMIT_NOFILE, &limit) == 0) Log::Info("open files limit raised to " + std::to_string(limit.rlim_cur));
}

}  // namespace

HttpFront::HttpFront(RestService& service) : service_(service) {}

HttpFront::~HttpFront() { Stop(); }

platform::data::Status HttpFront::Start(const HttpOptions& options) {
  const bool tls = !options.certFile.empty() || !options.keyFile.empty();
  auto server = std::make_unique<BoundedHttpServer>(options.connections);
  if (tls) {
    if (options.certFile.empty() || options.keyFile.empty())
      return platform::data::Error{"TLS needs both --tls-cert and --tls-key"};
    if (!server->UseTls(options.certFile, options.keyFile))
      return platform::data::Error{"cannot use the TLS certificate and key"};
  }
  scheme_ = tls ? "https://" : "http://";
  server_ = std::move(server);
  writers_ = std::make_unique<StreamWriters>(static_cast<size_t>(std::max(options.streamThreads, 1)),
                                             options.connections.stream.writeTimeout);
  Configure(options);
  return Bind(options);
}

void HttpFront::Configure(const HttpOptions& options) {
  const auto threads = static_cast<size_t>(options.threads), most = static_cast<size_t>(options.maxThreads);
  server_->new_task_queue = [threads, most] { return new HttpWorkers(threads, most); };
  RaiseOpenFileLimit();
  server_->set_payload_max_length(options.maxBodyBytes);
  const std::string any = R"(/.*)";
  server_->Get(any, [this](const httplib::Request& req, httplib::Response& res) { Route(req, res, req.body); });
  // A body is read as it is, whatever its content type: the library would take a form-encoded one
  // apart into parameters, and refuse it past 8 KiB.
  auto withBody = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
    std::string body;
    const bool whole = read([&body](const char* data, size_t n) {
      body.append(data, n);
      return true;
    });
    if (!whole) {  // past the body limit (413) or cut off
      if (res.status < 400) res.status = 400;
      return;
    }
    Route(req, res, body);
  };
  server_->Put(any, withBody);
  server_->Patch(any, withBody);
  server_->Post(any, withBody);
  server_->Delete(any, withBody);
  server_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) {
      res.set_content(platform::net::RestWire::ErrorBody("refused with status " + std::to_string(res.status)),
                      "application/json");
    }
  });
}

platform::data::Status HttpFront::Bind(const HttpOptions& options) {
  // The library listens with a backlog of 5: a burst of clients (all of them reconnecting after
  // a restart) would see dropped connection attempts retried seconds later. Listen again, longer.
  // The library's own options share the port (SO_REUSEPORT): a second server would bind beside
  // this one and take half of its connections. Reuse only a port no socket listens on.
  int listening = -1;
  server_->set_socket_options([&listening](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listening < 0) listening = socket;
  });
  if (options.port != 0)
    if (const std::string problem = PortCheck::Problem(options.host, options.port, SOCK_STREAM); !problem.empty())
      return platform::data::Error{problem};
  port_ = options.port == 0 ? server_->bind_to_any_port(options.host)
                            : (server_->bind_to_port(options.host, options.port) ? options.port : -1);
  if (port_ <= 0) return platform::data::Error{"cannot listen on " + options.host + ":" + std::to_string(options.port)};
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the library counts itself running does nothing, and its thread would then wait
  // in accept() for good: return once it runs.
  for (int waited = 0; !server_->is_running() && waited < 5000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return {};
}

void HttpFront::Stop() {
  if (!server_) return;
  server_->stop();
  if (thread_.joinable()) thread_.join();
  // Streams still opening reach the writers first; then every stream is closed.
  service_.gateway().backend().WaitIdle();
  service_.CloseStreams();
  writers_->Stop();  // the closing chunks go out while the streams' readers take them
  server_.reset();
  writers_.reset();
}

size_t HttpFront::openConnections() const { return server_ ? server_->open() : 0; }

uint64_t HttpFront::refusedConnections() const { return server_ ? server_->refused() : 0; }

void HttpFront::NoteConnection(const httplib::Request& req) {
  const std::string peer = req.remote_addr + ":" + std::to_string(req.remote_port);
  std::lock_guard lock(seenMutex_);
  if (seen_.size() > 100000) seen_.clear();
  if (seen_.insert(peer).second) Log::Info("http connection from " + peer);
}

void HttpFront::Route(const httplib::Request& req, httplib::Response& res, const std::string& body) {
  const bool logged = Log::Enabled(LogLevel::Info);
  if (logged) NoteConnection(req);
  const auto start = std::chrono::steady_clock::now();
  Answer(req, res, body);
  if (!logged) return;
  // The path only: a token may stand in the query.
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  char took[32];
  std::snprintf(took, sizeof took, "%.1f ms", ms);
  Log::Info("http " + req.remote_addr + " " + req.method + " " + req.path.substr(0, 256) + " " +
            std::to_string(res.status) + (res.get_header_value("Content-Type") == "text/event-stream" ? " stream" : "") + " " + took);
}

void HttpFront::Answer(const httplib::Request& req, httplib::Response& res, const std::string& body) {
  if (req.target.size() > kMaxTargetBytes) {
    res.status = 414;
    res.set_content(platform::net::RestWire::ErrorBody("the target is too long"), "application/json");
    return;
  }
  RestRequest r;
  r.method = req.method;
  r.path = req.path;
  for (const auto& [k, v] : req.params) r.query[k] = v;
  const std::string auth = req.get_header_value("Authorization");
  if (auth.starts_with("Bearer ")) r.token = auth.substr(7);
  else if (auto it = r.query.find("auth"); it != r.query.end()) r.token = it->second;
  r.ifMatch = req.get_header_value("If-Match");
  r.body = body;
  r.base = scheme_ + req.get_header_value("Host");
  r.peer = req.remote_addr;
  if (req.method == "GET" && req.get_header_value("Accept").find("text/event-stream") != std::string::npos)
    return Stream(r, res);
  RestAnswer a;
  if (!admin_ || !admin_->Handle(r, a)) a = service_.Handle(r);
  res.status = a.status;
  if (!a.etag.empty()) res.set_header("ETag", a.etag);
  res.set_content(a.body, a.contentType);
}

void HttpFront::Stream(const RestRequest& request, httplib::Response& res) {
  auto taken = BoundedHttpServer::TakeConnection();
  if (!taken) {
    res.status = 500;
    res.set_content(platform::net::RestWire::ErrorBody("the connection cannot carry a stream"), "application/json");
    return;
  }
  // The stream opens once the backend has read its place; this thread goes back to the pool.
  res.status = 200;
  res.set_header("Content-Type", "text/event-stream");  // for the request's log line
  service_.Listen(request, [this, taken = std::move(*taken), peer = request.peer](std::shared_ptr<EventStream> stream,
                                                                                  RestAnswer refusal) mutable {
    if (!stream) {
      Log::Info("http " + peer + " stream refused: " + std::to_string(refusal.status));
      return writers_->Add(taken.socket, taken.ssl, AnswerText(refusal), nullptr, std::move(taken.release));
    }
    writers_->Add(taken.socket, taken.ssl, kStreamHead, stream, [this, stream, release = std::move(taken.release)] {
      service_.EndStream(*stream);
      release();
    });
  });
}

std::string HttpFront::AnswerText(const RestAnswer& a) {
  return "HTTP/1.1 " + std::to_string(a.status) + " " + ReasonOf(a.status) +
         "\r\nContent-Type: " + a.contentType + "\r\nContent-Length: " + std::to_string(a.body.size()) +
         "\r\nConnection: close\r\n\r\n" + a.body;
}

}  // namespace platform::server
