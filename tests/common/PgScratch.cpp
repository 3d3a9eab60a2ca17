/*
 * Runs the script's start command and judges it by exit status and printed text: success fills
 * `conninfo_`, failure fills `reason_`. A non-empty `conninfo_` is also what tells the destructor
 * that there is a cluster to stop.
 */
#include "tests/common/PgScratch.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace testkit {

namespace {

const std::string kScript = std::string(BRISORA_SOURCE_ROOT) + "/scripts/pg-scratch";

}  // namespace

PgScratch::PgScratch() {
  const std::string cmd = kScript + " start '" + dir_.path().string() + "' 2>&1";
  FILE* out = popen(cmd.c_str(), "r");
  if (!out) {
    reason_ = "cannot run scripts/pg-scratch";
    return;
  }
  std::string text;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, out)) text.append(buf, n);
  const int status = pclose(out);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    // Keeps the last line only, as stderr is mixed in. For a single line rfind gives npos, and
    // npos + 1 wraps to 0, which takes the whole text.
    conninfo_ = text.substr(text.rfind('\n') + 1);
    return;
  }
  reason_ = WIFEXITED(status) && WEXITSTATUS(status) == 3 ? "no PostgreSQL server here (initdb)"
                                                            : "scratch PostgreSQL did not start: " + text;
}

PgScratch::~PgScratch() {
  if (!available()) return;
  // This body runs before `dir_` is destroyed, so the stop command still finds the folder.
  const std::string cmd = kScript + " stop '" + dir_.path().string() + "'";
  [[maybe_unused]] const int rc = std::system(cmd.c_str());
}

}  // namespace testkit
