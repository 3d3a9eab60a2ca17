#include "tests/tower/core/TowerFixture.h"

#include "tower/core/data/BackendTowerStore.h"

namespace towertest {

namespace {

// Splits a normalized path at its slashes, so "a/b" gives a and b. An empty path gives no keys,
// which makes callers stay at the root.
std::vector<std::string> Keys(const std::string& path) {
  std::vector<std::string> keys;
  const std::string normal = brisora::BackendTowerStore::Normalized(path);
  size_t i = 0;
  while (i <= normal.size() && !normal.empty()) {
    // After the last slash find returns npos, and min cuts that to the end of the text.
    const size_t end = std::min(normal.find('/', i), normal.size());
    keys.push_back(normal.substr(i, end - i));
    i = end + 1;
  }
  return keys;
}

}  // namespace

platform::http::RequestHandle FakeHttp::Get(std::string_view url, Callback done, platform::http::Options) {
  asked.emplace_back(url);
  auto request = std::make_shared<platform::http::Request>(std::move(done));
  platform::http::Response answer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  } else {
    answer.kind = platform::http::ResultKind::ConnectionError;
    answer.error = "unreachable";
  }
  // The task holds the request, so it lives until it is finished even if the caller drops the
  // handle.
  app_.Post([request, answer] { request->Finish(answer); });
  return request;
}

void MemoryStore::Read(ReadDone done) {
  app_.Post([this, done = std::move(done)] {
    // Checked when the task runs, so a test can still change the flag after the call.
    if (failReads) {
      done(false, std::nullopt);
      return;
    }
    const Json& doc = At(documentPath);
    // A missing document is a successful read without a value, distinct from a failed read.
    done(true, doc.is_null() ? std::nullopt : std::optional<Json>(doc));
  });
}

void MemoryStore::Write(Json change, WriteDone done) {
  // Counts calls, including those that go on to fail.
  ++writes;
  app_.Post([this, change = std::move(change), done = std::move(done)] {
    if (failWrites) {
      done(false);
      return;
    }
    for (const auto& [path, value] : change.items()) {
      Json* node = &tree;
      // Each key of the change is a path; missing levels are created on the way, and only the
      // value at its end is replaced, leaving its siblings alone.
      for (const std::string& key : Keys(path)) node = &(*node)[key];
      *node = value;
    }
    done(true);
  });
}

const Json& MemoryStore::At(const std::string& path) const {
  // A static null lets a missing path return a reference that stays valid, without adding nodes to
  // the tree.
  static const Json kNull;
  const Json* node = &tree;
  for (const std::string& key : Keys(path)) {
    if (!node->is_object() || !node->contains(key)) return kNull;
    node = &(*node)[key];
  }
  return *node;
}

TowerTest::TowerTest() : app(h.AddApp()), scope(app) {}

FakeHttp& TowerTest::InstallHttp() {
  // The cast holds because the service just set is the FakeHttp made here.
  return static_cast<FakeHttp&>(app.services().Set<platform::http::Http>(std::make_unique<FakeHttp>(app)));
}

}  // namespace towertest
