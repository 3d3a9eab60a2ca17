#pragma once
// The backend's HTTP/JSON API, one call per request (any thread; each blocks until its operation
// is committed and answered):
//   GET|PUT|PATCH|POST|DELETE /<instance address>/<path>.json   read, set, update, push or
//       increment (POST ?op=increment, the body a number), remove; PUT with If-Match writes only
//       over the value of that ETag (412 and the current value otherwise)
//   POST /.auth/anonymous | /.auth/games {"token"} | /.auth/signout, GET /.auth/session
//   PUT|GET /.storage/<path>, GET /.storage-url/<path>, GET /.time, GET /.info
// Access rules are the backend's: a refusal is 403 and changes nothing. Malformed requests are
// 400 (bad path, key or JSON), 401 (a token that names no session), 404, 405. Open listeners are
// capped per user (or per address when signed out) and in all; past a cap a listener is 503.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/KeyPath.h"
#include "server/BackendGateway.h"
#include "server/EventStream.h"
#include "server/StreamChannel.h"
#include "server/Quotas.h"
#include "server/EventTexts.h"
#include "server/RestRequest.h"

namespace platform::server {

struct StreamLimits {
  size_t total = 8192;
  size_t perUser = 64;
  size_t queuedBytes = 64u << 20;  // what all streams hold queued together (a text shared by many once)
};

class RestService {
 public:
  explicit RestService(std::shared_ptr<platform::cloud::EmbeddedBackend> backend);
  ~RestService();

  RestAnswer Handle(const RestRequest& request);
  // Opens a listener on a database place without waiting: `done` gets the stream, or null and
  // the refusal, at once or on the backend thread (the place is read first with the caller's
  // rights). The destructor waits for openings under way.
  using Opened = std::function<void(std::shared_ptr<EventStream>, RestAnswer)>;
  void Listen(const RestRequest& request, Opened done);
  // The same, waiting for the answer.
  std::shared_ptr<EventStream> Listen(const RestRequest& request, RestAnswer& refusal);
  // Gives a finished stream's place back; the last stream of a place takes its listener out of
  // the backend.
  void EndStream(EventStream& stream);
  // Closes every open stream (the server is stopping).
  void CloseStreams();
  void SetStreamLimits(const StreamLimits& limits);
  void SetQuotas(const QuotaLimits& limits) { quotas_.Set(limits); }
  size_t openStreams() const;
  // What all listener streams hold queued now.
  size_t queuedStreamBytes() const;
  const BackendGateway& gateway() const { return gateway_; }
  BackendGateway& gateway() { return gateway_; }

 private:
  struct Place {
    int instance = -1;
    platform::cloud::KeyPath path;
  };
  // The database place of a path, or an error answer.
  bool ParsePlace(const std::string& path, Place& place, RestAnswer& error) const;
  RestAnswer Database(const RestRequest& request);
  RestAnswer Write(const RestRequest& request, const Place& place,
                   const std::shared_ptr<platform::cloud::SessionLink>& session);
  RestAnswer CompareAndSet(const RestRequest& request, const Place& place,
                           const std::shared_ptr<platform::cloud::SessionLink>& session,
                           const platform::cloud::OrderedJson& value);
  RestAnswer Auth(const RestRequest& request);
  RestAnswer Storage(const RestRequest& request, bool url);
  RestAnswer Info() const;
  // The streams on one place and their count.
  struct Channel {
    std::shared_ptr<StreamChannel> channel;
    size_t streams = 0;
  };
  // Puts an opened stream on its place's channel, the first one registering the channel's
  // listener with the backend (with the stream's session).
  void StartStream(const std::shared_ptr<EventStream>& stream, const Place& place,
                   const std::shared_ptr<platform::cloud::SessionLink>& session);
  std::shared_ptr<StreamChannel> OpenChannel(const std::string& key, const Place& place,
                                             std::shared_ptr<platform::cloud::SessionLink> session);
  void RemoveChannel(StreamChannel& channel);
  // Counts a stream against its owner's and the total cap; false with a 503 past either.
  bool ReserveStream(const std::string& owner, RestAnswer& refusal);
  void ReleaseStream(std::string& owner);
  platform::cloud::Outcome RunOn(platform::cloud::OpKind kind, const Place& place,
                                 const std::shared_ptr<platform::cloud::SessionLink>& session,
                                 platform::cloud::OrderedJson value = {});

  // Why storing `bytes` at `path` would pass the account's quota (413); none when it does not.
  std::optional<RestAnswer> PastStorageQuota(const std::string& uid, const platform::cloud::KeyPath& path,
                                             size_t bytes) const;

  BackendGateway gateway_;
  platform::cloud::ObjectStore& objects_;
  Quotas quotas_;
  mutable std::mutex streamsMutex_;
  std::vector<std::weak_ptr<EventStream>> streams_;
  StreamLimits limits_;
  std::shared_ptr<EventTexts> texts_ = std::make_shared<EventTexts>(limits_.queuedBytes);
  std::map<std::string, size_t> streamsOf_;  // open streams per owner
  std::map<std::string, Channel> channels_;  // by place
  size_t openStreams_ = 0;
};

}  // namespace platform::server
