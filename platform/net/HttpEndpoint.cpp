/*
 * Turns an address list into HTTP clients and single requests. `current_` picks the server when
 * NewClient makes a client, so a client keeps its server after MoveOn and the caller must make a
 * new one to follow. Send reports a missing answer as status 0 with the reason in `failure`.
 */
#include "platform/net/HttpEndpoint.h"

#include <httplib.h>

namespace platform::net {

HttpEndpoint::HttpEndpoint(ServerAddress address, bool tls, std::string caFile, int timeoutSeconds)
    : addresses_{std::move(address)}, tls_(tls), caFile_(std::move(caFile)), timeout_(timeoutSeconds) {}

// Written out because an atomic cannot be copied. The copy starts at the same server and moves on
// by itself.
HttpEndpoint::HttpEndpoint(const HttpEndpoint& o)
    : addresses_(o.addresses_), current_(o.current_.load()), tls_(o.tls_), caFile_(o.caFile_), timeout_(o.timeout_) {}

void HttpEndpoint::SetAddresses(std::vector<ServerAddress> addresses) {
  // address() divides by the number of addresses, so an empty list must not replace them.
  if (addresses.empty()) return;
  addresses_ = std::move(addresses);
  current_ = 0;
}

bool HttpEndpoint::MoveOn(size_t index) {
  if (addresses_.size() < 2) return false;
  // Of two threads that both saw server 0 of 3 fail, the first moves to 1; the second finds 1
  // instead of 0 and changes nothing, where a plain step would skip a server.
  current_.compare_exchange_strong(index, (index + 1) % addresses_.size());
  return true;
}

std::string HttpEndpoint::baseUrl() const { return (tls_ ? "https://" : "http://") + address().text(); }

std::unique_ptr<httplib::Client> HttpEndpoint::NewClient(int readTimeoutSeconds) const {
  auto client = std::make_unique<httplib::Client>(baseUrl());
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);  // head and body of a request leave together
  client->set_url_encode(false);  // targets are encoded already
  client->set_connection_timeout(timeout_, 0);
  client->set_read_timeout(readTimeoutSeconds, 0);
  client->set_write_timeout(timeout_, 0);
  if (tls_) {
    client->enable_server_certificate_verification(true);
    if (!caFile_.empty()) client->set_ca_cert_path(caFile_);
  }
  return client;
}

HttpReply HttpEndpoint::Send(httplib::Client& client, const std::string& method, const std::string& target,
                             const std::string& body, const std::string& token, const std::string& ifMatch,
                             const std::string& contentType) const {
  httplib::Request req;
  req.method = method;
  req.path = target;
  if (!token.empty()) req.headers.emplace("Authorization", "Bearer " + token);
  if (!ifMatch.empty()) req.headers.emplace("If-Match", ifMatch);
  if (method != "GET" && method != "DELETE") {
    req.body = body;
    req.headers.emplace("Content-Type", contentType);
  }
  HttpReply reply;
  auto res = client.send(req);
  if (!res) {
    reply.failure = httplib::to_string(res.error());
    // Other errors may come after the request went out, so the server may have acted on it.
    reply.unsent = res.error() == httplib::Error::Connection;
    return reply;
  }
  reply.status = res->status;
  reply.body = std::move(res->body);
  reply.etag = res->get_header_value("ETag");
  return reply;
}

}  // namespace platform::net
