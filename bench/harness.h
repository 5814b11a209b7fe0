// The benchmark runner of every program in bench/, the same on both builds: each case pits one
// call of the library (measured) against a reference, almost always the raw file work that the
// call is bound to do, written with the C library alone. Repetitions of the two sides alternate
// in one run (measured first in even repetitions, the reference first in odd ones), so that the
// machine's load moves both alike; the ratio printed is the median of the per-repetition ratios
// of time per call, in CPU time and in wall time.
//
// Options: --reps=N (repetitions, default 9), --min-time=S (seconds a side runs per repetition,
// default 0.05, under Wine 0.2), --filter=TEXT (only cases whose road or workload holds TEXT),
// --skip=TEXT (not those; TEXT may name alternatives separated by '|'), --list.
// Besides the table, each case prints one line for the scripts:
//   @result<TAB>road<TAB>workload<TAB>cpu ratio<TAB>wall ratio<TAB>goal<TAB>measured us<TAB>
//   reference us<TAB>peak memory KiB
#ifndef VESDOC_BENCH_HARNESS_H_
#define VESDOC_BENCH_HARNESS_H_

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vesdoc::bench {

struct Side {
  // One call; false when it failed (the case is then reported as failed and not timed).
  std::function<bool()> call;
  // Untimed, before every call of this side (an emptied folder, a file put back); may be empty.
  std::function<void()> reset;
};

struct Case {
  std::string road;
  std::string workload;
  Side measured;
  Side reference;
  // What the reference is, for the table ("raw file work", "block copy", "2 000 documents").
  std::string versus = "raw file work";
  double goal = 1.5;  // the ratio the case should stay at or below
  int reps = 0;       // at most this many repetitions (long calls); 0: as the options say
};

// Runs the cases with the options of argv; returns 1 when a call failed, else 0.
int run(int argc, char** argv, const std::vector<Case>& cases);

// Process CPU time and wall time in seconds, and the peak memory of the process so far (KiB).
double cpuSeconds();
double wallSeconds();
std::size_t peakMemoryKiB();

// True when the program runs under Wine, whose CPU clock is too coarse for short calls.
bool underWine();

}  // namespace vesdoc::bench

#endif  // VESDOC_BENCH_HARNESS_H_
