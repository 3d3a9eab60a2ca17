/*
 * Answers three operator paths and leaves other paths to the caller. Handle matches the path
 * first, then checks who is calling, then the method, so a refused caller gets 403 whatever method
 * it used. The backup call alone reads the request body; the figures come from the callback given
 * at construction.
 */
#include "server/AdminEndpoints.h"

#include <openssl/crypto.h>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/net/RestWire.h"

namespace platform::server {

namespace {

RestAnswer Refusal(int status, const std::string& message) {
  return RestAnswer{status, platform::net::RestWire::ErrorBody(message), "application/json", {}};
}

}  // namespace

AdminEndpoints::AdminEndpoints(std::shared_ptr<platform::cloud::EmbeddedBackend> backend, std::string adminToken,
                               Figures figures)
    : backend_(std::move(backend)), adminToken_(std::move(adminToken)), figures_(std::move(figures)) {}

// The last prefix is an IPv4 loopback peer as a dual-stack IPv6 socket reports it.
bool AdminEndpoints::IsLoopback(const std::string& a) {
  return a.starts_with("127.") || a == "::1" || a.starts_with("::ffff:127.");
}

bool AdminEndpoints::Allowed(const RestRequest& request) const {
  if (IsLoopback(request.peer)) return true;
  // An empty configured token turns token access off, leaving loopback alone. Lengths are compared
  // first because CRYPTO_memcmp reads the same count from both sides; its time does not depend on
  // where the bytes differ.
  return !adminToken_.empty() && request.token.size() == adminToken_.size() &&
         CRYPTO_memcmp(request.token.data(), adminToken_.data(), adminToken_.size()) == 0;
}

bool AdminEndpoints::Handle(const RestRequest& request, RestAnswer& answer) const {
  const std::string& p = request.path;
  if (p != "/.health" && p != "/.metrics" && p != "/.admin/backup") return false;
  if (!Allowed(request)) {
    Log::Warning("admin: " + request.method + " " + p + " from " + request.peer + " refused");
    answer = Refusal(403, "operator calls are answered on loopback or with the admin token");
    return true;
  }
  const std::string method = p == "/.admin/backup" ? "POST" : "GET";
  if (request.method != method) answer = Refusal(405, p + ": " + method + " only");
  else if (p == "/.health") answer = RestAnswer{200, R"({"status":"serving"})", "application/json", {}};
  else if (p == "/.metrics") answer = RestAnswer{200, figures_(), "text/plain; version=0.0.4", {}};
  else answer = Backup(request);
  return true;
}

RestAnswer AdminEndpoints::Backup(const RestRequest& request) const {
  // With exceptions off, malformed JSON gives a discarded value, which is no object, so it ends in
  // the same 400 as a missing or relative path.
  const auto body = platform::data::OrderedJson::parse(request.body, nullptr, false);
  const std::string to = body.is_object() ? body.value("to", std::string()) : std::string();
  if (to.empty() || to.front() != '/') return Refusal(400, "backup: the body is {\"to\": \"/a/new/folder\"}");
  if (auto st = backend_->Backup(to); !st.ok()) return Refusal(500, st.error());
  return RestAnswer{200, platform::data::OrderedJson{{"backup", to}}.dump(), "application/json", {}};
}

}  // namespace platform::server
