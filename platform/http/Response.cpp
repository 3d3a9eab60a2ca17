#include "platform/http/Response.h"

namespace platform::http {

std::string_view ResultKindName(ResultKind k) {
  switch (k) {
    case ResultKind::Ok:
      return "ok";
    case ResultKind::ConnectionError:
      return "connection error";
    case ResultKind::HttpError:
      return "http error";
    case ResultKind::Timeout:
      return "time-out";
    case ResultKind::BadContent:
      return "bad content";
  }
  return "?";
}

}  // namespace platform::http
