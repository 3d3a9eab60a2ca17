#pragma once
// The operator's HTTP calls, answered only to a loopback address or to the admin token (from the
// setting --admin-token-file), else 403:
//   GET  /.health          200 {"status":"serving"} while the server serves
//   GET  /.metrics         the server's figures in the Prometheus text format
//   POST /.admin/backup    {"to": "/new/folder"}: a consistent copy of the data folder (200 once done)

#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/EmbeddedBackend.h"
#include "server/RestRequest.h"

namespace platform::server {

class AdminEndpoints {
 public:
  // The figures /.metrics reports, as "name value" lines, with their HELP and TYPE lines.
  using Figures = std::function<std::string()>;

  AdminEndpoints(std::shared_ptr<platform::cloud::EmbeddedBackend> backend, std::string adminToken, Figures figures);

  // True when `request` is one of the operator's calls; `answer` is then filled.
  bool Handle(const RestRequest& request, RestAnswer& answer) const;

  static bool IsLoopback(const std::string& address);

 private:
  bool Allowed(const RestRequest& request) const;
  RestAnswer Backup(const RestRequest& request) const;

  std::shared_ptr<platform::cloud::EmbeddedBackend> backend_;
  std::string adminToken_;
  Figures figures_;
};

}  // namespace platform::server
