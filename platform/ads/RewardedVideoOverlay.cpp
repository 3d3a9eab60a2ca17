#include "platform/ads/RewardedVideoOverlay.h"

#include <cmath>
#include <string>

#include "platform/core/App.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ads {

namespace {

ui::Label* MakeLabel(GameObject* parent, const char* name, const std::string& text, float size, Vector2 pos) {
  auto* label = GameObject::Create(name, parent)->AddComponent<ui::Label>();
  label->rectTransform()->set_sizeDelta({1000, 160});
  label->rectTransform()->set_anchoredPosition(pos);
  label->set_text(text);
  label->set_fontSize(size);
  label->set_alignment(ui::TextAnchor::MiddleCenter);
  label->set_color(Color::White());
  label->set_raycastTarget(false);
  return label;
}

}  // namespace

void RewardedVideoOverlay::Install(App& app) {
  SimAdMediation::Of(app).SetPresenter(
      [](const Presentation& p, std::function<void(RewardedOutcome)> finish) { Show(p, std::move(finish)); });
}

RewardedVideoOverlay* RewardedVideoOverlay::Show(const Presentation& p, std::function<void(RewardedOutcome)> finish) {
  App& app = App::Current();
  GameObject* root = ui::Canvas::Create("RewardedVideoOverlay", nullptr, kSortingOrder)->gameObject();
  app.DontDestroyOnLoad(root);
  auto* dim = GameObject::Create("Dim", root)->AddComponent<ui::Image>();
  dim->rectTransform()->Stretch();
  dim->set_color(Color(0.05f, 0.05f, 0.08f, 0.92f));
  MakeLabel(root, "AdTitle", "Advertisement", 72, {0, 200});
  auto* overlay = root->AddComponent<RewardedVideoOverlay>();
  overlay->presentation_ = p;
  overlay->finish_ = std::move(finish);
  overlay->left_ = static_cast<float>(p.seconds);
  overlay->countdown_ = MakeLabel(root, "AdCountdown", "", 120, {0, 0});

  GameObject* close = GameObject::Create("AdClose", root);
  close->AddComponent<ui::Image>()->set_color(Color(0.8f, 0.8f, 0.85f));
  close->GetComponent<ui::RectTransform>()->set_sizeDelta({420, 130});
  close->GetComponent<ui::RectTransform>()->set_anchoredPosition({0, -300});
  MakeLabel(close, "AdCloseText", "Close", 56, {0, 0})->set_color(Color::Black());
  close->AddComponent<ui::Button>()->onClick.Add(overlay, [overlay] { overlay->Close(); });
  return overlay;
}

void RewardedVideoOverlay::Update() {
  left_ -= Time::unscaledDeltaTime();
  if (left_ <= 0) return End(presentation_.outcome);
  const int shown = static_cast<int>(std::ceil(left_));
  if (shown != shown_ && countdown_) {
    shown_ = shown;
    countdown_->set_text(std::to_string(shown));
  }
}

void RewardedVideoOverlay::Close() { End(RewardedOutcome::Skipped); }

void RewardedVideoOverlay::End(RewardedOutcome outcome) {
  if (auto f = std::exchange(finish_, nullptr)) f(outcome);
  app().Destroy(gameObject());
}

}  // namespace platform::ads
