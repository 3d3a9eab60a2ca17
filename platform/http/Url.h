#pragma once
// The parts of an address the HTTP client needs: "http://host:port/path?query", "file:///path".

#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

struct Url {
  std::string scheme;  // "http", "https" or "file"
  std::string host;
  int port = 0;
  std::string target;  // path and query, at least "/"

  // nullopt for other schemes, a missing host (except file) or a bad port.
  static std::optional<Url> Parse(std::string_view text);
  // "http://host:port"
  std::string Origin() const;
  // The address without its query (for logs: a query may carry a token).
  std::string WithoutQuery() const;
};

}  // namespace platform::http
