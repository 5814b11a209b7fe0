// One chartB and one chartA call on a chart of the largest size they read (23 points, 6 curves),
// off the curves so that the full interpolation runs, against reading the same chart file raw
// through the platform layer in the same run; the ratios are printed at the end (target: 1.5 or
// less). Run it with --benchmark_repetitions=5 on a busy machine: the ratios then use medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "material/chart_file.h"
#include "material/factor_a.h"
#include "material/factor_b.h"
#include "platform/text_file.h"
#include "support/chart_writer.h"
#include "support/installation.h"

namespace {

using vesdoc::testing::Installation;

constexpr const char* kPath = "../data/bench/chart.txt";

struct Sample {
  Sample() {
    inst.makeDirectory("data/bench");
    inst.write("data/bench/chart.txt", vesdoc::testing::chartText(vesdoc::testing::largeChart()));
    inst.enterBin();
  }
  Installation inst;
};

Sample& sample() {
  static Sample s;
  return s;
}

void BM_ChartB(benchmark::State& state) {
  sample();
  for (auto _ : state) {
    const float b = vesdoc::material::chartB(kPath, 3.3e-4f, 265.0f, 0);
    if (b == vesdoc::material::kChartFailure) state.SkipWithError("chartB failed");
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_ChartB)->Unit(benchmark::kMicrosecond);

void BM_ChartA(benchmark::State& state) {
  sample();
  for (auto _ : state) {
    const float a = vesdoc::material::chartA(kPath, 265.0f, 60.0f, 0);
    if (a == vesdoc::material::kChartFailure) state.SkipWithError("chartA failed");
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_ChartA)->Unit(benchmark::kMicrosecond);

// The same file opened by the same path and read whole as raw bytes, nothing else.
void BM_RawRead(benchmark::State& state) {
  sample();
  char block[1 << 13];
  for (auto _ : state) {
    vesdoc::platform::FilePtr f = vesdoc::platform::OpenBinary(kPath, "rb");
    if (!f) state.SkipWithError("open failed");
    std::size_t total = 0;
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, f.get())) > 0) total += n;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);

// Prints each chart function's time over the raw read's after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With --benchmark_repetitions the medians count (the machine may be busy).
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = run.benchmark_name();
      const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      if (name.rfind("BM_ChartB", 0) == 0) chartB_ = t;
      if (name.rfind("BM_ChartA", 0) == 0) chartA_ = t;
      if (name.rfind("BM_RawRead", 0) == 0) raw_ = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (raw_.real > 0 && raw_.cpu > 0) {
      std::printf("chartB / raw read: %.2f real time, %.2f CPU time (target 1.5 or less)\n",
                  chartB_.real / raw_.real, chartB_.cpu / raw_.cpu);
      std::printf("chartA / raw read: %.2f real time, %.2f CPU time (target 1.5 or less)\n",
                  chartA_.real / raw_.real, chartA_.cpu / raw_.cpu);
    }
  }

 private:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  Times chartB_;
  Times chartA_;
  Times raw_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
