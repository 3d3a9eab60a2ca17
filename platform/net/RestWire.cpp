/*
 * Translates between the cloud layer's terms and HTTP: error codes to statuses and back, error
 * messages to JSON bodies, values to ETags, and database paths to request targets. The functions
 * keep no state between calls, and the two ETag forms share one hash so that a value and its
 * serialised text get the same tag.
 */
#include "platform/net/RestWire.h"

#include <cstdint>
#include <cstdio>

namespace platform::net {

using platform::cloud::ErrorCode;

int RestWire::StatusOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::None: return 200;
    case ErrorCode::PermissionDenied: return 403;
    case ErrorCode::InvalidArgument: return 400;
    case ErrorCode::NotFound: return 404;
    case ErrorCode::Cancelled: return 409;
    case ErrorCode::Unavailable: return 503;
    case ErrorCode::Failed: break;
  }
  return 500;
}

// Accepts more statuses than StatusOf produces, such as 401 or 413; the ones StatusOf does produce
// map back to the code they came from.
ErrorCode RestWire::CodeOf(int status) {
  if (status >= 200 && status < 300) return ErrorCode::None;
  switch (status) {
    case 401:
    case 403: return ErrorCode::PermissionDenied;
    case 400:
    case 413:
    case 414: return ErrorCode::InvalidArgument;
    case 404: return ErrorCode::NotFound;
    case 409: return ErrorCode::Cancelled;
    case 503: return ErrorCode::Unavailable;
    default: return ErrorCode::Failed;
  }
}

std::string RestWire::ErrorBody(std::string_view message) {
  // Invalid UTF-8 in the message is replaced; the default handler would throw.
  return platform::cloud::OrderedJson{{"error", std::string(message)}}.dump(
      -1, ' ', false, platform::cloud::OrderedJson::error_handler_t::replace);
}

std::string RestWire::ErrorMessage(std::string_view body) {
  // Parsing without exceptions yields a non-object for bad JSON, so a plain-text body falls
  // through to its first 200 bytes.
  auto parsed = platform::cloud::OrderedJson::parse(body, nullptr, false);
  if (parsed.is_object() && parsed.contains("error") && parsed["error"].is_string())
    return parsed["error"].get<std::string>();
  return std::string(body.substr(0, 200));
}

std::string RestWire::ETagOf(const platform::cloud::OrderedJson& value) {
  if (value.is_null()) return kAbsentTag;
  return ETagOfText(value.dump(-1, ' ', false, platform::cloud::OrderedJson::error_handler_t::replace));
}

std::string RestWire::ETagOfText(std::string_view text) {
  if (text == "null") return kAbsentTag;
  // Two independent 64-bit FNV-1a sums: a false match needs both to collide.
  uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
  for (unsigned char c : text) {
    a = (a ^ c) * 0x100000001b3ull;
    b = (b ^ (c + 0x9eu)) * 0x100000001b3ull;
  }
  // Two quotes, 32 hex digits and the terminator take 35 bytes.
  char tag[40];
  std::snprintf(tag, sizeof tag, "\"%016llx%016llx\"", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return tag;
}

// Works byte by byte and keeps slashes as separators: "a b/c" becomes "a%20b/c". A percent sign is
// encoded too, so text that is already encoded would be encoded twice.
std::string RestWire::EncodePath(std::string_view path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

std::string RestWire::DatabaseTarget(std::string_view address, std::string_view path) {
  // For example, "main" and "users/7" give "/main/users/7.json".
  return "/" + EncodePath(address) + "/" + EncodePath(path) + ".json";
}

}  // namespace platform::net
