#include "material/factors_ab.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/file_names.h"
#include "material/chart_choice.h"
#include "material/chart_family.h"
#include "material/chart_file.h"
#include "material/chart_interpolation.h"
#include "material/factor_a.h"
#include "material/factor_b.h"
#include "material/property_lookup.h"
#include "platform/text_file.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::material {

// The positions in this list are the column numbers of ga.dat and those in diameterRatioGrid its
// row numbers. Adding, removing or reordering an entry without rewriting the table would shift the
// offsets read.
const float lengthRatioGrid[kLengthRatioCount] = {
    0.05f, 0.06f, 0.08f, 0.1f,  0.12f, 0.14f, 0.16f, 0.2f,  0.24f, 0.3f, 0.4f, 0.5f,
    0.6f,  0.8f,  1.0f,  1.2f,  1.4f,  1.6f,  2.0f,  2.5f,  3.0f,  4.0f, 5.0f, 6.0f,
    8.0f,  10.0f, 12.0f, 14.0f, 16.0f, 20.0f, 25.0f, 30.0f, 40.0f, 50.0f};

const float diameterRatioGrid[kDiameterRatioCount] = {
    4.0f,  5.0f,   6.0f,   8.0f,   10.0f,  15.0f,  20.0f,  25.0f,  30.0f,  40.0f,  50.0f,  60.0f,
    80.0f, 100.0f, 125.0f, 150.0f, 200.0f, 250.0f, 300.0f, 400.0f, 500.0f, 600.0f, 800.0f, 1000.0f};

namespace {

// The geometry functions hold the length ratio to the table's range.
constexpr float kLengthRatioMin = 0.05f;
constexpr float kLengthRatioMax = 50.0f;
// Below this diameter ratio A comes from the formula for thick shells, capped.
constexpr float kThickShellRatio = 4.0f;
constexpr float kThickShellAMax = 0.1f;
// The room temperature at which m61 gives the yield strength of a yield-parameter chart.
constexpr float kRoomTemperature = 20.0f;
constexpr short kHigherStressRow = 0;
constexpr std::size_t kFloatBytes = 4;

float lg(float v) { return static_cast<float>(std::log10(static_cast<double>(v))); }
float pow10(float v) { return static_cast<float>(std::pow(10.0, static_cast<double>(v))); }

bool holdsWholeTable(platform::File& f) {
  std::uint64_t size = 0;
  return f.Size(&size) && size >= kGeometryTableBytes;
}

// The little-endian float at a byte offset; false when it cannot be read whole.
bool readFloatAt(platform::File& f, long offset, float& v) {
  unsigned char b[kFloatBytes];
  std::size_t got = 0;
  if (offset < 0 || !f.Seek(static_cast<std::uint64_t>(offset)) || !f.Read(b, kFloatBytes, &got) ||
      got != kFloatBytes) {
    return false;
  }
  const std::uint32_t bits = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                             std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
  std::memcpy(&v, &bits, sizeof v);
  return true;
}

// For D = 900 and L = 1 this is 4.81e-5 / (1 - 0.015) = 4.89e-5. With L held to at least 0.05 by
// fromGeometry and D above 800, the subtracted term stays below 0.016 and the divisor positive.
float thinShellA(float lengthRatio, float diameterRatio) {
  const double d = diameterRatio;
  return static_cast<float>(1.3 * std::pow(d, -1.5) / (lengthRatio - 0.45 * std::pow(d, -0.5)));
}

// factorA, telling its failures apart from a value of 1.0 read off the table.
float interpolateGeometry(short lengthCount, short diameterCount, const float* lengthGrid,
                          const float* diameterGrid, float lengthRatio, float diameterRatio,
                          short logLength, short logDiameter, short logValue, bool& failed) {
  failed = true;
  platform::FilePtr file = platform::OpenBinary(common::kGeometryTable, platform::OpenMode::kRead);
  if (file == nullptr || !holdsWholeTable(*file) || lengthCount < 2) return kChartFailure;

  const short i = findSegment(lengthCount, lengthGrid, lengthRatio);
  short j = -1;
  for (short k = 1; k <= diameterCount - 2; ++k) {
    if (diameterRatio <= diameterGrid[k]) {
      j = k - 1;
      break;
    }
  }
  if (j < 0) {
    failed = false;
    return thinShellA(lengthRatio, diameterRatio);
  }

  float x0 = lengthGrid[i];
  float x1 = lengthGrid[i + 1];
  float x = lengthRatio;
  if (logLength == 1) {
    if (!(x > 0)) return kChartFailure;
    x0 = lg(x0);
    x1 = lg(x1);
    x = lg(x);
  }
  float y0 = diameterGrid[j];
  float y1 = diameterGrid[j + 1];
  float y = diameterRatio;
  if (logDiameter == 1) {
    if (!(y > 0)) return kChartFailure;
    y0 = lg(y0);
    y1 = lg(y1);
    y = lg(y);
  }
  const float wx[2] = {(x - x1) / (x0 - x1), (x - x0) / (x1 - x0)};
  const float wy[2] = {(y - y1) / (y0 - y1), (y - y0) / (y1 - y0)};

  float sum = 0;
  for (int b = 0; b < 2; ++b) {
    for (int a = 0; a < 2; ++a) {
      const long offset = ((long{j} + b) * kLengthRatioCount + i + a) * long{kFloatBytes};
      float v;
      if (!readFloatAt(*file, offset, v)) return kChartFailure;
      if (logValue == 1) {
        if (!(v > 0)) return kChartFailure;
        v = lg(v);
      }
      sum += wx[a] * wy[b] * v;
    }
  }
  failed = false;
  return logValue == 1 ? pow10(sum) : sum;
}

using BFunction = float (*)(const char*, float, float, short);
using AFunction = float (*)(const char*, float, float, short);

short fromGeometry(BFunction chartFunction, const char* chartPath, float lengthRatio,
                   float diameterRatio, float* A, float curveValue, float* B, short language) {
  float length = lengthRatio;
  if (length < kLengthRatioMin) length = kLengthRatioMin;
  if (length > kLengthRatioMax) length = kLengthRatioMax;
  float a;
  if (diameterRatio < kThickShellRatio) {
    // The square in double precision, as every power of the chart arithmetic.
    a = static_cast<float>(1.1 / std::pow(static_cast<double>(diameterRatio), 2));
    // The cap acts below a ratio of about 3.32: 3.5 gives 0.0898, while 3 gives 0.122 and is cut
    // to 0.1.
    if (a > kThickShellAMax) a = kThickShellAMax;
  } else {
    bool failed = false;
    a = interpolateGeometry(kLengthRatioCount, kDiameterRatioCount, lengthRatioGrid,
                            diameterRatioGrid, length, diameterRatio, 1, 0, 1, failed);
    if (failed) {
      *A = kChartFailure;
      *B = kChartFailure;
      return 1;
    }
  }
  *A = a;
  *B = chartFunction(chartPath, a, curveValue, language);
  return *B == kChartFailure ? 1 : 0;
}

float curveValueFor(const char* chartPath, float temperature, float thickness, int propertyType) {
  if (!isYieldParameterChart(chartPath)) return temperature;
  MaterialProps props{};
  char name[kSavedNameBytes];
  // A fixed number of bytes is copied, so the saved name's buffer must hold at least
  // kSavedNameBytes. m61 works on the copy.
  std::memcpy(name, savedMaterialName(), kSavedNameBytes);
  const short code = m61(static_cast<short>(propertyType), kHigherStressRow, name, kRoomTemperature,
                         thickness, &props);
  return code == 0 ? props.yieldStrength : temperature;
}

}  // namespace

