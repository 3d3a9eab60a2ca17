#pragma once
// Where another player's tower is read: the node towers/<uid>/building of the user instances
// (every signed-in player may read it; only its owner writes it). A read answers once, a later
// frame, with a snapshot: whether any instance answered, whether the record exists, and its raw
// JSON. A uid that is not a single database key is never looked up (the record does not exist).
// Answers are dropped once the source is gone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/DatabaseReference.h"

namespace brisora {

struct OtherTowerSnapshot {
  bool answered = false;  // false: no instance answered (offline, a failed read)
  bool exists = false;
  std::string rawJson;
};

class OtherTowerSource {
 public:
  using ReadDone = std::function<void(OtherTowerSnapshot)>;

  virtual ~OtherTowerSource() = default;
  virtual void Read(const std::string& uid, ReadDone done) = 0;

  // "towers/<uid>/building"; empty when `uid` is not a single valid key.
  static std::string Path(const std::string& uid);
};

class BackendOtherTowerSource : public OtherTowerSource {
 public:
  explicit BackendOtherTowerSource(std::vector<platform::cloud::DatabaseReference> roots) : roots_(std::move(roots)) {}
  // The user instances of the signed-in player's mode; none without a backend.
  static std::unique_ptr<BackendOtherTowerSource> ForSignedInPlayer();

  // Asks every instance at once; the first that holds the record answers.
  void Read(const std::string& uid, ReadDone done) override;

 private:
  std::vector<platform::cloud::DatabaseReference> roots_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace brisora
