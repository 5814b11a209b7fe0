#include "material/factors_ab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/chart_test.h"
#include "support/geometry_table_writer.h"
#include "support/material_test.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::testing {
namespace {

// A geometry table with some curvature in both directions, so that a wrong cell or weight
// shows: log10 A falls with Do/de and L/Do, values from about 0.05 down to 1.2e-5.
double tableLog(int r, int c) {
  return -1.3 - 3.0 * r / 23.0 - 0.6 * c / 33.0 + 0.03 * std::sin(1.7 * r + 0.9 * c);
}
float tableValue(int r, int c) { return static_cast<float>(std::pow(10.0, tableLog(r, c))); }

std::vector<float> asFloats(const std::vector<double>& v) { return {v.begin(), v.end()}; }

double thinShell(double L, double D) {
  return 1.3 * std::pow(D, -1.5) / (L - 0.45 * std::pow(D, -0.5));
}

// Factor A at (L, D) worked out directly: the cell from a binary search over the inner grid
// points, log10 A bilinear in log10 L and in D; above the row of 800 the thin-shell formula.
double expectedA(float L, float D) {
  const std::vector<float> lg = asFloats(kGeometryLengthRatios);
  const std::vector<float> dg = asFloats(kGeometryDiameterRatios);
  const int i = int(std::lower_bound(lg.begin() + 1, lg.end() - 1, L) - (lg.begin() + 1));
  const int j = int(std::lower_bound(dg.begin() + 1, dg.end() - 1, D) - (dg.begin() + 1));
  if (j == int(dg.size()) - 2) return thinShell(L, D);
  const double tx = (std::log10(double{L}) - std::log10(double{lg[i]})) /
                    (std::log10(double{lg[i + 1]}) - std::log10(double{lg[i]}));
  const double ty = (double{D} - dg[j]) / (double{dg[j + 1]} - dg[j]);
  auto v = [](int r, int c) { return std::log10(double{tableValue(r, c)}); };
  const double l = (1 - tx) * (1 - ty) * v(j, i) + tx * (1 - ty) * v(j, i + 1) +
                   (1 - tx) * ty * v(j + 1, i) + tx * ty * v(j + 1, i + 1);
  return std::pow(10.0, l);
}

// B charts whose curves are power laws, B = k(T) A^0.5 with log10 k falling linearly in T: on
// log axes every interpolation of the chart functions is then exact, so B and A have closed
// forms.
double logK(double t) { return 3.0 - 0.001 * (t - 100.0); }
double lawB(double a, double t) { return std::pow(10.0, logK(t)) * std::sqrt(a); }
double lawA(double b, double t) { return std::pow(b / std::pow(10.0, logK(t)), 2.0); }

Chart lawChart(const std::vector<float>& temperatures) {
  Chart chart{0.1f, 0.0f, 1.0f, {1e-5f, 1e-4f, 1e-3f, 1e-2f, 1e-1f}, {}};
  for (float t : temperatures) {
    ChartCurve curve{t, 2.0e5f, {}};
    for (float a : chart.aGrid) curve.b.push_back(static_cast<float>(lawB(a, t)));
    chart.curves.push_back(curve);
  }
  return chart;
}

void expectRelative(double actual, double expected, double tolerance = 2e-5) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance);
}

class FactorsTest : public ChartTest {
 protected:
  FactorsTest() { inst.write("data/ga.dat", geometryTableBytes(tableValue)); }

  int valueab(const std::string& path, float L, float D, float* A, float temperature, float* B,
              short mode, short language = 1) {
    std::vector<char> buf(path.begin(), path.end());
    buf.push_back('\0');
    return ::m71_valueab(&host, buf.data(), L, D, A, temperature, B, mode, language, 10.0f, 1);
  }

  static float geometryA(float L, float D) {
    return material::factorA(material::kLengthRatioCount, material::kDiameterRatioCount,
                             material::lengthRatioGrid, material::diameterRatioGrid, L, D, 1, 0, 1);
  }

  m71 host{-1.0f, 0x5A5A5A5A, 0.0f, 1, 0.0f, 0};
};

