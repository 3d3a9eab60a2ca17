#pragma once
// What the embedded backend asks of its loopback web server (WebServer, platform_cloud): the
// addresses it serves the backend's time and storage objects at. It reads both from the backend
// through the two functions it is made with.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/BackendHooks.h"
#include "platform/data/Bytes.h"

namespace platform::cloud {

class WebEndpoint {
 public:
  using TimeSource = std::function<HttpAnswer()>;
  using ObjectSource = std::function<std::optional<platform::data::Bytes>(std::string_view path)>;

  virtual ~WebEndpoint() = default;
  virtual std::string baseUrl() const = 0;
  // The address of a storage object: path keys percent-encoded.
  virtual std::string ObjectUrl(std::string_view objectPath) const = 0;
};

}  // namespace platform::cloud
