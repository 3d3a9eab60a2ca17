#include "server/HttpFront.h"

#include <httplib.h>

#include <sys/resource.h>
#include <sys/socket.h>

#include "platform/core/Log.h"
#include "platform/net/RestWire.h"
#include "server/HttpWorkers.h"

namespace platform::server {

namespace {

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
  if (tls) {
    if (options.certFile.empty() || options.keyFile.empty())
      return platform::data::Error{"TLS needs both --tls-cert and --tls-key"};
    auto secure = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    if (!secure->is_valid()) return platform::data::Error{"cannot use the TLS certificate and key"};
    server_ = std::move(secure);
    scheme_ = "https://";
  } else {
    server_ = std::make_unique<httplib::Server>();
    scheme_ = "http://";
  }
  Configure(options);
  return Bind(options);
}

void HttpFront::Configure(const HttpOptions& options) {
  const auto threads = static_cast<size_t>(options.threads), most = static_cast<size_t>(options.maxThreads);
  server_->new_task_queue = [threads, most] { return new HttpWorkers(threads, most); };
  RaiseOpenFileLimit();
  server_->set_payload_max_length(options.maxBodyBytes);
  server_->set_tcp_nodelay(true);  // an answer goes out at once, not after a delayed ack
  server_->set_keep_alive_max_count(1000000);
  server_->set_read_timeout(10, 0);
  server_->set_keep_alive_timeout(1);  // idle clients reconnect; a stop waits no longer
  auto route = [this](const httplib::Request& req, httplib::Response& res) { Route(req, res); };
  const std::string any = R"(/.*)";
  server_->Get(any, route);
  server_->Put(any, route);
  server_->Patch(any, route);
  server_->Post(any, route);
  server_->Delete(any, route);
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
  int listening = -1;
  server_->set_socket_options([&listening](int socket) {
    httplib::default_socket_options(socket);
    if (listening < 0) listening = socket;
  });
  port_ = options.port == 0 ? server_->bind_to_any_port(options.host)
                            : (server_->bind_to_port(options.host, options.port) ? options.port : -1);
  server_->set_socket_options(httplib::default_socket_options);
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
  service_.CloseStreams();
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

void HttpFront::NoteConnection(const httplib::Request& req) {
  const std::string peer = req.remote_addr + ":" + std::to_string(req.remote_port);
  std::lock_guard lock(seenMutex_);
  if (seen_.size() > 100000) seen_.clear();
  if (seen_.insert(peer).second) Log::Info("http connection from " + peer);
}

void HttpFront::Route(const httplib::Request& req, httplib::Response& res) {
  NoteConnection(req);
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
  r.body = req.body;
  r.base = scheme_ + req.get_header_value("Host");
  r.peer = req.remote_addr;
  if (req.method == "GET" && req.get_header_value("Accept").find("text/event-stream") != std::string::npos)
    return Stream(r, res);
  const RestAnswer a = service_.Handle(r);
  res.status = a.status;
  if (!a.etag.empty()) res.set_header("ETag", a.etag);
  res.set_content(a.body, a.contentType);
}

void HttpFront::Stream(const RestRequest& request, httplib::Response& res) {
  RestAnswer refusal;
  std::shared_ptr<EventStream> stream = service_.Listen(request, refusal);
  if (!stream) {
    res.status = refusal.status;
    res.set_content(refusal.body, refusal.contentType);
    return;
  }
  HttpWorkers::TakeCurrentThread();  // the stream holds this connection's thread until it ends
  res.set_header("Cache-Control", "no-cache");
  res.set_chunked_content_provider(
      "text/event-stream",
      [stream](size_t, httplib::DataSink& sink) {
        std::string text;
        switch (stream->Take(text, std::chrono::seconds(1))) {
          case EventStream::Next::Event: return sink.write(text.data(), text.size());
          case EventStream::Next::Idle: return sink.write(": keep-alive\n\n", 14);
          case EventStream::Next::Closed: sink.done(); return true;
        }
        return false;
      },
      [this, stream](bool) { service_.EndStream(*stream); });
}

}  // namespace platform::server
