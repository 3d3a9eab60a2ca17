#pragma once
// Where the tower player document is kept. A change is one JSON object whose member names are
// document paths (as VarList builds them, slashes doubled or trailing) and whose values replace
// what is there; a store applies all of one change in one write, all or nothing. Answers come on
// the App's loop in a later frame.

#include <functional>
#include <optional>

#include "platform/data/Json.h"

namespace brisora {

class TowerDocumentStore {
 public:
  using Json = platform::data::OrderedJson;
  // `document` is absent when the player has none yet; `ok` false when the store did not answer.
  using ReadDone = std::function<void(bool ok, std::optional<Json> document)>;
  using WriteDone = std::function<void(bool ok)>;

  virtual ~TowerDocumentStore() = default;
  virtual void Read(ReadDone done) = 0;
  virtual void Write(Json change, WriteDone done) = 0;
};

}  // namespace brisora
