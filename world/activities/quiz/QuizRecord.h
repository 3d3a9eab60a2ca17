#pragma once
// The wire form of the quiz start records: the base field "CharFunctionType" (an integer) first,
// then the record's own fields in declared order. Reading is tolerant like every record and
// ignores the base field (each record fixes its kind); malformed JSON is an error value.

#include <string>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/data/Result.h"

namespace brisora {

class QuizRecord {
 public:
  template <class T>
  static std::string Write(const T& record) {
    platform::data::OrderedJson j = platform::data::OrderedJson::object();
    j["CharFunctionType"] = static_cast<int>(record.charFunctionType);
    platform::data::OrderedJson body = platform::data::ToJson(record);
    for (auto& [key, value] : body.items()) platform::data::JsonAppendNew(j, key, value);
    return platform::data::JsonDump(j);
  }

  template <class T>
  static platform::data::Result<T> Read(std::string_view json) {
    return platform::data::JsonRead<T>(json);
  }
};

}  // namespace brisora
