/*
 * Ties a canvas to the App's registries and fits a root canvas to the screen. Enabling adds it to
 * the CanvasRegistry, and in world space also adds a drawable to the RenderRegistry; disabling
 * takes both back. The registry's walk later calls UpdateRoot for root canvases outside world
 * space, so their size and scale follow the screen. Parents and scalers are looked up on each
 * call, so a change above a canvas needs no notice.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/App.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentKinds.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A world-space canvas as something the cameras draw.
class Canvas::WorldPass : public render::WorldDrawable {
 public:
  explicit WorldPass(Canvas& c) : canvas_(c) {}
  int drawLayer() const override { return canvas_.gameObject()->layer(); }
  int sortingLayerValue() const override { return render::SortingLayers::ValueOf(canvas_.sortingLayerName()); }
  int sortingOrder() const override { return canvas_.sortingOrder(); }
  float sortingDepth() const override { return canvas_.transform().position().z; }
  // The camera's painter goes back to the registry, which walks the canvas anew before drawing it.
  void Draw(render::Painter& painter) override { CanvasRegistry::Of(canvas_.app()).DrawCanvas(canvas_, painter); }

 private:
  Canvas& canvas_;
};

Canvas::Canvas() = default;

// Copies the settings only: registered_ and world_ start fresh, so the copy registers itself and
// gets its own drawable.
Canvas::Canvas(const Canvas& o)
    : Behaviour(o), mode_(o.mode_), sortingOrder_(o.sortingOrder_), overrideSorting_(o.overrideSorting_),
      sortingLayerName_(o.sortingLayerName_) {}

// Defined here because the unique_ptr can only delete WorldPass where that class is complete.
Canvas::~Canvas() = default;

void Canvas::set_renderMode(RenderMode m) {
  if (m == mode_) return;
  const bool wasRegistered = registered_;
  // Leaves the registries before mode_ changes and joins them again after, because Register
  // decides by mode_ whether a drawable is needed.
  if (wasRegistered) Unregister();
  mode_ = m;
  if (wasRegistered) Register();
}

bool Canvas::isRootCanvas() const {
  // Disabled canvases above do not count, so switching a parent canvas off can turn this one into
  // a root.
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = ComponentKinds::Find<Canvas>(*p, ComponentKinds::kCanvas); c && c->isActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  // The last match on the way up wins, which gives the outermost enabled canvas, or this one if
  // there is none above.
  Canvas* root = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = ComponentKinds::Find<Canvas>(*p, ComponentKinds::kCanvas); c && c->isActiveAndEnabled()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  if (mode_ == RenderMode::WorldSpace) return 1;
  auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler) return 1;
  return scaler->ScaleFor(render::RenderRegistry::Of(app()).screenSize());
}

float Canvas::referencePixelsPerUnit() const {
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->referencePixelsPerUnit() : 100.0f;
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetOrAddComponent<RectTransform>(); }

void Canvas::UpdateRoot() {
  const Vector2 screen = render::RenderRegistry::Of(app()).screenSize();
  const float scale = scaleFactor();
  RectTransform* rt = rectTransform();
  // A 540 x 960 screen at scale 0.5 gives a rect of 1080 x 1920 units; a scale of zero or less
  // divides by 1 instead.
  const Vector2 size = screen / (scale > 0 ? scale : 1);
  // Each value is set only when it differs, so an unchanged screen causes no writes in the
  // per-frame call.
  if (!(rt->sizeDelta() == size)) rt->set_sizeDelta(size);
  if (!(rt->anchorMin() == Vector2{0.5f, 0.5f})) rt->set_anchorMin({0.5f, 0.5f});
  if (!(rt->anchorMax() == Vector2{0.5f, 0.5f})) rt->set_anchorMax({0.5f, 0.5f});
  if (!(rt->pivot() == Vector2{0.5f, 0.5f})) rt->set_pivot({0.5f, 0.5f});
  // With a centred pivot, half the screen as position makes the scaled rect run from 0 to the
  // screen size, so canvas world space equals screen points when nothing above moves it.
  if (!(rt->anchoredPosition() == screen / 2)) rt->set_anchoredPosition(screen / 2);
  const Vector3 s{scale, scale, 1};
  if (!(transform().localScale() == s)) transform().set_localScale(s);
  if (!(transform().localEulerAngles() == Vector3{})) transform().set_localEulerAngles({});
  rt->Refresh();
}

void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
  Register();
  if (mode_ != RenderMode::WorldSpace && isRootCanvas()) UpdateRoot();  // positions are right before the first frame
}
void Canvas::OnDisable() { Unregister(); }

void Canvas::Register() {
  // Keeps a second call from adding the drawable twice.
  if (registered_) return;
  CanvasRegistry::Of(app()).Add(this);
  if (mode_ == RenderMode::WorldSpace) {
    if (!world_) world_ = std::make_unique<WorldPass>(*this);
    render::RenderRegistry::Of(app()).AddDrawable(world_.get());
  }
  registered_ = true;
}

void Canvas::Unregister() {
  if (!registered_) return;
  // Looks the service up without creating it, so a canvas disabled after the registry is gone does
  // not bring it back.
  if (auto* r = app().services().Get<CanvasRegistry>()) r->Remove(this);
  if (world_)
    if (auto* r = app().services().Get<render::RenderRegistry>()) r->RemoveDrawable(world_.get());
  registered_ = false;
}

Canvas* Canvas::Create(std::string name, GameObject* parent, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(sortingOrder);
  go->AddComponent<CanvasScaler>();
  return canvas;
}

}  // namespace platform::ui
