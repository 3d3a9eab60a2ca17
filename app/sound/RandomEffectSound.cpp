#include "app/sound/RandomEffectSound.h"

#include "platform/core/App.h"

namespace brisora {

void RandomEffectSound::InitSound() {
  Sound::InitSound();
  soundType = SoundType::EFFECT;
}

// Uniform over the indices other than curIdx: a draw over one index fewer, skipping curIdx.
int RandomEffectSound::NextIndex() const {
  const int n = static_cast<int>(clips.size());
  if (n == 1) return 0;
  if (curIdx < 0 || curIdx >= n) return app().random().RangeInt(0, n);
  const int i = app().random().RangeInt(0, n - 1);
  return i >= curIdx ? i + 1 : i;
}

void RandomEffectSound::PlaySound() {
  platform::audio::AudioSource* s = Player("PlaySound");
  if (!s || clips.empty()) return;
  curIdx = NextIndex();
  s->set_clip(clips[curIdx]);
  s->Play();
}

}  // namespace brisora
