/*
 * Turns the JSON text of the world layout into a WorldLayout and keeps the loaded one for the app.
 * A Reader hands back placeholder values for bad fields and remembers the first error, so the
 * reading functions can run on without checking each step. Parse refuses the whole layout if an
 * error was noted, and the placeholders never reach a caller. The grid is read first and ends the
 * parse at once when it fails; the spawn point is tested against it last. Current loads the
 * resource on its first call and afterwards repeats that result.
 */
#include "world/layout/WorldLayout.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace brisora {

using platform::Vector2;
using platform::data::Error;
using Json = nlohmann::json;

namespace {

// Reads fields out of one JSON object and remembers the first thing that was wrong.
class Reader {
 public:
  // Empty as long as nothing has failed; Parse decides by this text whether the layout is
  // accepted.
  std::string error;

  // Keeps the first reason, since later ones may merely follow from it. The false result lets a
  // bool reader fail and return in one statement.
  bool Fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }
  const Json* Field(const Json& obj, const char* key) {
    if (!obj.is_object() || !obj.contains(key)) {
      Fail(std::string("missing \"") + key + "\"");
      return nullptr;
    }
    // Points into the parsed document, so it must not be kept longer than that document.
    return &obj[key];
  }
  // The fallback covers an absent key, not a bad value: with fallback 1, {} gives 1, but {"size":
  // "big"} is an error. Without a fallback the key is required. The 0 returned after an error is a
  // placeholder.
  float Number(const Json& obj, const char* key, std::optional<float> fallback = std::nullopt) {
    if (fallback && obj.is_object() && !obj.contains(key)) return *fallback;
    const Json* v = Field(obj, key);
    if (!v) return 0;
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
      Fail(std::string("\"") + key + "\" is not a finite number");
      return 0;
    }
    return v->get<float>();
  }
  std::string Text(const Json& obj, const char* key) {
    const Json* v = Field(obj, key);
    if (v && v->is_string()) return v->get<std::string>();
    if (v) Fail(std::string("\"") + key + "\" is not a text");
    return {};
  }
  // Accepts two spellings: [3, 4] and {"x": 3, "y": 4} both give (3, 4). An array of another
  // length is an error.
  Vector2 Point(const Json& v) {
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
      const Vector2 p{v[0].get<float>(), v[1].get<float>()};
      if (std::isfinite(p.x) && std::isfinite(p.y)) return p;
    }
    if (v.is_object()) return {Number(v, "x"), Number(v, "y")};
    Fail("a point is not [x, y]");
    return {};
  }
  Vector2 PointAt(const Json& obj, const char* key) {
    const Json* v = Field(obj, key);
    return v ? Point(*v) : Vector2{};
  }
  // Here x and y are the centre, not a corner: x 10 with width 4 reaches from 8 to 12. A size of
  // zero is allowed.
  LayoutRect Rect(const Json& v) {
    LayoutRect r{{Number(v, "x"), Number(v, "y")}, {Number(v, "width"), Number(v, "height")}};
    if (r.size.x < 0 || r.size.y < 0) Fail("a negative width or height");
    return r;
  }
  // Each element of the array `key` read by `one`; an absent array is empty.
  template <class T, class Fn>
  std::vector<T> List(const Json& obj, const char* key, Fn one) {
    std::vector<T> out;
    if (!obj.contains(key)) return out;
    const Json& arr = obj[key];
    if (!arr.is_array()) {
      Fail(std::string("\"") + key + "\" is not a list");
      return out;
    }
    out.reserve(arr.size());
    for (const Json& e : arr) out.push_back(one(e));
    return out;
  }
};

