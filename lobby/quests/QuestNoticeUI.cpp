/*
 * Shows a banner that slides in, stays a moment and slides out when a quest step is completed.
 * Build registers it with the quest manager, which calls ShowQuestNotice; each showing restarts
 * the movement from the start position.
 */
#include "lobby/quests/QuestNoticeUI.h"

#include "app/base/LanguageManager.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/UiKit.h"
#include "lobby/quests/QuestManager.h"
#include "platform/anim/TargetTweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/lobby/QuestInfo.h"

namespace brisora {

using K = UiKit;

QuestNoticeUI* QuestNoticeUI::Build(platform::GameObject* canvas) {
  platform::GameObject* banner = K::Rect("questNotice", canvas, K::Box::Pinned({0.5f, 1}, {900, 120}, {0, 200}));
  K::Paint(banner, UiPalette::kPanelPaper)->set_raycastTarget(false);
  auto* notice = banner->AddComponent<QuestNoticeUI>();
  // Offsets are from the canvas's top edge: 200 lies above it, out of view, and -140 below it.
  notice->startPosition = {0, 200};
  notice->centerPosition = {0, -140};
  notice->endPosition = {0, 200};
  notice->noticeObject = banner->GetComponent<platform::ui::RectTransform>();
  notice->noticeText = K::Text("noticeText", banner, K::Box::Fill({20, 10}), {.size = 40});
  QuestManager::Instance().questNoticeUI = notice;
  banner->SetActive(false);
  return notice;
}

void QuestNoticeUI::ShowQuestNotice(const QuestInfo& quest) {
  platform::ui::RectTransform* rect = noticeObject.get();
  if (!rect) return;
  rect->gameObject()->SetActive(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Lobby_QuestSuccessPop, SoundType::EFFECT);
  // A leftover exit from an earlier notice would pull the new banner away and hide it, so both
  // tweens are stopped before the position is reset.
  entry_.Kill();
  exit_.Kill();
  rect->set_anchoredPosition(startPosition);
  entry_ = platform::anim::TweenAnchorPos(*rect, centerPosition, kMoveSeconds).SetEase(platform::anim::Ease::OutQuad).SetLink(gameObject());
  // Created together with the entry, so its delay runs alongside the entry movement rather than
  // after it.
  exit_ = platform::anim::TweenAnchorPos(*rect, endPosition, kMoveSeconds)
              .SetDelay(kShowSeconds)
              .SetEase(platform::anim::Ease::OutQuad)
              .SetLink(gameObject())
              .OnComplete([rect] { rect->gameObject()->SetActive(false); });
  if (platform::ui::Label* label = noticeText.get())
    label->set_text(LanguageManager::TranslateLanguage(quest.QuestTitleKey()) + " " +
                    LanguageManager::TranslateLanguage("word_complete"));
}

void QuestNoticeUI::OnDestroy() {
  // The exit's completion holds a plain pointer to the banner's rect, so it must not run after the
  // banner is destroyed.
  entry_.Kill();
  exit_.Kill();
}

}  // namespace brisora
