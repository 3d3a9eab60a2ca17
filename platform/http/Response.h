#pragma once
// What an HTTP request ends with, and how it is made.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/http/Picture.h"

namespace platform::http {

enum class ResultKind {
  Ok,               // a 2xx answer
  ConnectionError,  // no answer: unreachable, refused, reset, no network
  HttpError,        // an answer with another status (status and body kept)
  Timeout,          // no complete answer within the time-out
  BadContent,       // an answer too large, or a picture that does not decode
};

std::string_view ResultKindName(ResultKind k);

struct Options {
  std::chrono::milliseconds timeout{10000};
  size_t maxBytes = 16u << 20;
  int64_t maxPixels = 4096 * 4096;
  std::vector<std::pair<std::string, std::string>> headers;
};

struct Response {
  ResultKind kind = ResultKind::ConnectionError;
  int status = 0;
  std::string body;
  std::string error;  // for logs; never holds the query of the address
  std::optional<Picture> picture;

  bool ok() const { return kind == ResultKind::Ok; }
  const std::string& text() const { return body; }
  data::ByteSpan bytes() const { return data::AsBytes(body); }
};

}  // namespace platform::http
