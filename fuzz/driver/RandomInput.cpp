// Runs a fuzz target where libFuzzer is missing (compilers other than clang): seeded random
// inputs grown from the files of the seed folders, for a bounded time. An input that crashes the
// target is written to crash-input first; one that runs past the time-out to slow-input.
//   usage: TARGET [-seconds=N] [-seed=N] [-max_len=N] [-timeout=S] SEED_FOLDER...

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// Global because a signal handler receives only the signal number. main stores each input here
// before running it, so OnCrash can find the one that was running.
Bytes g_current;

void WriteFile(const char* name, const Bytes& bytes) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// Uses open and write instead of streams, since those two may be called inside a signal handler.
// Restoring the default action before raising the signal again lets the process still end by that
// signal, so whoever started it sees the crash.
void OnCrash(int sig) {
  const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    if (::write(fd, g_current.data(), g_current.size()) < 0) {
    }
    ::close(fd);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

struct Options {
  double seconds = 10;
  uint64_t seed = 1;
  // Limits mutated inputs only; the seeds themselves run at full length.
  size_t maxLen = 4096;
  double timeout = 10;
  std::vector<std::filesystem::path> folders;
};

// Each prefix counts only at position 0, and the rest of the argument is its value: "-seconds=30"
// drops 9 characters and leaves "30". An argument with no known prefix is taken as a seed folder.
Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name) { return a.substr(std::strlen(name)); };
    if (a.rfind("-seconds=", 0) == 0) o.seconds = std::stod(value("-seconds="));
    else if (a.rfind("-seed=", 0) == 0) o.seed = std::stoull(value("-seed="));
    else if (a.rfind("-max_len=", 0) == 0) o.maxLen = std::stoul(value("-max_len="));
    else if (a.rfind("-timeout=", 0) == 0) o.timeout = std::stod(value("-timeout="));
    else o.folders.emplace_back(a);
  }
  return o;
}

// The list starts with one empty input, so it is never empty and Mutator::Next has something to
// pick even without folders. A folder that cannot be opened sets ec and adds nothing.
std::vector<Bytes> ReadSeeds(const std::vector<std::filesystem::path>& folders) {
  std::vector<Bytes> seeds{Bytes{}};
  for (const auto& folder : folders) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
      std::ifstream in(e.path(), std::ios::binary);
      seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return seeds;
}

// Byte values and 32-bit numbers that tend to reach edge cases of lengths and tags.
constexpr uint8_t kBytes[] = {0, 1, 0x7F, 0x80, 0xFF, '"', '\\', '{', '}', '[', ']', '/', ':', ',', '\n'};
constexpr uint32_t kWords[] = {0, 1, 2, 255, 256, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

class Mutator {
 public:
  Mutator(uint64_t seed, size_t maxLen) : rng_(seed), maxLen_(maxLen) {}

  // Works on a copy of a random seed and applies 1 to 8 mutations. The length is cut only at the
  // end, so inserts may pass maxLen_ in between.
  Bytes Next(const std::vector<Bytes>& seeds) {
    Bytes b = seeds[Pick(seeds.size())];
    const size_t steps = 1 + Pick(8);
    for (size_t i = 0; i < steps; ++i) Mutate(b, seeds);
    if (b.size() > maxLen_) b.resize(maxLen_);
    return b;
  }

 private:
  // The distribution includes both ends, hence n - 1; the test for 0 keeps that from wrapping
  // around.
  size_t Pick(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng_) : 0; }

  void Mutate(Bytes& b, const std::vector<Bytes>& seeds) {
    // One more than the size, so an insert can also land at the end or in an empty input.
    const size_t at = Pick(b.size() + 1);
    switch (Pick(7)) {
      case 0: if (!b.empty()) b[Pick(b.size())] ^= static_cast<uint8_t>(1u << Pick(8)); break;
      case 1: if (!b.empty()) b[Pick(b.size())] = kBytes[Pick(std::size(kBytes))]; break;
      case 2: b.insert(b.begin() + at, static_cast<uint8_t>(Pick(256))); break;
      case 3: {  // cut a piece out
        if (b.empty()) break;
        const size_t from = Pick(b.size());
        // Removes 1 to 8 bytes, stopping at the end: with 10 bytes, from 8 and a pick of 5, the
        // end 14 becomes 10 and two bytes go.
        b.erase(b.begin() + from, b.begin() + std::min(b.size(), from + 1 + Pick(8)));
        break;
      }
      case 4: {  // repeat a piece
        if (b.empty()) break;
        const size_t from = Pick(b.size()), len = 1 + Pick(std::min<size_t>(64, b.size() - from));
        // A copy, because inserting into b invalidates iterators into it.
        const Bytes piece(b.begin() + from, b.begin() + from + len);
        for (size_t n = 1 + Pick(4); n-- > 0;) b.insert(b.begin() + at, piece.begin(), piece.end());
        break;
      }
      case 5: {  // a 32-bit number over four bytes
        if (b.size() < 4) break;
        const uint32_t w = kWords[Pick(std::size(kWords))];
        // The last possible start is size - 4, so four bytes always fit. memcpy allows an
        // unaligned position.
        std::memcpy(b.data() + Pick(b.size() - 3), &w, 4);
        break;
      }
      default: {  // splice in part of another seed
        // May pick the empty first seed, which leaves b as it is.
        const Bytes& other = seeds[Pick(seeds.size())];
        if (other.empty()) break;
        const size_t from = Pick(other.size());
        b.insert(b.begin() + at, other.begin() + from, other.begin() + from + 1 + Pick(other.size() - from));
        break;
      }
    }
  }

  std::mt19937_64 rng_;
  size_t maxLen_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  const std::vector<Bytes> seeds = ReadSeeds(o.folders);
  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnCrash);
  Mutator mutator(o.seed, o.maxLen);
  using Clock = std::chrono::steady_clock;
  // The time starts before the seeds run. They all run however long they take, and mutations get
  // what remains.
  const auto end = Clock::now() + std::chrono::duration<double>(o.seconds);
  uint64_t runs = 0;
  for (const Bytes& s : seeds) {  // every seed as it is, then mutations
    g_current = s;
    LLVMFuzzerTestOneInput(g_current.data(), g_current.size());
    ++runs;
  }
  while (Clock::now() < end) {
    g_current = mutator.Next(seeds);
    const auto t0 = Clock::now();
    LLVMFuzzerTestOneInput(g_current.data(), g_current.size());
    ++runs;
    // Measured around a completed call, so slow-input is written after the target returns, and the
    // run ends with exit code 1.
    if (std::chrono::duration<double>(Clock::now() - t0).count() > o.timeout) {
      WriteFile("slow-input", g_current);
      std::fprintf(stderr, "an input ran past %.1f s (kept as slow-input)\n", o.timeout);
      return 1;
    }
  }
  std::printf("%llu inputs from %zu seeds in %.0f s, seed %llu: no fault\n", static_cast<unsigned long long>(runs),
              seeds.size(), o.seconds, static_cast<unsigned long long>(o.seed));
  return 0;
}
