#pragma once
// One App on the harness clock for the tower core's tests, with an HTTP fake of canned answers and
// an in-memory player document store that answers a frame later, as the backend does.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/data/Json.h"
#include "platform/http/Http.h"
#include "tower/core/records/TowerDocumentStore.h"

namespace towertest {

using Json = platform::data::OrderedJson;

// Answers every GET with the next canned response (a connection error when none is left), on the
// loop a frame later; remembers the addresses asked for.
class FakeHttp : public platform::http::Http {
 public:
  explicit FakeHttp(platform::App& app) : app_(app) {}
  std::deque<platform::http::Response> answers;
  std::vector<std::string> asked;

  platform::http::RequestHandle Get(std::string_view url, Callback done, platform::http::Options) override;
  platform::http::RequestHandle GetPicture(std::string_view url, Callback done, platform::http::Options o) override {
    return Get(url, std::move(done), o);
  }

 private:
  platform::App& app_;
};

// A player document kept in memory: writes apply every path of a change at once.
class MemoryStore : public brisora::TowerDocumentStore {
 public:
  explicit MemoryStore(platform::App& app) : app_(app) {}
  Json tree = Json::object();  // the instance, from its root
  std::string documentPath = "towers";  // VarList::BackendDBUidPath() with nobody signed in
  bool failReads = false;
  bool failWrites = false;  // a write is refused whole
  int writes = 0;

  void Read(ReadDone done) override;
  void Write(Json change, WriteDone done) override;
  // The value at a path of the instance, or null.
  const Json& At(const std::string& path) const;

 private:
  platform::App& app_;
};

class TowerTest : public ::testing::Test {
 protected:
  TowerTest();

  platform::Harness h;
  platform::App& app;
  platform::App::Scope scope;

  FakeHttp& InstallHttp();
  template <class T>
  T* Make(const char* name) {
    return platform::GameObject::Create(name)->AddComponent<T>();
  }
};

}  // namespace towertest