TEST_F(FactorsTest, FactorAInterpolatesTheGeometryTable) {
  struct Case {
    float L, D;
  } cases[] = {
      {3.0f, 100.0f},   // a node
      {0.05f, 4.0f},    // the first node
      {50.0f, 800.0f},  // the last node that is read
      {0.3f, 15.0f},    // a node whose float lies just above the printed grid value
      {2.2f, 90.0f},    // inside a cell
      {0.055f, 4.5f},   // the first cell
      {45.0f, 700.0f},  // the last cell
      {1.0f, 799.0f},   // the row of 800 is the upper end of the last cell
      {0.7f, 5.0f},     // Do/de equal to a grid value selects the cell that ends there
      {0.03f, 100.0f},  // outside the length grid the end cells extrapolate
      {70.0f, 100.0f}, {1.0f, 3.0f},  // and so does Do/de below 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.L) + ", " + std::to_string(c.D));
    expectRelative(geometryA(c.L, c.D), expectedA(c.L, c.D));
  }
  // A node gives the table's value itself.
  EXPECT_FLOAT_EQ(geometryA(3.0f, 100.0f), tableValue(13, 20));
  EXPECT_FLOAT_EQ(geometryA(50.0f, 800.0f), tableValue(22, 33));
}

TEST_F(FactorsTest, ThinShellFormulaAboveTheRowOf800WithoutReadingValues) {
  // Zeros would fail on the log axis: above 800 no value is read.
  inst.write("data/ga.dat", std::string(material::kGeometryTableBytes, '\0'));
  struct Case {
    float L, D;
  } cases[] = {{0.5f, 900.0f}, {0.05f, 1000.0f}, {50.0f, 5000.0f}, {3.0f, 800.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.D);
    expectRelative(geometryA(c.L, c.D), thinShell(c.L, c.D), 1e-6);
  }
  expectRelative(geometryA(0.5f, 900.0f), 9.927e-5, 1e-4);
  EXPECT_EQ(geometryA(0.5f, 800.0f), 1.0f);
}

TEST_F(FactorsTest, MissingOrShortGeometryTableGivesTheFailureValue) {
  const std::string whole = geometryTableBytes(tableValue);
  struct Case {
    const char* what;
    bool present;
    std::string bytes;
  } cases[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"one byte short", true, whole.substr(0, whole.size() - 1)},
      {"last row missing", true, whole.substr(0, whole.size() - 34 * 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    inst.remove("data/ga.dat");
    if (c.present) inst.write("data/ga.dat", c.bytes);
    for (float D : {4.0f, 100.0f, 800.0f, 900.0f}) EXPECT_EQ(geometryA(1.0f, D), 1.0f) << D;
  }
  // Bytes after the table are not read.
  inst.write("data/ga.dat", whole + "trailing");
  expectRelative(geometryA(2.2f, 90.0f), expectedA(2.2f, 90.0f));
}

TEST_F(FactorsTest, GeometryModeGivesAThenBFromTheChart) {
  const std::string path = put("steel.txt", lawChart({100, 250, 400}));
  struct Case {
    float L, D, temperature;
    double A;  // expected
  } cases[] = {
      {3.0f, 100.0f, 100, expectedA(3.0f, 100.0f)},
      {2.2f, 90.0f, 250, expectedA(2.2f, 90.0f)},
      {2.2f, 90.0f, 175, expectedA(2.2f, 90.0f)},              // between curves
      {0.01f, 30.0f, 100, expectedA(0.05f, 30.0f)},            // L/Do held at 0.05
      {80.0f, 30.0f, 100, expectedA(50.0f, 30.0f)},            // and at 50
      {1.0f, 4.0f, 100, expectedA(1.0f, 4.0f)},                // 4 reads the table's first row
      {1.0f, 3.9f, 100, 1.1 / (double{3.9f} * double{3.9f})},  // below 4 the thick-shell formula
      {1.0f, 3.5f, 100, 1.1 / 12.25},
      {1.0f, 3.0f, 100, 0.1},  // 1.1/9 capped at 0.1
      {20.0f, 1.0f, 100, 0.1},
      {0.5f, 900.0f, 100, thinShell(0.5, 900.0)},
      {0.01f, 900.0f, 100, thinShell(0.05, 900.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.L) + ", " + std::to_string(c.D));
    float A = -7.0f;
    float B = -7.0f;
    EXPECT_EQ(valueab(path, c.L, c.D, &A, c.temperature, &B, 1), 0);
    expectRelative(A, c.A);
    expectRelative(B, lawB(c.A, c.temperature));
    EXPECT_EQ(host.chartCurveValue, c.temperature);
  }
  EXPECT_EQ(messages(), "<missing>");
}

TEST_F(FactorsTest, GeometryModeFailures) {
  const std::string path = put("steel.txt", lawChart({100, 250, 400}));
  float A = -7.0f;
  float B = -7.0f;
  // Above the chart's top curve: B fails, A stays as computed, the chart says why.
  EXPECT_EQ(valueab(path, 3.0f, 100.0f, &A, 450, &B, 1), 1);
  expectRelative(A, expectedA(3.0f, 100.0f));
  EXPECT_EQ(B, 1.0f);
  EXPECT_NE(messages(), "<missing>");

  // No chart.
  A = B = -7.0f;
  EXPECT_EQ(valueab("", 3.0f, 100.0f, &A, 100, &B, 1), 1);
  expectRelative(A, expectedA(3.0f, 100.0f));
  EXPECT_EQ(B, 1.0f);

  // Without the geometry table A is a failure and is not read off the chart as a factor A.
  inst.remove("data/ga.dat");
  for (float D : {4.0f, 100.0f, 900.0f}) {
    A = B = -7.0f;
    EXPECT_EQ(valueab(path, 3.0f, D, &A, 100, &B, 1), 1) << D;
    EXPECT_EQ(A, 1.0f);
    EXPECT_EQ(B, 1.0f);
  }
  // Thick shells need no table.
  EXPECT_EQ(valueab(path, 3.0f, 3.5f, &A, 100, &B, 1), 0);
  expectRelative(B, lawB(1.1 / 12.25, 100));
}

TEST_F(FactorsTest, GeometryTableValueOfOneIsReadOffTheChart) {
  // A table that reads 1.0 is data, not the failure of a missing table: the chart takes that A
  // (at its aMax) and only B decides the result.
  inst.write("data/ga.dat", geometryTableBytes([](int, int) { return 1.0f; }));
  const std::string path = put("steel.txt", lawChart({100, 250, 400}));
  struct Case {
    float L, D, temperature;
  } cases[] = {{3.0f, 100.0f, 100}, {2.2f, 90.0f, 250}, {0.01f, 4.0f, 175}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.L) + ", " + std::to_string(c.D));
    float A = -7.0f;
    float B = -7.0f;
    EXPECT_EQ(valueab(path, c.L, c.D, &A, c.temperature, &B, 1), 0);
    EXPECT_EQ(A, 1.0f);
    expectRelative(B, lawB(0.1, c.temperature));
  }
}

