/*
 * Writes charts held in memory out as text, reads them back with readChart and compares the arrays
 * number by number. The other tests damage the text or the counts and expect a refusal. Two zeros
 * for the expected counts accept whatever the file states within the given capacity, while the
 * copper counts demand an exact match. put() writes to the same file each time, so a chart has to
 * be read before the next one is written.
 */
#include "material/chart_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/chart_writer.h"
#include "support/fixture.h"

namespace vesdoc::material {
namespace {

using testing::Chart;
using testing::ChartLayout;
using testing::chartText;

class ChartFileTest : public testing::InstallationTest {
 protected:
  // Writes text as data/chart.txt and returns the path the library is given.
  const char* put(const std::string& text) {
    inst.write("data/chart.txt", text);
    return "../data/chart.txt";
  }
};

// The counts are asserted first because the loops index the arrays by them; a failed assertion
// leaves this helper but not the calling test. The B values lie curve after curve: with 23 points,
// the first value of the second curve is at index 23.
void expectHolds(const ChartArrays& got, const Chart& want) {
  ASSERT_EQ(got.pointCount, static_cast<short>(want.aGrid.size()));
  ASSERT_EQ(got.curveCount, static_cast<short>(want.curves.size()));
  EXPECT_EQ(got.header[0], want.aMax);
  EXPECT_EQ(got.header[1], want.unused);
  EXPECT_EQ(got.header[2], want.bElastic);
  for (std::size_t i = 0; i < want.aGrid.size(); ++i) EXPECT_EQ(got.aGrid[i], want.aGrid[i]);
  for (std::size_t k = 0; k < want.curves.size(); ++k) {
    EXPECT_EQ(got.curveValues[k], want.curves[k].value);
    EXPECT_EQ(got.moduli[k], want.curves[k].modulus);
    for (std::size_t i = 0; i < want.aGrid.size(); ++i) {
      EXPECT_EQ(got.bTable[k * want.aGrid.size() + i], want.curves[k].b[i]) << k << " " << i;
    }
  }
}

// Line ends count as plain white space between numbers, so the same chart has to come out of
// either layout.
TEST_F(ChartFileTest, ReadsTheSameWhateverTheLineLayout) {
  const Chart chart = testing::standardChart();
  for (ChartLayout layout : {ChartLayout::kOneALine, ChartLayout::kFewLines}) {
    ChartArrays got;
    ASSERT_TRUE(readChart(put(chartText(chart, layout)), 0, 0, kChartCapacity, got));
    expectHolds(got, chart);
  }
  // CR LF line ends, tabs and what follows the chart do not matter either.
  std::string text = chartText(chart, ChartLayout::kOneALine);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n\t") : std::string(1, c);
  ChartArrays got;
  // The text behind the last number must not matter, even where it is no number: reading stops
  // once the counts are satisfied.
  ASSERT_TRUE(readChart(put(crlf + "garbage 1 2 3"), 0, 0, kChartCapacity, got));
  expectHolds(got, chart);
}

TEST_F(ChartFileTest, CopperChartIsReadAsFourteenPointsOneCurve) {
  const Chart chart = testing::copperChart();
  ChartArrays got;
  ASSERT_TRUE(readChart(put(chartText(chart)), kCopperPoints, kCopperCurves, kChartCapacity, got));
  expectHolds(got, chart);
  // Counts of a copper chart other than 14 and 1 make it unreadable.
  Chart other = chart;
  // The point is removed from the grid and from the curve, so the file stays consistent with 13
  // points and can be refused for its count alone.
  other.aGrid.pop_back();
  other.curves[0].b.pop_back();
  EXPECT_FALSE(readChart(put(chartText(other)), kCopperPoints, kCopperCurves, kChartCapacity, got));
}

TEST_F(ChartFileTest, MissingFileIsUnreadable) {
  ChartArrays got;
  EXPECT_FALSE(readChart("../data/none.txt", 0, 0, kChartCapacity, got));
  EXPECT_FALSE(readChart("", 0, 0, kChartCapacity, got));
}

TEST_F(ChartFileTest, TruncatedFileIsUnreadable) {
  // Cut after every number but the last: each cut file misses at least one number.
  const std::string text = chartText(testing::standardChart(), ChartLayout::kOneALine);
  std::size_t lastEnd = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '\n' && text[i - 1] != '\n') lastEnd = i;
  }
  // Cuts fall right behind a number, at a line end that does not follow another one. The bound
  // leaves out the cut behind the last number, since that file would still hold the whole chart.
  for (std::size_t i = 1; i < lastEnd; ++i) {
    if (text[i] != '\n' || text[i - 1] == '\n') continue;
    ChartArrays got;
    EXPECT_FALSE(readChart(put(text.substr(0, i)), 0, 0, kChartCapacity, got)) << i;
  }
  // The uncut text has to be readable, or the refusals above would prove nothing.
  ChartArrays got;
  EXPECT_TRUE(readChart(put(text), 0, 0, kChartCapacity, got));
}

