// dottortf on a 5 MB template holding 10 000 slot markers, against a plain block copy of the
// same bytes in the same run; the ratio of the two is printed at the end (target: 1.5 or less).
// The machine's load moves both; --benchmark_repetitions=9 compares their medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ratio_reporter.h"
#include "support/session.h"
#include "vesdoc/vesdoc.h"

namespace {

constexpr std::size_t kTemplateBytes = 5 << 20;
constexpr int kMarkers = 10000;
constexpr int kSlots = 999;

// RTF-like text with a marker every kTemplateBytes / kMarkers bytes, cycling through the slots.
std::string makeTemplate() {
  const std::string line = "\\par\\pard\\qj\\f1\\fs21 {\\cf1 calculation text } ";
  std::string filler;
  while (filler.size() < kTemplateBytes / kMarkers - 6) filler += line;
  filler.resize(kTemplateBytes / kMarkers - 6);
  std::string out = "{\\rtf1\\ansi\\ansicpg936 ";
  out.reserve(kTemplateBytes);
  for (int m = 0; m < kMarkers; ++m) {
    char marker[8];
    std::snprintf(marker, sizeof marker, "$$$%03d", m % kSlots + 1);
    out += filler;
    out += marker;
  }
  out.resize(kTemplateBytes - 1, ' ');
  return out + "}";
}

// The session's installation with a print list, its result data file and the big template.
vesdoc::testing::Session& sample() {
  static vesdoc::testing::Session& s = []() -> vesdoc::testing::Session& {
    vesdoc::testing::Session& session = vesdoc::testing::session();
    std::string data = "0 big.rtf\r\n";
    for (int k = 1; k <= kSlots; ++k) data += std::to_string(k) + " 1234.56 MPa\r\n";
    session.inst.write("tem/big.m01", data);
    session.inst.write("dot/print.ctr", "..\\tem\\big.m01");
    session.inst.write("dot/big.rtf", makeTemplate());
    return session;
  }();
  return s;
}

void BM_Dottortf(benchmark::State& state) {
  vesdoc::testing::Session& s = sample();
  for (auto _ : state) {
    if (dottortf(1) != 0) state.SkipWithError("dottortf failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTemplateBytes));
  if (!s.fake.messages.empty()) state.SkipWithError("unexpected message");
}
BENCHMARK(BM_Dottortf)->Unit(benchmark::kMillisecond);

// The same bytes copied block by block with the C library, nothing else.
void BM_BlockCopy(benchmark::State& state) {
  vesdoc::testing::Session& s = sample();
  const std::string from = s.inst.path("dot/big.rtf");
  const std::string to = s.inst.path("tem/copy.rtf");
  std::vector<char> block(1 << 16);
  for (auto _ : state) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    std::size_t n;
    while ((n = std::fread(block.data(), 1, block.size(), in)) > 0) {
      std::fwrite(block.data(), 1, n, out);
    }
    std::fclose(out);
    std::fclose(in);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTemplateBytes));
}
BENCHMARK(BM_BlockCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  vesdoc::bench::RatioReporter reporter("BM_Dottortf", "BM_BlockCopy", "dottortf / block copy");
  return vesdoc::bench::runWithRatio(argc, argv, reporter);
}
