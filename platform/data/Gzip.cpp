/*
 * Packs bytes into one gzip member and unpacks one or more members through zlib's streaming calls.
 * Both directions feed input in slices of at most UINT_MAX bytes, because avail_in is an unsigned
 * int, and inPos tracks the position in the input. Decompress collects output through a fixed
 * buffer, and a failure inside its loop is stored in error so that inflateEnd still runs before
 * the return.
 */
#include "platform/data/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

namespace platform::data {

namespace {
constexpr int kGzipWindow = 15 + 16;  // MAX_WBITS, gzip header and trailer
constexpr size_t kChunk = 64 * 1024;
}  // namespace

Bytes Gzip::Compress(ByteSpan data, int level) {
  z_stream zs{};
  if (level < -1 || level > 9) level = -1;
  // An empty result means zlib could not start; compressing empty input still gives a header and
  // trailer.
  if (deflateInit2(&zs, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  Bytes out;
  out.resize(deflateBound(&zs, static_cast<uLong>(std::min<size_t>(data.size(), ULONG_MAX))) + 32);
  size_t inPos = 0;
  int ret = Z_OK;
  do {
    const size_t take = std::min<size_t>(data.size() - inPos, UINT_MAX);
    zs.next_in = const_cast<Bytef*>(data.data() + inPos);
    zs.avail_in = static_cast<uInt>(take);
    // True at once for empty data, so Z_FINISH still writes a complete member.
    const bool last = inPos + take == data.size();
    do {
      if (zs.total_out >= out.size()) out.resize(out.size() * 2 + kChunk);
      zs.next_out = out.data() + zs.total_out;
      zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - zs.total_out, UINT_MAX));
      ret = deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
    } while (ret == Z_OK && (zs.avail_in > 0 || (last && ret != Z_STREAM_END)));
    inPos += take;
  } while (inPos < data.size() && ret == Z_OK);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

Result<Bytes> Gzip::Decompress(ByteSpan data, size_t maxOutput) {
  // A member has at least 10 header bytes and 8 trailer bytes.
  if (data.size() < 18) return Error{"gzip: input too short (" + std::to_string(data.size()) + " bytes)"};
  if (data[0] != 0x1F || data[1] != 0x8B) return Error{"gzip: not a gzip stream"};
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) return Error{"gzip: cannot start the decompressor"};
  Bytes out;
  size_t inPos = 0;
  std::uint8_t buf[kChunk];
  std::string error;
  for (;;) {
    const size_t take = std::min<size_t>(data.size() - inPos, UINT_MAX);
    zs.next_in = const_cast<Bytef*>(data.data() + inPos);
    zs.avail_in = static_cast<uInt>(take);
    int ret = Z_OK;
    while (ret == Z_OK) {
      zs.next_out = buf;
      zs.avail_out = sizeof buf;
      ret = inflate(&zs, Z_NO_FLUSH);
      if (ret == Z_NEED_DICT || ret == Z_DATA_ERROR || ret == Z_MEM_ERROR || ret == Z_STREAM_ERROR) {
        error = std::string("gzip: damaged data") + (zs.msg ? std::string(" (") + zs.msg + ")" : "");
        break;
      }
      const size_t produced = sizeof buf - zs.avail_out;
      if (out.size() + produced > maxOutput) {
        error = "gzip: output larger than the limit of " + std::to_string(maxOutput) + " bytes";
        break;
      }
      out.insert(out.end(), buf, buf + produced);
      // With the slice used up this is not yet an error: the outer loop supplies the next slice,
      // or reports a cut if none is left.
      if (ret == Z_BUF_ERROR) {  // no progress possible: input used up
        ret = zs.avail_in == 0 ? Z_BUF_ERROR : Z_DATA_ERROR;
        break;
      }
    }
    if (!error.empty()) break;
    // avail_in is what inflate left unread: with take 100 and 40 left, inPos moves on 60, just
    // past the trailer when a member has ended.
    inPos += take - zs.avail_in;
    if (ret == Z_STREAM_END) {
      if (inPos == data.size()) break;  // done
      if (data.size() - inPos >= 2 && data[inPos] == 0x1F && data[inPos + 1] == 0x8B) {
        // Keeps the gzip mode for the next member; out goes on growing, so maxOutput covers all
        // members together.
        inflateReset(&zs);  // another member follows
        continue;
      }
      error = "gzip: unexpected bytes after the stream";
      break;
    }
    if (inPos >= data.size()) {
      error = "gzip: input cut short";
      break;
    }
    if (ret == Z_DATA_ERROR) {
      error = "gzip: damaged data";
      break;
    }
  }
  inflateEnd(&zs);
  if (!error.empty()) return Error{error};
  return out;
}

}  // namespace platform::data
