#include "platform/http/Url.h"

#include <charconv>

namespace platform::http {

std::optional<Url> Url::Parse(std::string_view text) {
  const size_t sep = text.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  Url url;
  url.scheme = std::string(text.substr(0, sep));
  if (url.scheme != "http" && url.scheme != "https" && url.scheme != "file") return std::nullopt;
  std::string_view rest = text.substr(sep + 3);
  const size_t slash = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, slash);
  url.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (url.target.front() == '?') url.target.insert(0, "/");
  if (url.scheme == "file")
    return authority.empty() || authority == "localhost" ? std::optional<Url>(url) : std::nullopt;
  url.port = url.scheme == "https" ? 443 : 80;
  const size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
    const std::string_view digits = authority.substr(colon + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), url.port);
    if (ec != std::errc() || end != digits.data() + digits.size() || url.port <= 0 || url.port > 65535)
      return std::nullopt;
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  url.host = std::string(authority);
  return url;
}

std::string Url::Origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

std::string Url::WithoutQuery() const {
  const std::string path = target.substr(0, target.find('?'));
  return scheme == "file" ? scheme + "://" + path : Origin() + path;
}

}  // namespace platform::http
