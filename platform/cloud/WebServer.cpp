#include "platform/cloud/WebServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace platform::cloud {

namespace {

std::string PercentEncode(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Connection workers made as connections need them, up to a cap, so that a few slow clients
// never leave the others waiting in a queue behind them.
class GrowingPool : public httplib::TaskQueue {
 public:
  explicit GrowingPool(size_t max) : max_(max) {}
  ~GrowingPool() override { shutdown(); }

  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.push_back(std::move(fn));
    if (idle_ == 0 && threads_.size() < max_) threads_.emplace_back([this] { Work(); });
    else wake_.notify_one();
  }
  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_)
      if (t.joinable()) t.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
      --idle_;
      if (tasks_.empty()) return;  // stopping
      auto fn = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      fn();
      lock.lock();
    }
  }

  const size_t max_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace

struct WebServer::Impl {
  httplib::Server server;
  TimeSource time;
  ObjectSource objects;
};

WebServer::WebServer(TimeSource time, ObjectSource objects) : impl_(std::make_unique<Impl>()) {
  impl_->time = std::move(time);
  impl_->objects = std::move(objects);
  impl_->server.new_task_queue = [] { return new GrowingPool(kMaxConnections); };
  // A client that sends nothing for a while is dropped: loopback requests arrive at once.
  impl_->server.set_read_timeout(kClientTimeout);
  impl_->server.set_write_timeout(kClientTimeout);
  impl_->server.set_keep_alive_timeout(1);
  impl_->server.set_payload_max_length(64 * 1024);
  impl_->server.Get("/time", [this](const httplib::Request&, httplib::Response& res) {
    const HttpAnswer a = impl_->time();
    res.status = a.status;
    res.set_content(a.body, "text/plain; charset=utf-8");
  });
  impl_->server.Get(R"(/storage/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
    auto bytes = impl_->objects(req.matches[1].str());
    if (!bytes) {
      res.status = 404;
      res.set_content("no such object", "text/plain");
      return;
    }
    const bool png = bytes->size() >= 8 && (*bytes)[0] == 0x89 && (*bytes)[1] == 'P';
    res.set_content(reinterpret_cast<const char*>(bytes->data()), bytes->size(),
                    png ? "image/png" : "application/octet-stream");
  });
}

WebServer::~WebServer() { Stop(); }

platform::data::Status WebServer::Start(int port) {
  if (port == 0) {
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return platform::data::Error{"the web server found no free port"};
  } else {
    if (!impl_->server.bind_to_port("127.0.0.1", port))
      return platform::data::Error{"the web server cannot listen on port " + std::to_string(port)};
    port_ = port;
  }
  thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
  // stop() only works on a running server: wait until it runs.
  for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return {};
}

void WebServer::Stop() {
  if (!thread_.joinable()) return;
  impl_->server.stop();
  thread_.join();
}

std::string WebServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string WebServer::ObjectUrl(std::string_view objectPath) const {
  return baseUrl() + "/storage/" + PercentEncode(objectPath);
}

}  // namespace platform::cloud
