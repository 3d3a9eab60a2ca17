/*
 * Makes a clip's samples from its name: a hash of the name picks the pitch, and Note writes a sine
 * wave with a fading envelope at that pitch. A loop gets eight such notes, picked by a second
 * hash. The same name, length and loop flag give the same samples again.
 */
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLevel = 0.25 * 32767;

uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// MIDI note numbers: 69 is 440 Hz and 12 more doubles it, so 57 gives 220 Hz and 81 gives 880 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Writes one note into out[from, to) with a short attack and a decay to silence.
void Note(std::vector<int16_t>& out, int64_t from, int64_t to, double hz, double decay) {
  const double attack = 0.005 * AudioClip::kRate;
  const int64_t n = to - from;
  for (int64_t i = 0; i < n; ++i) {
    const double env = std::min(1.0, i / attack) * std::exp(-decay * i / n) * (1.0 - double(i) / n);
    const double wave = std::sin(2 * kPi * hz * i / AudioClip::kRate);
    out[from + i] = static_cast<int16_t>(kLevel * env * wave);
  }
}

}  // namespace

double ToneSynth::PitchOf(std::string_view name) { return NoteHz(57 + static_cast<int>(Hash(name) % 25)); }

std::vector<int16_t> ToneSynth::Make(std::string_view name, int64_t frames, bool loop) {
  std::vector<int16_t> out(static_cast<size_t>(std::max<int64_t>(frames, 0)), 0);
  if (frames <= 0) return out;
  if (!loop) {
    Note(out, 0, frames, PitchOf(name), 4.0);
    return out;
  }
  // Eight notes of a pentatonic scale above the base pitch, chosen by the name's hash.
  static constexpr int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16};
  const int base = 57 + static_cast<int>(Hash(name) % 13);
  uint32_t bits = Hash(std::string(name) + "#tune");
  for (int k = 0; k < 8; ++k, bits >>= 3) {
    // Each note ends where the next begins, also when frames is not a multiple of 8: 10 frames
    // give the bounds 0, 1, 2, 3, 5, 6, 7, 8, 10.
    const int64_t from = frames * k / 8, to = frames * (k + 1) / 8;
    Note(out, from, to, NoteHz(base + kSteps[bits & 7]), 2.0);
  }
  return out;
}

}  // namespace platform::audio
