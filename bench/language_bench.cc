// ToEnglishRtf on a result data file of 290 documents (the format's maximum of template lines)
// against a single rewrite of the same file (read whole, written through the scratch file and
// moved over it) in the same run, and how the cost grows with the number of template lines.
// For comparison, the same template names set by one ChangeText call per template line, which
// rewrites the whole file once per document.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "report/language_conversion.h"
#include "report/line_file.h"
#include "support/gbk.h"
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
    if (report::rewriteThroughScratch(report::kConversionScratch, kFile, lines) !=
        report::WriteStatus::kWritten) {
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

}  // namespace

BENCHMARK_MAIN();
