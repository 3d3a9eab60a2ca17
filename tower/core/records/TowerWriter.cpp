/*
 * Gathers changes, sends them to the store and runs callbacks when its answer comes. Commit either
 * runs the callback at once, adds to the open batch or goes to Send; closing the outermost batch
 * sends what was gathered. An answer may arrive after the writer is gone, so each handler holds a
 * weak_ptr to life_ and tests it before touching a member.
 */
#include "tower/core/records/TowerWriter.h"

#include <utility>

#include "platform/core/Log.h"

namespace brisora {

void TowerWriter::Commit(Json change, Callback callback, bool isSave) {
  if (!isSave || !store_) {
    if (callback) callback();
    return;
  }
  if (batchDepth_ > 0) {
    // A later value for the same path text replaces the earlier one.
    for (auto& [path, value] : change.items()) batchChange_[path] = std::move(value);
    if (callback) batchCallbacks_.push_back(std::move(callback));
    return;
  }
  std::vector<Callback> callbacks;
  if (callback) callbacks.push_back(std::move(callback));
  Send(std::move(change), std::move(callbacks));
}

void TowerWriter::To(TowerWriter* writer, Json change, Callback callback, bool isSave) {
  if (writer)
    writer->Commit(std::move(change), std::move(callback), isSave);
  else if (callback)
    callback();
}

void TowerWriter::CommitChecked(Json change, std::function<void(bool ok)> done) {
  if (!store_) {
    if (done) done(true);
    return;
  }
  ++pending_;
  std::weak_ptr<int> alive = life_;
  store_->Write(std::move(change), [this, alive, done = std::move(done)](bool ok) {
    if (alive.expired()) return;
    --pending_;
    if (!ok) ++failedWrites_;
    if (done) done(ok);
  });
}

void TowerWriter::EndBatch() {
  if (--batchDepth_ > 0) return;
  // Emptied before the send and the callbacks, so a callback that commits or opens a batch starts
  // from an empty one.
  Json change = std::exchange(batchChange_, Json::object());
  std::vector<Callback> callbacks = std::exchange(batchCallbacks_, {});
  if (change.empty()) {
    for (auto& c : callbacks) c();
    return;
  }
  Send(std::move(change), std::move(callbacks));
}

void TowerWriter::Send(Json change, std::vector<Callback> callbacks) {
  ++pending_;
  std::weak_ptr<int> alive = life_;
  store_->Write(std::move(change), [this, alive, callbacks = std::move(callbacks)](bool ok) {
    if (alive.expired()) return;
    --pending_;
    if (!ok) {
      ++failedWrites_;
      platform::Log::Warning("tower: the player document did not take a change; the record keeps it in memory");
    }
    // Reached after a failed write too: a callback means answered, not stored. CommitChecked is
    // the one that passes the result on.
    for (const auto& c : callbacks) {
      if (alive.expired()) return;  // a callback may end the record
      c();
    }
  });
}

}  // namespace brisora
