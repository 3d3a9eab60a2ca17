/*
 * Steps a set of Apps by hand: one round advances them all by the same delta, in the order they
 * were added, and counts as one frame however many there are. StepUntil and RunUntil build on Step
 * and test the condition before each frame. Temporary folders are recorded in tempDirs_ and stay
 * until the harness is destroyed, so they outlive a removed App.
 */
#include "platform/core/Harness.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

Harness::Harness(double dtSeconds) : dt_(dtSeconds) {}

// Apps go first, newest to oldest, so that none is still running when its folder is deleted.
// Setting BRISORA_KEEP_TEST_DATA to any value keeps the folders.
Harness::~Harness() {
  while (!apps_.empty()) apps_.pop_back();
  if (std::getenv("BRISORA_KEEP_TEST_DATA")) return;
  std::error_code ec;
  for (const auto& d : tempDirs_) fs::remove_all(d, ec);
}

fs::path Harness::NewTempDir() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart and the counter separates folders within one
  // run. Ids can be reused, so a leftover folder of the same name is cleared first.
  fs::path dir = fs::temp_directory_path() /
                 ("brisora-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  tempDirs_.push_back(dir);
  return dir;
}

fs::path Harness::NewDirWith(const std::vector<std::pair<std::string, std::string>>& files) {
  const fs::path dir = NewTempDir();
  for (const auto& [path, text] : files) {
    fs::create_directories((dir / path).parent_path());
    std::ofstream(dir / path, std::ios::binary) << text;
  }
  return dir;
}

App& Harness::AddAppWithResources(const std::vector<std::pair<std::string, std::string>>& files) {
  AppConfig config;
  config.resourceDir = NewDirWith(files);
  return AddApp(std::move(config));
}

App& Harness::AddApp(AppConfig config) {
  if (config.dataDir.empty()) config.dataDir = NewTempDir();
  if (config.name == "app") config.name = "app" + std::to_string(apps_.size());
  apps_.push_back(std::make_unique<App>(std::move(config)));
  return *apps_.back();
}

void Harness::RemoveApp(App& app) {
  std::erase_if(apps_, [&](const std::unique_ptr<App>& a) { return a.get() == &app; });
}

void Harness::Step(int frames) {
  for (int f = 0; f < frames; ++f) {
    ++frames_;
    // Indexed, with the size read anew, so an App added during a step does not break the loop.
    for (size_t i = 0; i < apps_.size(); ++i) apps_[i]->Step(dt_);
  }
}

// Rounds up to whole frames: 0.51 s at 1/60 is 30.6, so 31 frames. The small subtraction keeps a
// rounding error from adding a frame.
void Harness::StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / dt_ - 1e-9))); }

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int f = 0; f < maxFrames; ++f) {
    if (done()) return true;
    Step(1);
  }
  return done();
}

bool Harness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  using Wall = std::chrono::steady_clock;
  // Fixed before the fast frames, so their time counts against the budget too.
  const Wall::time_point giveUp = Wall::now() + std::chrono::duration_cast<Wall::duration>(
                                                    std::chrono::duration<double>(wallBudget_));
  for (int f = 0; f < maxFrames; ++f) {
    if (done()) return true;
    Step(1);
  }
  const auto frame = std::chrono::duration_cast<Wall::duration>(std::chrono::duration<double>(dt_));
  Wall::time_point next = Wall::now();
  while (!done()) {
    if (Wall::now() >= giveUp) return false;
    next += frame;
    std::this_thread::sleep_until(next);
    Step(1);
  }
  return true;
}

}  // namespace platform
