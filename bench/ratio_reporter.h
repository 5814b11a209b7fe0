// A console reporter that also prints the time of one benchmark over that of another in the
// same run (the medians with --benchmark_repetitions, else the single runs).
#ifndef VESDOC_BENCH_RATIO_REPORTER_H_
#define VESDOC_BENCH_RATIO_REPORTER_H_

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace vesdoc::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Benchmarks whose names start with measured and baseline; label names the ratio.
  RatioReporter(std::string measured, std::string baseline, std::string label)
      : measuredName_(std::move(measured)),
        baselineName_(std::move(baseline)),
        label_(std::move(label)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      if (name.rfind(measuredName_, 0) == 0)
        measured_ = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      if (name.rfind(baselineName_, 0) == 0)
        baseline_ = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (baseline_.real > 0 && baseline_.cpu > 0) {
      std::printf("%s: %.2f real time, %.2f CPU time (target 1.5 or less)\n", label_.c_str(),
                  measured_.real / baseline_.real, measured_.cpu / baseline_.cpu);
    }
  }

 private:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  std::string measuredName_, baselineName_, label_;
  Times measured_, baseline_;
};

// Runs the benchmarks of the program with a RatioReporter.
inline int runWithRatio(int argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace vesdoc::bench

#endif  // VESDOC_BENCH_RATIO_REPORTER_H_