// The shape decides which measure is required: a circle needs a radius above 0, a box a size above
// 0 on both axes. The measure of the other shape is not read and keeps its default.
LayoutCollider ReadCollider(Reader& r, const Json& v) {
  LayoutCollider c;
  c.name = r.Text(v, "name");
  const std::string shape = r.Text(v, "shape");
  c.center = r.PointAt(v, "center");
  // The cast drops a fraction, so 3.7 becomes layer 3; an absent layer is 0.
  c.layer = static_cast<int>(r.Number(v, "layer", 0.0f));
  if (v.contains("tag")) c.tag = r.Text(v, "tag");
  if (shape == "circle") {
    c.shape = LayoutShape::Circle;
    c.radius = r.Number(v, "radius");
    if (c.radius <= 0) r.Fail("collider " + c.name + " has no radius");
  } else if (shape == "box") {
    c.size = r.PointAt(v, "size");
    if (c.size.x <= 0 || c.size.y <= 0) r.Fail("collider " + c.name + " has no size");
  } else {
    r.Fail("collider " + c.name + " has the unknown shape \"" + shape + "\"");
  }
  if (c.layer < 0 || c.layer > 31) r.Fail("collider " + c.name + " is on no layer 0-31");
  return c;
}

LayoutProp ReadProp(Reader& r, const Json& v) {
  LayoutProp p{r.Text(v, "kind"), {r.Number(v, "x"), r.Number(v, "y")}, {}};
  // Serves as the default for both sides, so size 3 with width 5 gives 5 by 3, and no measures at
  // all give 1 by 1.
  const float size = r.Number(v, "size", 1.0f);
  p.size = {r.Number(v, "width", size), r.Number(v, "height", size)};
  return p;
}

bool ReadGrid(Reader& r, const Json& doc, platform::nav::WalkGrid& grid) {
  const Json* g = r.Field(doc, "grid");
  if (!g) return false;
  const Vector2 origin = r.PointAt(*g, "origin");
  const float cell = r.Number(*g, "cellSize");
  const std::vector<std::string> rows =
      r.List<std::string>(*g, "rows", [&](const Json& e) { return e.is_string() ? e.get<std::string>() : ""; });
  // Stops before FromRows would build a grid from placeholder values. The caller's grid is
  // replaced only after a successful build.
  if (!r.error.empty()) return false;
  auto made = platform::nav::WalkGrid::FromRows(origin, cell, rows);
  if (!made.ok()) return r.Fail("grid: " + made.error());
  grid = std::move(made.value());
  return true;
}

void ReadBounds(Reader& r, const Json& doc, WorldLayout& out) {
  if (const Json* b = r.Field(doc, "cameraBounds"))
    out.cameraBounds = {r.Number(*b, "top"), r.Number(*b, "bottom"), r.Number(*b, "left"), r.Number(*b, "right")};
  // Equal limits pass and pin the camera's centre on that axis, whereas the y markers below must
  // differ.
  if (out.cameraBounds.top < out.cameraBounds.bottom || out.cameraBounds.right < out.cameraBounds.left)
    r.Fail("cameraBounds: top below bottom or right left of left");
  if (const Json* y = r.Field(doc, "yMarkers")) {
    out.yTop = r.Number(*y, "top");
    out.yBottom = r.Number(*y, "bottom");
  }
  if (out.yTop <= out.yBottom) r.Fail("yMarkers: top must lie above bottom");
}

void ReadPlaces(Reader& r, const Json& doc, WorldLayout& out) {
  auto point = [&](const Json& e) { return r.Point(e); };
  auto rect = [&](const Json& e) { return r.Rect(e); };
  out.seats = r.List<LayoutSeat>(doc, "seats", [&](const Json& e) {
    return LayoutSeat{{r.Number(e, "x"), r.Number(e, "y")}, static_cast<int>(r.Number(e, "dir", 0.0f))};
  });
  // The stage may be absent, but once present it needs its mainSpot; area and spot come from the
  // same object.
  if (doc.contains("stage")) out.stage = {r.Rect(doc["stage"]), r.PointAt(doc["stage"], "mainSpot")};
  out.beds = r.List<LayoutRect>(doc, "beds", rect);
  out.hideSpots = r.List<Vector2>(doc, "hideSpots", point);
  out.gooseAnchors = r.List<Vector2>(doc, "gooseAnchors", point);
  out.npcPaths = r.List<LayoutPath>(doc, "npcPaths", [&](const Json& e) {
    return LayoutPath{r.Text(e, "name"), r.List<Vector2>(e, "points", point)};
  });
  out.npcs = r.List<LayoutNPC>(doc, "npcs", [&](const Json& e) {
    LayoutNPC n{r.Text(e, "npcIdx"), r.Text(e, "npcName"), r.Text(e, "path"), {}};
    n.lines = r.List<std::string>(e, "lines", [&](const Json& l) { return l.is_string() ? l.get<std::string>() : ""; });
    return n;
  });
  // Needs npcPaths to be filled already, because FindPath searches that list; reading the npcs
  // before the paths would reject them.
  for (const LayoutNPC& n : out.npcs)
    if (!out.FindPath(n.path)) r.Fail("npc " + n.npcName + " walks the unknown path \"" + n.path + "\"");
  out.ambient = r.List<LayoutAmbient>(doc, "ambient", [&](const Json& e) {
    // The entry itself is passed as the point, so its x and y stand beside kind and sprite.
    LayoutAmbient a{r.Text(e, "kind"), r.Text(e, "sprite"), r.Point(e), r.Number(e, "radius", 0.0f)};
    if (a.kind != "float" && a.kind != "balloon") r.Fail("ambient " + a.sprite + " has the unknown kind \"" + a.kind + "\"");
    return a;
  });
}

