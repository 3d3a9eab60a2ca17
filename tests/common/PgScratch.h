#pragma once
// A throwaway PostgreSQL cluster for one test (scripts/pg-scratch in a TempDir), stopped and
// removed with the object. Where the machine has no PostgreSQL server, available() is false and
// reason() says why: the test skips.

#include <string>

#include "tests/common/TempDir.h"

namespace testkit {

class PgScratch {
 public:
  PgScratch();
  ~PgScratch();
  PgScratch(const PgScratch&) = delete;
  PgScratch& operator=(const PgScratch&) = delete;

  bool available() const { return !conninfo_.empty(); }
  const std::string& reason() const { return reason_; }
  // Connection settings (libpq key=value) of the cluster's database.
  const std::string& conninfo() const { return conninfo_; }

 private:
  TempDir dir_;
  std::string conninfo_, reason_;
};

}  // namespace testkit
