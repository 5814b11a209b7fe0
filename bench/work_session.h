// The session of a benchmark program, with a folder "work" beside BIN for the files that the
// hosts would keep elsewhere, so that tem holds only what the library writes.
#ifndef VESDOC_BENCH_WORK_SESSION_H_
#define VESDOC_BENCH_WORK_SESSION_H_

#include "support/session.h"

namespace vesdoc::bench {

inline testing::Session& workSession() {
  static testing::Session& s = [](testing::Session& s) -> testing::Session& {
    s.inst.makeDirectory("work");
    return s;
  }(testing::session());
  return s;
}

}  // namespace vesdoc::bench

#endif  // VESDOC_BENCH_WORK_SESSION_H_
