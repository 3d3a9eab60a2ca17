#pragma once
// An Ogg Vorbis file decoded a chunk at a time into 16-bit samples, from any frame, optionally
// looping back to the first frame with nothing left out or repeated. Holds the open file and the
// decoder's state, never the decoded sound. Use from one thread at a time.

#include <cstdint>
#include <filesystem>
#include <memory>

struct OggVorbis_File;

namespace platform::audio {

class OggVorbisStream {
 public:
  // Null when `path` is not a readable Ogg Vorbis file or cannot be read from `startFrame`.
  static std::unique_ptr<OggVorbisStream> Open(const std::filesystem::path& path, int64_t startFrame, bool loop);
  OggVorbisStream(const OggVorbisStream&) = delete;
  OggVorbisStream& operator=(const OggVorbisStream&) = delete;
  ~OggVorbisStream();

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  // Up to `frames` interleaved frames into `out`; fewer only at the end of a sound that does not
  // loop (then 0), or of a damaged one.
  int64_t Read(int16_t* out, int64_t frames);

 private:
  OggVorbisStream() = default;

  std::unique_ptr<OggVorbis_File> file_;
  int channels_ = 0, rate_ = 0;
  bool loop_ = false;
};

}  // namespace platform::audio
