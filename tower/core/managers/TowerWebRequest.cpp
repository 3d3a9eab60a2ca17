/*
 * Runs one GET as a routine that waits without blocking, then takes one of two paths: without an
 * answer it logs and runs `failed`, with one it runs `success` and then hands the response over.
 */
#include "tower/core/managers/TowerWebRequest.h"

#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/http/Http.h"

namespace brisora {

namespace {

// An HTTP error status counts as an answer, so `result` has to look at the status itself.
bool Answered(platform::http::ResultKind kind) {
  return kind == platform::http::ResultKind::Ok || kind == platform::http::ResultKind::HttpError;
}

void RunIf(const TowerWebRequest::Done& fn) {
  if (fn) fn();
}

}  // namespace

platform::Routine TowerWebRequest::Get(std::string url, Result result, Done success, Done failed) {
  if (url.empty()) {
    platform::Log::Warning("Network error - code : no address is set for this service");
    RunIf(failed);
    co_return;
  }
  platform::http::RequestHandle request = platform::http::Http::Instance().Get(url);
  co_await platform::WaitUntil([&request] { return request->done(); });
  // Copied out before the handle is released, so the callbacks read the routine's own copy.
  const platform::http::Response response = request->response();
  request.reset();
  if (!Answered(response.kind)) {
    platform::Log::Warning("Network error - code : " + std::string(platform::http::ResultKindName(response.kind)) +
                           (response.error.empty() ? "" : " " + response.error));
    RunIf(failed);
    co_return;
  }
  RunIf(success);
  if (result) result(response);
}

}  // namespace brisora
