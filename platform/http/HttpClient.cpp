/*
 * Starts requests and keeps track of the open ones. Get and GetPicture both go through Start,
 * which either posts an offline failure or hands the job to the workers.
 */
#include "platform/http/HttpClient.h"

#include "platform/device/Device.h"

namespace platform::http {

HttpClient::HttpClient(App& app, int threads) : app_(app), workers_(app, threads) {}

HttpClient& HttpClient::Install(App& app) {
  return static_cast<HttpClient&>(Http::Install(app, std::make_unique<HttpClient>(app)));
}

HttpClient::~HttpClient() {
  // Runs before the members are destroyed, so the callbacks are cancelled before the workers shut
  // down.
  for (auto& weak : open_)
    if (RequestHandle r = weak.lock(); r && !r->done()) r->Cancel();
}

RequestHandle HttpClient::Get(std::string_view url, Callback done, Options options) {
  return Start(url, false, std::move(done), std::move(options));
}

RequestHandle HttpClient::GetPicture(std::string_view url, Callback done, Options options) {
  return Start(url, true, std::move(done), std::move(options));
}

bool HttpClient::Offline(std::string_view url) const {
  return !url.starts_with("file://") && !device::Device::Of(app_).internetReachable();
}

RequestHandle HttpClient::Start(std::string_view url, bool picture, Callback done, Options options) {
  auto request = std::make_shared<Request>(std::move(done));
  // Drops entries whose request is gone, so the list does not grow with every request ever made.
  std::erase_if(open_, [](const std::weak_ptr<Request>& w) { return w.expired(); });
  open_.push_back(request);
  if (Offline(url)) {
    Response r;
    r.kind = ResultKind::ConnectionError;
    r.error = "network unreachable";
    // Posted rather than finished here, so the caller has its handle before the callback runs,
    // just as with a real fetch.
    app_.Post([request, r = std::move(r)]() mutable { request->Finish(std::move(r)); });
    return request;
  }
  workers_.Submit({std::string(url), std::move(options), picture}, request);
  return request;
}

}  // namespace platform::http

