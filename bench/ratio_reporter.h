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
  // One ratio: the benchmark whose name starts with measured over the baseline, named label.
  struct Ratio {
    std::string measured;
    std::string label;
  };

  RatioReporter(std::string measured, std::string baseline, std::string label)
      : RatioReporter(std::move(baseline), {{std::move(measured), std::move(label)}}) {}
  RatioReporter(std::string baseline, std::vector<Ratio> ratios)
      : baselineName_(std::move(baseline)), ratios_(std::move(ratios)), measured_(ratios_.size()) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      for (std::size_t i = 0; i < ratios_.size(); ++i) {
        if (name.rfind(ratios_[i].measured, 0) == 0) measured_[i] = t;
      }
      if (name.rfind(baselineName_, 0) == 0) baseline_ = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (baseline_.real <= 0 || baseline_.cpu <= 0) return;
    for (std::size_t i = 0; i < ratios_.size(); ++i) {
      std::printf("%s: %.2f real time, %.2f CPU time (target 1.5 or less)\n",
                  ratios_[i].label.c_str(), measured_[i].real / baseline_.real,
                  measured_[i].cpu / baseline_.cpu);
    }
  }

 private:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  std::string baselineName_;
  std::vector<Ratio> ratios_;
  std::vector<Times> measured_;
  Times baseline_;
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