TEST_F(FactorsTest, BFromAAndAFromB) {
  const std::string path = put("steel.txt", lawChart({100, 250, 400}));
  struct Case {
    float temperature;
    float given;
  } cases[] = {{100, 1e-3f}, {250, 3e-4f}, {400, 5e-2f}, {175, 2e-3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temperature);
    float A = c.given;
    float B = -7.0f;
    EXPECT_EQ(valueab(path, 0, 0, &A, c.temperature, &B, 2), 0);
    EXPECT_EQ(A, c.given);
    expectRelative(B, lawB(c.given, c.temperature));

    const float b = static_cast<float>(lawB(c.given, c.temperature));
    A = -7.0f;
    B = b;
    EXPECT_EQ(valueab(path, 0, 0, &A, c.temperature, &B, 3), 0);
    EXPECT_EQ(B, b);
    expectRelative(A, lawA(b, c.temperature), 1e-4);
    EXPECT_EQ(host.chartCurveValue, c.temperature);
  }
  float A = 1e-3f;
  float B = 50.0f;
  EXPECT_EQ(valueab(path, 0, 0, &A, 401, &B, 2), 1);
  EXPECT_EQ(B, 1.0f);
  B = 50.0f;
  EXPECT_EQ(valueab(path, 0, 0, &A, 401, &B, 3), 1);
  EXPECT_EQ(A, 1.0f);
}

TEST_F(FactorsTest, OtherModesComputeNothingButSetTheCurveValue) {
  const std::string path = put("steel.txt", lawChart({100, 250, 400}));
  for (short mode : {0, 4, -1, 100}) {
    SCOPED_TRACE(mode);
    float A = 0.25f;
    float B = 0.5f;
    host.chartCurveValue = -1.0f;
    EXPECT_EQ(valueab(path, 3.0f, 100.0f, &A, 123.0f, &B, mode), 0);
    EXPECT_EQ(A, 0.25f);
    EXPECT_EQ(B, 0.5f);
    EXPECT_EQ(host.chartCurveValue, 123.0f);
  }
  EXPECT_EQ(host.hostMember, 0x5A5A5A5A);
}

TEST_F(FactorsTest, NickelAlloyChartsGoToTheNickelFunctionsInEveryMode) {
  // Seven curves: more than the general chart functions hold, within the nickel ones.
  const Chart seven = lawChart({100, 150, 200, 250, 300, 350, 400});
  const std::string nickel = put("ns334.txt", seven);
  const std::string general = put("plain.txt", seven);
  const float b = static_cast<float>(lawB(1e-3, 200));
  for (const std::string& path : {nickel, general}) {
    SCOPED_TRACE(path);
    const int failed = path == general ? 1 : 0;
    float A = -7.0f;
    float B = -7.0f;
    EXPECT_EQ(valueab(path, 3.0f, 100.0f, &A, 200, &B, 1), failed);
    expectRelative(A, expectedA(3.0f, 100.0f));
    if (!failed) expectRelative(B, lawB(expectedA(3.0f, 100.0f), 200));
    A = 1e-3f;
    EXPECT_EQ(valueab(path, 0, 0, &A, 200, &B, 2), failed);
    if (!failed) expectRelative(B, b);
    B = b;
    EXPECT_EQ(valueab(path, 0, 0, &A, 200, &B, 3), failed);
    if (!failed) expectRelative(A, 1e-3, 1e-4);
  }
}

