/*
 * Stores and finds the App's one time source, handing its ownership to the App's services.
 */
#include "online/player/ServerTimeSource.h"

namespace brisora {

void ServerTimeSource::Install(platform::App& app, std::unique_ptr<ServerTimeSource> source) {
  app.services().Set<ServerTimeSource>(std::move(source));
}

ServerTimeSource* ServerTimeSource::Of(platform::App& app) { return app.services().Get<ServerTimeSource>(); }

}  // namespace brisora