// Holds the outcome of the single load per app. The flag is separate from the pointer so that a
// failed load, with read true and layout null, is told apart from one not yet tried.
struct LayoutCache : platform::Service {
  bool read = false;
  std::unique_ptr<WorldLayout> layout;
};

}  // namespace

platform::data::Result<WorldLayout> WorldLayout::Parse(std::string_view json) {
  // The last argument turns exceptions off; broken JSON comes back as a discarded value, tested
  // next.
  const Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Error{"the world layout is not a JSON object"};
  Reader r;
  WorldLayout out;
  if (!ReadGrid(r, doc, out.grid)) return Error{"world layout: " + r.error};
  ReadBounds(r, doc, out);
  out.spawn = r.PointAt(doc, "spawn");
  if (const Json* g = r.Field(doc, "ground")) out.ground = r.Rect(*g);
  out.paths = r.List<LayoutRect>(doc, "paths", [&](const Json& e) { return r.Rect(e); });
  out.colliders = r.List<LayoutCollider>(doc, "colliders", [&](const Json& e) { return ReadCollider(r, e); });
  out.props = r.List<LayoutProp>(doc, "props", [&](const Json& e) { return ReadProp(r, e); });
  ReadPlaces(r, doc, out);
  // Tested only when nothing has failed, since the spawn could otherwise be the placeholder (0,
  // 0).
  if (r.error.empty() && !out.Walkable(out.spawn)) r.Fail("the spawn point is not walkable");
  if (!r.error.empty()) return Error{"world layout: " + r.error};
  return out;
}

const WorldLayout* WorldLayout::Current() {
  auto& cache = platform::App::Current().services().GetOrCreate<LayoutCache>();
  if (cache.read) return cache.layout.get();
  // Set before loading, so the early returns count as a try too: a missing or bad file is logged
  // once and later calls return null. The returned layout stays owned by the cache.
  cache.read = true;
  const auto text = platform::data::Resources::Instance().LoadText(kResource);
  if (!text) {
    platform::Log::Error(std::string("world layout missing: ") + kResource);
    return nullptr;
  }
  auto parsed = Parse(*text);
  if (!parsed.ok()) {
    platform::Log::Error(parsed.error());
    return nullptr;
  }
  cache.layout = std::make_unique<WorldLayout>(std::move(parsed.value()));
  return cache.layout.get();
}

// The first path wins when names repeat. The pointer leads into npcPaths and is valid only while
// that list is unchanged.
const LayoutPath* WorldLayout::FindPath(const std::string& name) const {
  for (const LayoutPath& p : npcPaths)
    if (p.name == name) return &p;
  return nullptr;
}

bool WorldLayout::Walkable(Vector2 p) const {
  const int cell = grid.CellAt(p);
  // A negative cell means there is no cell at the point, which counts as not walkable; the test
  // must come before the grid is asked.
  return cell >= 0 && grid.Walkable(cell);
}

}  // namespace brisora
