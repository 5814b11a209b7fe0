// ToEnglishRtf on a result data file of 290 documents (the format's maximum of template lines)
// against a single rewrite of the same file (read whole, written through the scratch file and
// moved over it) in the same run, and how the cost grows with the number of template lines.
// For comparison, the same template names set by one ChangeText call per template line, which
// rewrites the whole file once per document.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "report/language_conversion.h"
#include "report/line_file.h"
#include "suite/gbk.h"
#include "support/session.h"

namespace {

using namespace vesdoc;
using testing::gbk;

constexpr char kFile[] = "C:\\SUITE\\tem\\bench.m01";
constexpr int kSlotsPerDocument = 30;

// A file of documents as hosts write them: a template line, then slot lines, some of them with
// a word of the table.
void writeDocuments(long documents) {
  const std::string words[] = {gbk("Q345R(热轧)"), gbk("扁钢 100x10"), gbk("不锈钢反置等边角钢"),
                               "1.6 MPa", "shell of the vessel, inner diameter 1200 mm"};
  std::string text;
  for (long d = 0; d < documents; ++d) {
    text += "0 part" + std::to_string(d) + ".rtf\r\n";
    for (int k = 1; k <= kSlotsPerDocument; ++k) {
      text += std::to_string(k) + " " + words[k % 5] + "\r\n";
    }
  }
  testing::session().inst.write("tem/bench.m01", text);
}

void BM_ToEnglishRtf(benchmark::State& state) {
  writeDocuments(state.range(0));
  for (auto _ : state) {
    if (report::ToEnglishRtf(kFile) != report::RewriteResult::kRewritten) {
      state.SkipWithError("conversion failed");
    }
  }
  state.counters["lines"] = static_cast<double>(state.range(0) * (kSlotsPerDocument + 1));
}

void BM_SingleRewrite(benchmark::State& state) {
  writeDocuments(state.range(0));
  std::vector<std::string> lines;
  for (auto _ : state) {
    report::readLines(kFile, lines);
    if (!report::replaceLines(kFile, lines)) {
      state.SkipWithError("rewrite failed");
    }
  }
}

void BM_ChangeTextPerTemplateLine(benchmark::State& state) {
  writeDocuments(state.range(0));
  for (auto _ : state) {
    for (long d = 0; d < state.range(0); ++d) {
      const std::string name = "xpart" + std::to_string(d) + ".rtf";
      report::ChangeText(kFile, 0, name.c_str(), static_cast<int>(d + 1));
    }
  }
}

BENCHMARK(BM_ToEnglishRtf)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(290)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleRewrite)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(290)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeTextPerTemplateLine)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(290)
    ->Unit(benchmark::kMillisecond);

// After the usual table: for each number of documents, ToEnglishRtf over the single rewrite,
// and the per-line ChangeText sequence over the single rewrite (medians with repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = run.run_name.function_name;
      times_[std::atol(run.run_name.args.c_str())][name] = {run.GetAdjustedRealTime(),
                                                            run.GetAdjustedCPUTime()};
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (auto& [documents, t] : times_) {
      const Times rewrite = t["BM_SingleRewrite"];
      if (rewrite.real <= 0 || rewrite.cpu <= 0) continue;
      const Times conversion = t["BM_ToEnglishRtf"];
      std::printf("%5ld documents: ToEnglishRtf / single rewrite %.2f real, %.2f CPU", documents,
                  conversion.real / rewrite.real, conversion.cpu / rewrite.cpu);
      if (t.count("BM_ChangeTextPerTemplateLine") != 0) {
        const Times perLine = t["BM_ChangeTextPerTemplateLine"];
        std::printf("; ChangeText per template line / single rewrite %.0f real, %.0f CPU",
                    perLine.real / rewrite.real, perLine.cpu / rewrite.cpu);
      }
      std::printf("\n");
    }
  }

 private:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  std::map<long, std::map<std::string, Times>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
