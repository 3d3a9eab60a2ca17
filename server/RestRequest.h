#pragma once
// One HTTP request and its answer as the REST service sees them, free of the HTTP library: the
// front fills a RestRequest from the wire and writes a RestAnswer back (the fuzz target and the
// tests build them directly).

#include <map>
#include <string>

namespace platform::server {

struct RestRequest {
  std::string method;  // GET PUT PATCH POST DELETE
  std::string path;    // percent-decoded
  std::map<std::string, std::string> query;
  std::string token;    // from "Authorization: Bearer" or ?auth=
  std::string ifMatch;  // from If-Match
  std::string body;
  std::string base;  // "http://host:port" as the client addressed us, for download addresses
  std::string peer;  // the client's address; its listeners count against it when signed out
};

struct RestAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::string etag;
};

}  // namespace platform::server
