/*
 * Keeps purchases as an append-only file of JSON lines. Append adds one line per event, and Owned
 * rereads the whole file on each call, so ownership carries over between runs without a separate
 * index.
 */
#include "platform/store/ReceiptLog.h"

#include <chrono>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace platform::store {

namespace {

// Owned compares these exact words, so changing one would make receipts already on disk stop
// counting as owned.
std::string_view TypeName(ProductType t) {
  switch (t) {
    case ProductType::NonConsumable:
      return "NonConsumable";
    case ProductType::Subscription:
      return "Subscription";
    default:
      return "Consumable";
  }
}

}  // namespace

void ReceiptLog::Append(const PurchaseEvent& event) {
  const Product& p = event.product;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const data::OrderedJson line = {{"time", ms},
                                  {"product", p.definition.id},
                                  {"type", TypeName(p.definition.type)},
                                  {"transaction", p.transactionId},
                                  {"price", p.metadata.localizedPriceText},
                                  {"currency", p.metadata.isoCurrencyCode},
                                  {"restored", event.restored}};
  std::error_code ec;
  // The error code keeps this from throwing; if the folder can't be made, the open fails and the
  // check below logs it.
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << data::JsonDump(line) << '\n';
  // Pushes buffered bytes out first, so the check also sees errors from the write itself.
  out.flush();
  if (!out) Log::Error("receipt not written to " + file_.string());
}

std::set<std::string> ReceiptLog::Owned() const {
  std::set<std::string> owned;
  std::ifstream in(file_, std::ios::binary);
  std::string text;
  while (std::getline(in, text)) {
    auto line = data::JsonParse(text);
    if (!line.ok() || !line->is_object()) continue;
    const auto type = line->value("type", std::string());
    const auto product = line->value("product", std::string());
    // Restores append further lines for the same product; the set merges them.
    if (!product.empty() && (type == "NonConsumable" || type == "Subscription")) owned.insert(product);
  }
  return owned;
}

}  // namespace platform::store
