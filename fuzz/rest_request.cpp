// Fuzz target: the server's HTTP API below the wire. The bytes become a method, a target, a
// token and a body; whatever they hold, the service answers with a status and keeps serving.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/cloud/EmbeddedBackend.h"
#include "platform/core/Log.h"
#include "server/RestService.h"

namespace {

platform::server::RestService& Service() {
  static std::unique_ptr<platform::server::RestService> service = [] {
    platform::Log::SetLevel(platform::LogLevel::Error);
    // In the working folder (ctest runs it in the build's fuzz/), fresh for every run.
    const auto folder = std::filesystem::current_path() / "rest-request-data";
    std::filesystem::remove_all(folder);
    auto backend = platform::cloud::EmbeddedBackend::Start({.folder = folder, .webServer = false});
    if (!backend.ok()) std::abort();
    return std::make_unique<platform::server::RestService>(*backend);
  }();
  return *service;
}

// The next field: the bytes up to a newline.
std::string Field(const uint8_t*& p, const uint8_t* end) {
  std::string out;
  while (p < end && *p != '\n') out.push_back(static_cast<char>(*p++));
  if (p < end) ++p;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* methods[] = {"GET", "PUT", "PATCH", "POST", "DELETE", "OPTIONS"};
  auto& service = Service();
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  platform::server::RestRequest r;
  r.method = size ? methods[data[0] % 6] : "GET";
  if (p < end) ++p;
  r.path = Field(p, end);
  if (!r.path.empty() && r.path[0] != '/') r.path = "/brisora-user-0.db.local/" + r.path;
  r.token = Field(p, end);
  if (r.token == "guest") {  // a real session for part of the inputs
    platform::server::RestRequest in{"POST", "/.auth/anonymous", {}, {}, {}, "{}", {}};
    auto signed_in = service.Handle(in);
    auto doc = platform::cloud::OrderedJson::parse(signed_in.body, nullptr, false);
    r.token = doc.is_object() ? doc.value("token", std::string()) : std::string();
  }
  r.ifMatch = Field(p, end);
  const std::string op = Field(p, end);
  if (!op.empty()) r.query["op"] = op;
  r.body.assign(reinterpret_cast<const char*>(p), static_cast<size_t>(end - p));
  const platform::server::RestAnswer a = service.Handle(r);
  if (a.status < 200 || a.status > 599) std::abort();
  return 0;
}
