#pragma once
// How an Update operation of the tower records reaches the player document. The operation has
// already changed the record in memory; Commit then writes its change to the store (when `isSave`
// and a store is set) and runs the callback once the store answered, or at once when nothing is
// written. Commits made while a Batch is open go out as one write, and their callbacks run after
// it, so a reward and the mark that it was taken are stored together or not at all.
// Callbacks run only while the writer lives (they are dropped with the record).

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Json.h"
#include "tower/core/records/TowerDocumentStore.h"

namespace brisora {

class TowerWriter {
 public:
  using Json = platform::data::OrderedJson;
  using Callback = std::function<void()>;

  class Batch {
   public:
    explicit Batch(TowerWriter& writer) : Batch(&writer) {}
    // No writer: nothing to group (a record that is not kept).
    explicit Batch(TowerWriter* writer) : writer_(writer) {
      if (writer_) ++writer_->batchDepth_;
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
      if (writer_) writer_->EndBatch();
    }

   private:
    TowerWriter* writer_;
  };

  TowerWriter() : life_(std::make_shared<int>(0)) {}
  TowerWriter(const TowerWriter&) = delete;
  TowerWriter& operator=(const TowerWriter&) = delete;

  void set_store(TowerDocumentStore* store) { store_ = store; }
  TowerDocumentStore* store() const { return store_; }

  void Commit(Json change, Callback callback, bool isSave = true);
  // Commit through `writer`, or only run the callback when there is none (a record not kept).
  static void To(TowerWriter* writer, Json change, Callback callback, bool isSave);
  // Writes `change` on its own (never into an open batch) and tells `done` whether the store took
  // it; at once true when no store is set.
  void CommitChecked(Json change, std::function<void(bool ok)> done);
  // Writes in flight (for tests and the data manager's shutdown).
  int pending() const { return pending_; }
  // The last write that failed, for a log line and tests.
  int failedWrites() const { return failedWrites_; }

 private:
  void EndBatch();
  void Send(Json change, std::vector<Callback> callbacks);

  TowerDocumentStore* store_ = nullptr;
  int batchDepth_ = 0;
  Json batchChange_ = Json::object();
  std::vector<Callback> batchCallbacks_;
  int pending_ = 0;
  int failedWrites_ = 0;
  std::shared_ptr<int> life_;
};

}  // namespace brisora
