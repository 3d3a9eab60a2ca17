/*
 * Encodes interleaved 16-bit samples to Ogg Vorbis in memory and makes a repeatable test sound.
 * Encode hands the analyser up to 1024 frames at a time; after each hand-over Drain turns finished
 * blocks into packets, and Pages appends completed pages to the output string. An Encoder must
 * write its header packets before audio, which its constructor does.
 */
#include "tests/platform/audio/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {

constexpr int kRate = 44100;

struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  std::string out;

  explicit Encoder(int channels) {
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, kRate, 0.5f);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);
    ogg_packet id, com, code;
    vorbis_analysis_headerout(&dsp, &comment, &id, &com, &code);
    for (ogg_packet* p : {&id, &com, &code}) ogg_stream_packetin(&stream, p);
    // Flushing closes the header page even though it is not full, because Vorbis in Ogg requires
    // audio to begin on a fresh page.
    Pages(ogg_stream_flush);
  }
  // Clears in the reverse order of setup, since the block refers to the dsp state and that to the
  // info.
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }

  // With ogg_stream_pageout a page comes only once enough data has gathered; with ogg_stream_flush
  // the remainder comes too. The page points into the stream's own memory, so its bytes are copied
  // before the next call.
  void Pages(int (*take)(ogg_stream_state*, ogg_page*)) {
    ogg_page page;
    while (take(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), page.header_len);
      out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }
  void Drain() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        Pages(ogg_stream_pageout);
      }
    }
  }
};

}  // namespace

std::string OggEncoder::Encode(const std::vector<int16_t>& samples, int channels) {
  Encoder e(channels);
  const size_t frames = samples.size() / channels;
  for (size_t at = 0; at < frames; at += 1024) {
    const size_t n = std::min<size_t>(1024, frames - at);
    float** buf = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) buf[c][i] = samples[(at + i) * channels + c] / 32768.0f;
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    e.Drain();
  }
  // A count of zero tells libvorbis that the input has ended, which releases the blocks it still
  // holds back.
  vorbis_analysis_wrote(&e.dsp, 0);
  e.Drain();
  e.Pages(ogg_stream_flush);
  return e.out;
}

std::vector<int16_t> OggEncoder::TestSound(double seconds) {
  const auto frames = static_cast<size_t>(seconds * kRate);
  std::vector<int16_t> s(frames * 2);
  uint32_t noise = 12345;
  for (size_t i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    // The phase is 220t + 40t², so the pitch heard is its slope, 220 + 80t: 220 Hz at the start
    // and 700 Hz after 6 seconds.
    s[i * 2] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * (220 + 40 * t) * t));
    noise = noise * 1664525u + 1013904223u;
    // The fixed seed and 32-bit wraparound repeat the same noise on each run. The upper 16 bits
    // modulo 6000, less 3000, give -3000 to 2999.
    s[i * 2 + 1] = static_cast<int16_t>(static_cast<int32_t>(noise >> 16) % 6000 - 3000);
  }
  return s;
}

}  // namespace platform::audio