// The cases sit on both sides of each limit: two points and two curves are the least, 23 by 6 the
// most for kChartCapacity, 24 by 9 for kNickelBCapacity. kNickelACapacity takes 9 curves but not a
// 24th point.
TEST_F(ChartFileTest, CountsOutsideTheLimitsAreUnreadable) {
  // A chart of the given size, filled with plausible values.
  auto sized = [](int points, int curves) {
    Chart c{0.01f, 0.0f, 20.0f, {}, {}};
    for (int i = 0; i < points; ++i) c.aGrid.push_back(1e-5f * (i + 1));
    for (int k = 0; k < curves; ++k) {
      c.curves.push_back({100.0f * (k + 1), 2e5f, std::vector<float>(points, 10.0f + k)});
    }
    return c;
  };
  struct Case {
    int points, curves;
    ChartCapacity capacity;
    bool readable;
  } cases[] = {
      {2, 2, kChartCapacity, true},      {1, 2, kChartCapacity, false},
      {2, 1, kChartCapacity, false},     {23, 6, kChartCapacity, true},
      {24, 6, kChartCapacity, false},    {23, 7, kChartCapacity, false},
      {24, 9, kNickelBCapacity, true},   {25, 9, kNickelBCapacity, false},
      {24, 10, kNickelBCapacity, false}, {24, 9, kNickelACapacity, false},
      {23, 9, kNickelACapacity, true},   {0, 0, kChartCapacity, false},
  };
  for (const Case& c : cases) {
    ChartArrays got;
    EXPECT_EQ(readChart(put(chartText(sized(c.points, c.curves))), 0, 0, c.capacity, got),
              c.readable)
        << c.points << "x" << c.curves;
  }
  // Negative counts and counts beyond 16 bits.
  for (const char* head : {"-3 2", "3 -2", "70000 2", "3 65538"}) {
    // 65538 would become 2, a permitted count, if it were cut to 16 bits, so the range has to be
    // checked on the number as read.
    ChartArrays got;
    EXPECT_FALSE(
        readChart(put(std::string(head) + " 1 1 1 1 1 1 1 1 1"), 0, 0, kNickelBCapacity, got))
        << head;
  }
}

TEST_F(ChartFileTest, NonNumberIsUnreadable) {
  std::string text = chartText(testing::standardChart(), ChartLayout::kOneALine);
  // The "x" goes in front of the first number after the two counts. No number is missing, so the
  // refusal comes from the unreadable one and not from a short file.
  const std::size_t pos = text.find('\n', text.find('\n') + 1);  // after the curve count
  ChartArrays got;
  EXPECT_FALSE(readChart(put(text.substr(0, pos + 1) + "x" + text.substr(pos + 1)), 0, 0,
                         kChartCapacity, got));
}

}  // namespace
}  // namespace vesdoc::material
