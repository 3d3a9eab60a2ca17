#pragma once
// The loaded language table of the current App. Rows keep the resource's order; the first row of a
// key wins. Reloaded on the next request after a language change.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/base/LanguageType.h"
#include "app/base/TextData.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/data/Result.h"

namespace brisora {

class TextDataContainer : public platform::Service {
 public:
  static constexpr const char* kResourcePath = "Text/TextData";
  static constexpr const char* notoFontTitle = "NotoSansCJKkr SDF-";

  static TextDataContainer& Instance();

  static const std::vector<TextData>& TextDatas();
  static void Init();
  static bool IsInit() { return Instance().isInit_; }
  // Marks the table for reloading (a language change).
  static void Invalidate() { Instance().isInit_ = false; }

  // The current language's column (no English fall-back beyond GetEnglish's own).
  static std::optional<std::string> GetText(std::string_view key);
  // One column; a missing key gives "" (GetEnglish: "<key>_NOT_FOUND").
  static std::optional<std::string> Get(LanguageType language, std::string_view key);
  static std::optional<std::string> GetKorean(std::string_view key) { return Get(LanguageType::korean, key); }
  static std::optional<std::string> GetEnglish(std::string_view key) { return Get(LanguageType::english, key); }

  // The rows of a table {"data": [{"key": ..., "korean": ..., ...}, ...]}, read in one pass: the
  // same rows as JsonArrayData<TextData>::Read gives (the last of a repeated member counts, a
  // value of the wrong kind stays empty), without the tree it builds for the whole table.
  static platform::data::Result<std::vector<TextData>> ReadTable(std::string_view text);

 private:
  void Load();
  const TextData* Find(std::string_view key);

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<TextData> textDatas_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;  // key -> first row
  bool isInit_ = false;
};

}  // namespace brisora
