#pragma once
// The HTTP client: cpp-httplib on a few worker threads, "file://" addresses read from the disk.
// While the device reports no network, every http(s) request ends with a connection error without
// touching the network. Closing (with the App) cancels what is under way without waiting for it.

#include <memory>
#include <vector>

#include "platform/http/Http.h"
#include "platform/http/HttpWorkers.h"

namespace platform::http {

class HttpClient : public Http {
 public:
  explicit HttpClient(App& app, int threads = HttpWorkers::kDefaultThreads);
  ~HttpClient() override;
  // Makes a new client `app`'s Http.
  static HttpClient& Install(App& app);

  RequestHandle Get(std::string_view url, Callback done = {}, Options options = {}) override;
  RequestHandle GetPicture(std::string_view url, Callback done = {}, Options options = {}) override;

 private:
  RequestHandle Start(std::string_view url, bool picture, Callback done, Options options);
  bool Offline(std::string_view url) const;

  App& app_;
  HttpWorkers workers_;
  std::vector<std::weak_ptr<Request>> open_;  // to drop their callbacks on the main loop at close
};

}  // namespace platform::http
