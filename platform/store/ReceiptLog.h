#pragma once
// Receipts of the simulated store: one JSON line per delivered purchase in
// <dataDir>/store_receipts.jsonl, read back to know what the player owns.

#include <filesystem>
#include <set>
#include <string>

#include "platform/store/StoreTypes.h"

namespace platform::store {

class ReceiptLog {
 public:
  static constexpr const char* kFileName = "store_receipts.jsonl";

  explicit ReceiptLog(std::filesystem::path file) : file_(std::move(file)) {}

  // Appends the receipt of `event` (a failed write is logged; the purchase still counts).
  void Append(const PurchaseEvent& event);
  // Ids of the non-consumables and subscriptions with a receipt. Unreadable lines are skipped.
  std::set<std::string> Owned() const;
  const std::filesystem::path& path() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace platform::store
