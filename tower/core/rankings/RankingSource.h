#pragma once
// Where the ranking lists are read from: the nodes "ranking" (every player), "countryRanking/<code>"
// (the players of one country) and "countryScore" (every country) of the backend's default instance (read by every player), and
// where the player's own row is written. A read answers once, a later frame: the node, or none
// when it is absent or the read failed. Answers are dropped once the source is gone.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cloud/DatabaseReference.h"
#include "platform/data/Json.h"

namespace brisora {

class RankingSource {
 public:
  using Json = platform::data::OrderedJson;
  using ReadDone = std::function<void(std::optional<Json>)>;

  virtual ~RankingSource() = default;
  virtual void Read(const std::string& path, ReadDone done) = 0;
  virtual void Write(const std::string& path, Json value) = 0;

  static std::string PersonalPath();
  static std::string CountryPath(const std::string& countryCode);
  static std::string CountryScorePath();
};

class BackendRankingSource : public RankingSource {
 public:
  explicit BackendRankingSource(platform::cloud::DatabaseReference root) : root_(std::move(root)) {}
  // On the default instance (the read-only test one in test mode); none without a backend.
  static std::unique_ptr<BackendRankingSource> ForSignedInPlayer();

  void Read(const std::string& path, ReadDone done) override;
  void Write(const std::string& path, Json value) override;

 private:
  platform::cloud::DatabaseReference root_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace brisora
