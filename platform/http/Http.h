#pragma once
// HTTP GET as the game calls it, off the main loop: the body as text or bytes, or a decoded
// picture. The answer arrives on the main loop in a later frame, through the callback and the
// returned handle; the main loop never waits for the network.
// Each App has the client its composition root installs (HttpClient::Install for the real one);
// Of() on an App without one throws, so a request is never silently lost.

#include <memory>
#include <string_view>

#include "platform/core/App.h"
#include "platform/http/Request.h"

namespace platform::http {

class Http : public Service {
 public:
  using Callback = Request::Callback;

  static Http& Instance();
  // Throws std::logic_error when no client was installed in `app`.
  static Http& Of(App& app);
  // The installed client, or null.
  static Http* Find(App& app);
  // Makes `client` the App's client, replacing any installed before.
  static Http& Install(App& app, std::unique_ptr<Http> client);

  virtual RequestHandle Get(std::string_view url, Callback done = {}, Options options = {}) = 0;
  // The answer's body decoded into Response::picture; a body that does not decode is BadContent.
  virtual RequestHandle GetPicture(std::string_view url, Callback done = {}, Options options = {}) = 0;
};

}  // namespace platform::http
