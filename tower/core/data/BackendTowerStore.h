#pragma once
// The player document in the project's backend: the node towers/<uid> of the signed-in player's
// own user instance (embedded, or brisora-server when connected). A change goes out as one
// multi-path update, all or nothing; answers are dropped once the store is gone.

#include <memory>
#include <string>

#include "platform/cloud/DatabaseReference.h"
#include "tower/core/records/TowerDocumentStore.h"

namespace brisora {

class BackendTowerStore : public TowerDocumentStore {
 public:
  // `root`: the instance root; `documentPath`: the document's node ("towers/<uid>").
  BackendTowerStore(platform::cloud::DatabaseReference root, std::string documentPath);
  // The store of the signed-in player on the instance that holds the app's record; none before
  // the app's record store is wired or without a signed-in player.
  static std::unique_ptr<BackendTowerStore> ForSignedInPlayer();

  void Read(ReadDone done) override;
  void Write(Json change, WriteDone done) override;

  // "towers/abc//coin/" -> "towers/abc/coin".
  static std::string Normalized(const std::string& path);

 private:
  platform::cloud::DatabaseReference root_;
  std::string documentPath_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace brisora
