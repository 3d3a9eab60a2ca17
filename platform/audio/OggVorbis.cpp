/*
 * Decodes Ogg Vorbis through libvorbisfile, either from bytes in memory or, for measuring,
 * straight from a path. Decode hands the library callbacks that treat a Reader as an open file,
 * then appends each decoded block to one sample vector.
 */
#include "platform/audio/OggVorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform::audio {

namespace {

// Seek keeps the position between 0 and the file size, so the subtraction in Read cannot
// underflow.
struct Reader {
  data::ByteSpan file;
  size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  const size_t n = std::min(size * count, r->file.size() - r->at);
  std::memcpy(out, r->file.data() + r->at, n);
  r->at += n;
  // Counts whole items as fread does; 0 tells the library the data has ended.
  return size ? n / size : 0;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->file.size());
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at) : size;
  // The position just past the last byte is allowed, because the library seeks to the end to find
  // the length.
  if (base + offset < 0 || base + offset > size) return -1;
  r->at = static_cast<size_t>(base + offset);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

}  // namespace

bool OggVorbis::Is(data::ByteSpan head) { return head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0; }

data::Result<OggVorbis::Sound> OggVorbis::Decode(data::ByteSpan file) {
  Reader reader{file};
  OggVorbis_File vf;
  // No close callback, as the bytes belong to the caller. Seek and Tell make the source seekable,
  // which ov_pcm_total needs.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) < 0) return data::Error{"not a readable Ogg Vorbis file"};
  const vorbis_info* info = ov_info(&vf, -1);
  Sound sound{info->channels, static_cast<int>(info->rate), {}};
  const ogg_int64_t frames = ov_pcm_total(&vf, -1);
  if (frames > 0) sound.samples.reserve(static_cast<size_t>(frames * sound.channels));
  char buf[16384];
  int section = 0;
  for (;;) {
    const long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (got == 0) break;
    // Any negative result, even a gap in the data, rejects the whole sound, unlike
    // OggVorbisStream::Read, which reads on past a gap.
    if (got < 0) {
      ov_clear(&vf);
      return data::Error{"damaged Ogg Vorbis data"};
    }
    const size_t at = sound.samples.size();
    sound.samples.resize(at + static_cast<size_t>(got) / 2);
    std::memcpy(sound.samples.data() + at, buf, static_cast<size_t>(got));
  }
  ov_clear(&vf);
  return sound;
}

bool OggVorbis::Measure(const std::filesystem::path& path, int64_t& frames, int& channels, int& rate) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) < 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  channels = info->channels;
  rate = static_cast<int>(info->rate);
  frames = ov_pcm_total(&vf, -1);
  ov_clear(&vf);
  return frames > 0;
}

}  // namespace platform::audio
