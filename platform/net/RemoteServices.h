#pragma once
// Connects an App to a brisora-server instead of the embedded backend and room service: the
// database, sign-in, storage and time over HTTP, rooms over ENet. The composition root calls it
// once, before the first scene, when the player gave --server HOST:PORT (or HOST:PORT,HOST:PORT,...:
// servers of one cluster, the next taken when one cannot be reached). With https://HOST:PORT the
// HTTP side speaks TLS and the server's certificate is verified (name included) against the
// system's trusted authorities, or the certificate file BRISORA_SERVER_CA names.

#include <memory>
#include <string_view>

#include "platform/data/Result.h"
#include "platform/net/RemoteBackend.h"
#include "platform/net/RemoteRoomLink.h"

namespace platform {
class App;
}

namespace platform::net {

class RemoteServices {
 public:
  struct Links {
    std::shared_ptr<RemoteBackend> backend;
    std::shared_ptr<RemoteRoomLink> rooms;
  };
  // Reaches the server (blocking, a few seconds at most) and attaches `app` to it. A server that
  // is down is no error: the App starts offline, with the instances of its own resources.
  static platform::data::Result<Links> Attach(App& app, std::string_view address);
  // Attaches `app` to links made before (several Apps of one process on one server).
  static void Attach(App& app, const Links& links);
};

}  // namespace platform::net