// The yield-parameter charts take the room-temperature yield strength that m61 gives for the
// material of the last chart choice.
class YieldParameterTest : public MaterialTest {
 protected:
  YieldParameterTest() {
    putIndex({{"Q370R", 20}});
    PropertyRow plate{1, 20, 0, "Q370R", 1, -20, 350, 10, 60, 6, {222, 222, 210, 200, 190, 180}};
    plate.yieldStrength = 410;
    putProperties({plate});
    inst.write("data/ga.dat", geometryTableBytes(tableValue));
  }
  void choose(const char* material) {
    std::string name = material;
    char captionA[20];
    char captionB[20];
    char reserved[] = "";
    ::m71_mat(&host, &name[0], reserved, 3, 1, captionA, captionB);
  }
  int valueab(const std::string& path, float* A, float temperature, float* B, short mode,
              float thickness, int propertyType) {
    std::string buf = path;
    return ::m71_valueab(&host, &buf[0], 3.0f, 100.0f, A, temperature, B, mode, 1, thickness,
                         propertyType);
  }
  m71 host{0.0f, 0, 100.0f, 1, 30.0f, 0};
};

TEST_F(YieldParameterTest, CurveValueIsTheYieldStrengthOfTheChosenMaterial) {
  const Chart chart = lawChart({370, 410, 450});
  for (const char* family :
       {"Q370R-1", "Q370R-2", "Q370R-3", "Q370R-4", "Q370R-5", "Q370R-6", "06Ni9DR"}) {
    SCOPED_TRACE(family);
    const std::string file = std::string("data/") + family + "-chart.txt";
    inst.write(file, chartText(chart));
    const std::string path = "../" + file;
    choose("Q370R");
    float A = 1e-3f;
    float B = -7.0f;
    EXPECT_EQ(valueab(path, &A, 100, &B, 2, 30, 1), 0);
    EXPECT_EQ(host.chartCurveValue, 410.0f);
    expectRelative(B, lawB(1e-3, 410));
    // In every mode, also one that computes nothing.
    host.chartCurveValue = 0;
    EXPECT_EQ(valueab(path, &A, 100, &B, 0, 30, 1), 0);
    EXPECT_EQ(host.chartCurveValue, 410.0f);
    EXPECT_EQ(valueab(path, &A, 100, &B, 1, 30, 1), 0);
    expectRelative(A, expectedA(3.0f, 100.0f));
    expectRelative(B, lawB(expectedA(3.0f, 100.0f), 410));
  }
  EXPECT_TRUE(fake.messages.empty());
}

TEST_F(YieldParameterTest, WithoutTheYieldStrengthTheTemperatureIsTheCurveValue) {
  inst.write("data/Q370R-1.txt", chartText(lawChart({370, 410, 450})));
  const std::string path = "../data/Q370R-1.txt";
  struct Case {
    const char* what;
    const char* material;
    float thickness;
    int propertyType;
    float curveValue;
  } cases[] = {
      {"found", "Q370R", 30, 1, 410},
      {"property type cut to 16 bits", "Q370R", 30, 65536 + 1, 410},
      {"unknown material", "XYZ", 30, 1, 100},
      {"thickness outside the record", "Q370R", 80, 1, 100},
      {"no such property", "Q370R", 30, 11, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    choose(c.material);
    float A = 1e-3f;
    float B = -7.0f;
    EXPECT_EQ(valueab(path, &A, 100, &B, 2, c.thickness, c.propertyType), 0);
    EXPECT_EQ(host.chartCurveValue, c.curveValue);
    // Below the lowest curve the chart reads its lowest curve.
    expectRelative(B, lawB(1e-3, std::max(c.curveValue, 370.0f)));
  }
  // Other charts never look the material up.
  inst.write("data/plain.txt", chartText(lawChart({100, 400})));
  choose("Q370R");
  float A = 1e-3f;
  float B = -7.0f;
  EXPECT_EQ(valueab("../data/plain.txt", &A, 150, &B, 2, 30, 1), 0);
  EXPECT_EQ(host.chartCurveValue, 150.0f);
}

}  // namespace
}  // namespace vesdoc::testing
