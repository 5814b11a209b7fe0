// Chart files from readable C++ tables, for the tests, the benchmarks and the fuzz seeds.
#ifndef VESDOC_TESTS_SUPPORT_CHART_WRITER_H_
#define VESDOC_TESTS_SUPPORT_CHART_WRITER_H_

#include <string>
#include <vector>

namespace vesdoc::testing {

struct ChartCurve {
  float value;    // temperature, or room-temperature yield strength
  float modulus;  // elastic modulus of the curve
  std::vector<float> b;
};

struct Chart {
  float aMax;
  float unused;
  float bElastic;
  std::vector<float> aGrid;
  std::vector<ChartCurve> curves;
  // Counts written in the file; negative: the sizes of aGrid and curves.
  int pointCount = -1;
  int curveCount = -1;
};

enum class ChartLayout { kOneALine, kFewLines };

// The chart as the text of a chart file: each number in the shortest form that reads back as
// exactly its float, '\n' line ends.
std::string chartText(const Chart& chart, ChartLayout layout = ChartLayout::kFewLines);

// Sample charts, small but shaped like the real ones (B rising with A, curves by temperature).
// A standard chart: 6 points, curves at 100, 200 and 400 degrees.
Chart standardChart();
// A copper chart: one curve of 14 points at 150 degrees.
Chart copperChart();
// A nickel-alloy chart: 24 points and 9 curves (the largest that factor B of nickel reads).
Chart nickelChart();
// A chart of the largest size that chartB and chartA read: 23 points, 6 curves 20 .. 520, its
// values to four significant digits as on a printed chart.
Chart largeChart();
// A yield-parameter chart: curves at yield strengths 300 and 400 MPa.
Chart yieldChart();

}  // namespace vesdoc::testing

#endif  // VESDOC_TESTS_SUPPORT_CHART_WRITER_H_
