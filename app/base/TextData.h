#pragma once
// One row of the language table. A language field may be absent (no value) or empty.

#include <optional>
#include <string>

#include "app/base/LanguageType.h"
#include "platform/data/Json.h"

namespace brisora {

struct TextData {
  std::optional<std::string> key;
  std::optional<std::string> korean;
  std::optional<std::string> english;
  std::optional<std::string> portuguese;
  std::optional<std::string> chinese_traditional;
  std::optional<std::string> chinese_simplified;
  std::optional<std::string> japanese;
  std::optional<std::string> russian;
  std::optional<std::string> vietnamese;
  std::optional<std::string> spanish;
  std::optional<std::string> indonesian;

  // The field of `language`; null outside the table.
  const std::optional<std::string>* Field(LanguageType language) const;

  static std::string GetItemKey(int code) { return "item_name_" + std::to_string(code); }
  static std::string GetItemDescriptionKey(int code) { return "item_description_" + std::to_string(code); }
  static std::string GetProductNameKey(int code) { return "product_name_" + std::to_string(code); }
};

BRISORA_RECORD(TextData, key, korean, english, portuguese, chinese_traditional, chinese_simplified, japanese,
               russian, vietnamese, spanish, indonesian)

}  // namespace brisora
