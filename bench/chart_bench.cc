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
#include "ratio_reporter.h"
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
    vesdoc::platform::FilePtr f =
        vesdoc::platform::OpenBinary(kPath, vesdoc::platform::OpenMode::kRead);
    if (!f) state.SkipWithError("open failed");
    std::size_t total = 0;
    std::size_t n;
    while (f->Read(block, sizeof block, &n) && n > 0) total += n;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  vesdoc::bench::RatioReporter reporter(
      "BM_RawRead", {{"BM_ChartB", "chartB / raw read"}, {"BM_ChartA", "chartA / raw read"}});
  return vesdoc::bench::runWithRatio(argc, argv, reporter);
}
