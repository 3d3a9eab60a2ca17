/*
 * Turns address text into host, port and TLS flag, and back into text. Parse strips a scheme, cuts
 * at the last colon and checks the two halves separately. ParseList runs it on each piece between
 * commas and gives up at the first error.
 */
#include "platform/net/ServerAddress.h"

#include <charconv>

namespace platform::net {

namespace {

// A name or IPv4 address ([A-Za-z0-9._-]), or the inside of a bracketed IPv6 address.
bool IsHost(std::string_view host, bool bracketed) {
  if (host.empty() || host.size() > 253) return false;
  bool colon = false;
  for (char c : host) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (bracketed ? !(hex || c == ':' || c == '.')
                  : !(hex || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '.' || c == '-' || c == '_'))
      return false;
    colon |= c == ':';
  }
  return !bracketed || colon;
}

}  // namespace

platform::data::Result<ServerAddress> ServerAddress::Parse(std::string_view text, bool anyPort) {
  bool tls = false;
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (text.substr(0, scheme.size()) != scheme) continue;
    if (anyPort) return platform::data::Error{"a listen address is HOST:PORT, without a scheme"};
    tls = scheme == "https://";
    text.remove_prefix(scheme.size());
    if (!text.empty() && text.back() == '/') text.remove_suffix(1);
  }
  // An IPv6 host has colons of its own, so the last one marks the port: [::1]:80 splits into [::1]
  // and 80. Without brackets, ::1:80 leaves the host ::1, which IsHost refuses.
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0)
    return platform::data::Error{"a server address is HOST:PORT, not \"" + std::string(text) + "\""};
  std::string_view host = text.substr(0, colon);
  const bool bracketed = host.size() >= 2 && host.front() == '[' && host.back() == ']';
  if (bracketed) host = host.substr(1, host.size() - 2);
  if (!IsHost(host, bracketed))
    return platform::data::Error{"bad host in server address \"" + std::string(text) + "\""};
  const std::string_view portText = text.substr(colon + 1);
  int port = 0;
  const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // from_chars stops quietly at the first character that is no digit, so `end` must have reached
  // the end of the text: 80x fails here, and an empty port fails through `ec`.
  if (ec != std::errc() || end != portText.data() + portText.size() || port < (anyPort ? 0 : 1) || port > 65535)
    return platform::data::Error{"bad port in server address \"" + std::string(text) + "\""};
  return ServerAddress{std::string(host), port, tls};
}

std::string ServerAddress::text() const {
  // A colon in the host means IPv6, which gets its brackets back so that Parse can read the
  // result. The TLS flag is not written.
  const bool v6 = host.find(':') != std::string::npos;
  return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

platform::data::Result<std::vector<ServerAddress>> ServerAddress::ParseList(std::string_view text) {
  std::vector<ServerAddress> out;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // Empty pieces are not skipped: "a:1," fails on the nothing after its comma, and so does an
    // empty list.
    auto one = Parse(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!one.ok()) return platform::data::Error{one.error()};
    out.push_back(std::move(*one));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

}  // namespace platform::net