float factorA(short lengthCount, short diameterCount, const float* lengthGrid,
              const float* diameterGrid, float lengthRatio, float diameterRatio, short logLength,
              short logDiameter, short logValue) {
  bool failed = false;
  return interpolateGeometry(lengthCount, diameterCount, lengthGrid, diameterGrid, lengthRatio,
                             diameterRatio, logLength, logDiameter, logValue, failed);
}

short abFromGeometry(const char* chartPath, float lengthRatio, float diameterRatio, float* A,
                     float curveValue, float* B, short language) {
  return fromGeometry(chartB, chartPath, lengthRatio, diameterRatio, A, curveValue, B, language);
}

short abFromGeometryNickel(const char* chartPath, float lengthRatio, float diameterRatio, float* A,
                           float curveValue, float* B, short language) {
  return fromGeometry(chartBNickel, chartPath, lengthRatio, diameterRatio, A, curveValue, B,
                      language);
}

short valueab(m71& self, const char* chartPath, float lengthRatio, float diameterRatio, float* A,
              float temperature, float* B, short mode, short language, float thickness,
              int propertyType) {
  self.chartCurveValue = curveValueFor(chartPath, temperature, thickness, propertyType);
  const bool nickel = isNickelAlloyChart(chartPath);
  const float c = self.chartCurveValue;
  switch (mode) {
    case kModeGeometry: {
      const short r =
          nickel ? abFromGeometryNickel(chartPath, lengthRatio, diameterRatio, A, c, B, language)
                 : abFromGeometry(chartPath, lengthRatio, diameterRatio, A, c, B, language);
      return r == 1 ? 1 : 0;
    }
    case kModeBFromA: {
      const BFunction fn = nickel ? chartBNickel : chartB;
      *B = fn(chartPath, *A, c, language);
      return *B == kChartFailure ? 1 : 0;
    }
    case kModeAFromB: {
      // The A functions take the curve value before B, the B functions take it after A. Both
      // pointer types are the same, so the compiler does not catch a swap.
      const AFunction fn = nickel ? chartANickel : chartA;
      *A = fn(chartPath, c, *B, language);
      return *A == kChartFailure ? 1 : 0;
    }
    default:
      return 0;
  }
}

}  // namespace vesdoc::material
