// One installation for a whole program run (benchmarks, fuzz targets): a fresh installation in
// a temporary directory with the fake platform installed and BIN current, made on first use.
#ifndef VESDOC_TESTS_SUPPORT_SESSION_H_
#define VESDOC_TESTS_SUPPORT_SESSION_H_

#include "support/fake_platform.h"
#include "support/installation.h"

namespace vesdoc::testing {

struct Session {
  Session() { inst.enterBin(); }
  Installation inst;
  FakePlatform fake;
  ScopedPlatform scoped{&fake};
};

// The program's session, made on the first call and kept to the end of the run.
inline Session& session() {
  static Session s;
  return s;
}

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_SESSION_H_
