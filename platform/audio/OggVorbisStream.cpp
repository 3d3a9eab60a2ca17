/*
 * Keeps a vorbisfile decoder open between reads, so each Read continues where the last one
 * stopped. When looping, Read seeks back to frame 0 inside the same call, so the join falls within
 * the caller's buffer.
 */
#include "platform/audio/OggVorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <climits>

namespace platform::audio {

std::unique_ptr<OggVorbisStream> OggVorbisStream::Open(const std::filesystem::path& path, int64_t startFrame,
                                                       bool loop) {
  std::unique_ptr<OggVorbisStream> s(new OggVorbisStream());
  s->file_ = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), s->file_.get()) < 0) {
    // The library has already cleaned up after a failed open, so the destructor must not clear
    // this file again.
    s->file_.reset();
    return nullptr;
  }
  const vorbis_info* info = ov_info(s->file_.get(), -1);
  s->channels_ = info->channels;
  s->rate_ = static_cast<int>(info->rate);
  s->loop_ = loop;
  if (startFrame > 0 && ov_pcm_seek(s->file_.get(), startFrame) != 0) return nullptr;
  return s;
}

OggVorbisStream::~OggVorbisStream() {
  if (file_) ov_clear(file_.get());
}

int64_t OggVorbisStream::Read(int16_t* out, int64_t frames) {
  const int64_t frameBytes = int64_t{2} * channels_;
  int64_t got = 0;
  bool wrapped = false;  // a loop that reads nothing after going back to the start is empty
  int section = 0;
  while (got < frames) {
    const int64_t want = std::min<int64_t>((frames - got) * frameBytes, INT_MAX);
    const long n = ov_read(file_.get(), reinterpret_cast<char*>(out + got * channels_), static_cast<int>(want), 0, 2,
                           1, &section);
    if (n > 0) {
      got += n / frameBytes;
      // Sound was read, so another wrap is allowed: filling 2048 frames from a 500-frame loop goes
      // back to the start four times.
      wrapped = false;
    } else if (n == OV_HOLE) {
      continue;
    } else if (n == 0 && loop_ && !wrapped && ov_pcm_seek(file_.get(), 0) == 0) {
      wrapped = true;
    } else {
      break;
    }
  }
  return got;
}

}  // namespace platform::audio
