#pragma once
// A wrapped effect player that plays one of its clips at random, never the one it played last.
// With a single clip it plays that clip; with none it plays nothing.

#include <memory>
#include <vector>

#include "app/sound/Sound.h"

namespace brisora {

class RandomEffectSound : public platform::Behaviour<RandomEffectSound, Sound> {
 public:
  std::vector<std::shared_ptr<const platform::audio::AudioClip>> clips;  // set in the scene
  int curIdx = 0;  // the index played last

  void InitSound() override;
  void PlaySound() override;

 private:
  int NextIndex() const;
};

}  // namespace brisora
