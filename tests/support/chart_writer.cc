/*
 * Builds sample charts as tables and turns any Chart into chart file text. chartText writes the
 * two counts, three chart-wide numbers, the A grid, then each curve's value and modulus followed
 * by its B values. The sample builders fill the A grid first, because curveB computes one B for
 * each A in it.
 */
#include "support/chart_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vesdoc::testing {
namespace {

// The shortest text that reads back as exactly this float.
std::string number(float v) {
  char buf[40];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating NUL, so the length comes from r.ptr.
  return std::string(buf, r.ptr);
}

// v to four significant digits, as the values read off a printed chart are.
float fourDigits(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return std::strtof(buf, nullptr);
}

std::string integer(int v) { return std::to_string(v); }

// A grid rising geometrically from first to last.
std::vector<float> geometric(int count, double first, double last) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) {
    // Needs count of at least 2, as the exponent divides by count - 1. With 14 points from 1e-5 to
    // 0.1, each is 10^(4/13), about 2.03 times, the one before.
    out.push_back(static_cast<float>(first * std::pow(last / first, double(i) / (count - 1))));
  }
  return out;
}

// B along a curve: the elastic line up to the knee, then flattening towards bMax.
std::vector<float> curveB(const std::vector<float>& aGrid, double modulus, double bMax) {
  std::vector<float> out;
  for (float a : aGrid) {
    const double elastic = 2.0 * a * modulus / 3.0;
    // For small A this is close to elastic + 1, for large A it nears bMax + 1. With modulus 1.03e5
    // and bMax 45, A = 1e-5 gives about 1.69 and A = 0.1 about 46.
    out.push_back(static_cast<float>(elastic * bMax / std::hypot(elastic, bMax) + 1.0));
  }
  return out;
}

}  // namespace

std::string chartText(const Chart& chart, ChartLayout layout) {
  const char* sep = layout == ChartLayout::kOneALine ? "\n" : " ";
  std::string out;
  // An explicit count changes only this header; the lists below are still written in full, so a
  // test can make the two disagree.
  const int points = chart.pointCount >= 0 ? chart.pointCount : int(chart.aGrid.size());
  const int curves = chart.curveCount >= 0 ? chart.curveCount : int(chart.curves.size());
  out += integer(points) + sep + integer(curves) + "\n";
  out += number(chart.aMax) + sep + number(chart.unused) + sep + number(chart.bElastic) + "\n";
  // The separator also follows the last value, so with kOneALine an empty line ends the list.
  for (float a : chart.aGrid) out += number(a) + sep;
  out += "\n";
  for (const ChartCurve& c : chart.curves) {
    out += number(c.value) + sep + number(c.modulus) + "\n";
    for (float b : c.b) out += number(b) + sep;
    out += "\n";
  }
  return out;
}

Chart standardChart() {
  Chart c{0.01f, 0.0f, 20.0f, {2e-5f, 5e-5f, 1.5e-4f, 6e-4f, 2.5e-3f, 1e-2f}, {}};
  c.curves = {
      {100.0f, 1.97e5f, {2.6f, 6.5f, 19.0f, 62.0f, 96.0f, 110.0f}},
      {200.0f, 1.86e5f, {2.4f, 6.1f, 17.5f, 55.0f, 84.0f, 97.0f}},
      {400.0f, 1.66e5f, {2.2f, 5.4f, 15.6f, 45.0f, 66.0f, 75.0f}},
  };
  return c;
}

Chart copperChart() {
  Chart c{0.1f, 0.0f, 4.0f, geometric(14, 1e-5, 0.1), {}};
  c.curves = {{150.0f, 1.03e5f, curveB(c.aGrid, 1.03e5, 45.0)}};
  return c;
}

Chart nickelChart() {
  Chart c{0.05f, 0.0f, 12.0f, geometric(24, 1e-5, 0.05), {}};
  for (int k = 0; k < 9; ++k) {
    const double modulus = 2.1e5 - 8e3 * k;
    c.curves.push_back({40.0f + 60.0f * k, static_cast<float>(modulus),
                        curveB(c.aGrid, modulus, 180.0 - 12.0 * k)});
  }
  return c;
}

Chart largeChart() {
  Chart c{0.1f, 0.0f, 15.0f, geometric(23, 1e-5, 0.1), {}};
  // Rounded before the curves are computed, so that each B belongs to the A value that is written.
  for (float& a : c.aGrid) a = fourDigits(a);
  for (int k = 0; k < 6; ++k) {
    const double modulus = 2.0e5 - 9e3 * k;
    c.curves.push_back({20.0f + 100.0f * k, static_cast<float>(modulus),
                        curveB(c.aGrid, modulus, 160.0 - 15.0 * k)});
    for (float& b : c.curves.back().b) b = fourDigits(b);
  }
  return c;
}

Chart yieldChart() {
  Chart c{0.02f, 0.0f, 30.0f, geometric(8, 1e-5, 0.02), {}};
  c.curves = {{300.0f, 2.0e5f, curveB(c.aGrid, 2.0e5, 150.0)},
              {400.0f, 2.0e5f, curveB(c.aGrid, 2.0e5, 200.0)}};
  return c;
}

}  // namespace vesdoc::testing
