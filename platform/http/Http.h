#pragma once
// HTTP GET as the game calls it, off the main loop: the body as text or bytes, or a decoded
// picture. The answer arrives on the main loop in a later frame, through the callback and the
// returned handle; the main loop never waits for the network.
// Of() gives the App's installed client, else the default one: a program that links platform_http
// gets its HttpClient; in one that does not, Of() throws unless a client was installed.

#include <memory>
#include <string_view>

#include "platform/core/App.h"
#include "platform/http/Request.h"

namespace platform::http {

class Http : public Service {
 public:
  using Callback = Request::Callback;
  using Factory = std::unique_ptr<Http> (*)(App&);

  static Http& Instance();
  static Http& Of(App& app);
  // The client Of() makes for an App that has none installed.
  static void SetDefault(Factory make);

  virtual RequestHandle Get(std::string_view url, Callback done = {}, Options options = {}) = 0;
  // The answer's body decoded into Response::picture; a body that does not decode is BadContent.
  virtual RequestHandle GetPicture(std::string_view url, Callback done = {}, Options options = {}) = 0;
};

}  // namespace platform::http
