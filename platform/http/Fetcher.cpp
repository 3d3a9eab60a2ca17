/*
 * Carries out one download and turns each outcome it handles into a Response. Fetch parses the
 * address, sends it to ReadFile or FetchHttp, and decodes a picture only after a successful
 * answer. FetchHttp lends its client to the caller through `watch`, so that another thread can
 * stop it. The table of certificate authorities is shared by all fetches and guarded by its own
 * mutex.
 */
#include "platform/http/Fetcher.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/http/Url.h"

namespace platform::http {

namespace {

using SteadyClock = std::chrono::steady_clock;

Response Failure(ResultKind kind, std::string error, int status = 0) {
  Response r;
  r.kind = kind;
  r.status = status;
  r.error = std::move(error);
  return r;
}

std::mutex authoritiesMutex;
std::map<std::string, std::string> authorities;  // origin -> CA file

// Returns a copy, which stays valid after the lock is released; empty means no authority was set
// for this origin.
std::string AuthorityFor(const std::string& origin) {
  std::lock_guard lock(authoritiesMutex);
  auto it = authorities.find(origin);
  return it == authorities.end() ? std::string() : it->second;
}

}  // namespace

void Fetcher::TrustAuthority(const std::string& url, const std::string& caFile) {
  const std::optional<Url> parsed = Url::Parse(url);
  // An address that does not parse is ignored, leaving the table as it was.
  if (!parsed) return;
  std::lock_guard lock(authoritiesMutex);
  authorities[parsed->Origin()] = caFile;
}

Response Fetcher::Fetch(const FetchJob& job, const ClientWatch& watch) {
  const std::optional<Url> url = Url::Parse(job.url);
  if (!url) return Failure(ResultKind::ConnectionError, "unsupported address");
  // A query is cut from a file path, so the target "/tmp/a.png?v=2" reads "/tmp/a.png".
  Response r =
      url->scheme == "file" ? ReadFile(job, url->target.substr(0, url->target.find('?'))) : FetchHttp(job, *url, watch);
  if (r.ok() && job.picture) DecodePicture(job, r);
  return r;
}

Response Fetcher::FetchHttp(const FetchJob& job, const Url& url, const ClientWatch& watch) {
  // A zero or negative time-out becomes 1 ms.
  const auto timeout = std::max(job.options.timeout, std::chrono::milliseconds(1));
  // The client's own limits apply to single waits, so a server that sends slowly but steadily
  // would pass them; the deadline covers the transfer as a whole.
  const auto deadline = SteadyClock::now() + timeout;
  httplib::Client client(url.Origin());
  client.set_connection_timeout(timeout);
  client.set_read_timeout(timeout);
  client.set_write_timeout(timeout);
  client.set_follow_location(true);
  if (url.scheme == "https") {
    client.enable_server_certificate_verification(true);
    if (const std::string ca = AuthorityFor(url.Origin()); !ca.empty()) client.set_ca_cert_path(ca);
  }
  httplib::Headers headers;
  for (const auto& [name, value] : job.options.headers) headers.emplace(name, value);

  std::string body;
  bool tooLarge = false, late = false;
  watch(&client);
  httplib::Result res = client.Get(
      url.target, headers, [](const httplib::Response&) { return true; },
      [&](const char* data, size_t n) {
        // Checked before appending, so the body never exceeds maxBytes; exactly maxBytes is still
        // accepted. Returning false makes httplib abort the transfer.
        if (body.size() + n > job.options.maxBytes) return !(tooLarge = true);
        body.append(data, n);
        return !(late = SteadyClock::now() >= deadline);
      });
  // The client is a local object: the watcher has to forget it before this function returns, or a
  // later stop would use a dead pointer.
  watch(nullptr);

  // Tested before `res`, because the abort from the receiver also shows up there as an error.
  if (tooLarge)
    return Failure(ResultKind::BadContent, "answer larger than " + std::to_string(job.options.maxBytes) + " bytes");
  if (!res) {
    const httplib::Error err = res.error();
    // A read that ran out of time is not reported as ConnectionTimeout, so the clock decides. With
    // a time-out of 1000 ms, an error after 995 ms or later counts as a time-out.
    if (late || err == httplib::Error::ConnectionTimeout ||
        SteadyClock::now() >= deadline - std::chrono::milliseconds(5))
      return Failure(ResultKind::Timeout, "no answer within " + std::to_string(timeout.count()) + " ms");
    return Failure(ResultKind::ConnectionError, httplib::to_string(err));
  }
  Response r;
  r.status = res->status;
  r.body = std::move(body);
  // The body is kept for an HttpError as well, so the caller can read what the server said.
  r.kind = r.status >= 200 && r.status < 300 ? ResultKind::Ok : ResultKind::HttpError;
  if (!r.ok()) r.error = "HTTP " + std::to_string(r.status);
  return r;
}

Response Fetcher::ReadFile(const FetchJob& job, const std::string& path) {
  // Opened at the end, so that tellg gives the size before any memory is reserved; seekg then goes
  // back to the start.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Failure(ResultKind::ConnectionError, "file not found");
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<uint64_t>(size) > job.options.maxBytes)
    return Failure(ResultKind::BadContent, "file larger than " + std::to_string(job.options.maxBytes) + " bytes");
  Response r;
  r.body.resize(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(r.body.data(), size)) return Failure(ResultKind::ConnectionError, "file not readable");
  r.kind = ResultKind::Ok;
  // Gives a file the status of a successful HTTP answer, so callers need not tell the two apart.
  r.status = 200;
  return r;
}

void Fetcher::DecodePicture(const FetchJob& job, Response& r) {
  data::Result<Picture> picture = Picture::Decode(r.bytes(), job.options.maxPixels);
  if (picture.ok()) {
    r.picture = std::move(picture).value();
    return;
  }
  // Only kind and error change; the status and the undecoded body stay in the response.
  r.kind = ResultKind::BadContent;
  r.error = picture.error();
}

}  // namespace platform::http
