#include "material/pressure_test_check.h"

#include <cmath>
#include <cstring>

#include "material/property_lookup.h"

namespace vesdoc::material {
namespace {

constexpr float kNoDeviation = -1.0f;
constexpr float kCheckTemperature = 100.0f;

struct PlateRow {
  float above;  // thickness above this (or equal, where atLeast)
  float upTo;   // and at most this
  float c1;
  bool atLeast;
};

// The plate table; 5 mm exactly is a row of its own.
constexpr PlateRow kPlateRows[] = {
    {3.0f, 3.5f, 0.29f, true},    {3.5f, 4.0f, 0.33f, false},    {5.0f, 7.0f, 0.6f, false},
    {7.0f, 25.0f, 0.8f, false},   {25.0f, 30.0f, 0.9f, false},   {30.0f, 34.0f, 1.0f, false},
    {34.0f, 40.0f, 1.1f, false},  {40.0f, 50.0f, 1.2f, false},   {50.0f, 80.0f, 1.8f, false},
    {80.0f, 100.0f, 2.0f, false}, {100.0f, 150.0f, 2.2f, false},
};

float plateDeviation(float t) {
  if (t == 5.0f) return 0.5f;
  for (const PlateRow& r : kPlateRows) {
    const bool low = r.atLeast ? t >= r.above : t > r.above;
    if (low && t <= r.upTo) return r.c1;
  }
  return kNoDeviation;
}

float tubeDeviation(int kind, float t) {
  if (kind == 1) {
    if (t <= 20.0f) return 0.125f;
    if (t > 20.0f) return 0.1f;
    return kNoDeviation;
  }
  if (t >= 20.0f) return 0.02f;
  if (t > 10.0f && t < 20.0f) return 0.2f;
  if (t <= 10.0f) return 0.15f;
  return kNoDeviation;
}

}  // namespace

float thicknessDeviation(int productForm, int kind, float thickness) {
  if (productForm == kForging) return 0.0f;
  if (kind != 1 && kind != 2) return kNoDeviation;
  if (productForm == kPlate) return plateDeviation(thickness);
  if (productForm == kTube) return tubeDeviation(kind, thickness);
  return kNoDeviation;
}

int TestCheck(float testPressure, float innerDiameter, int productForm, const char* materialName,
              float nominalThickness, float corrosionAllowance, float jointEfficiency,
              float allowedStress, float* testStress, float* requiredThickness) {
  MaterialProps props;
  std::memset(&props, 0, sizeof props);
  m61(static_cast<short>(productForm), 0, materialName, kCheckTemperature, nominalThickness,
      &props);
  const int kind = props.kind;

  const double p = testPressure;
  const float delta =
      static_cast<float>(p * innerDiameter / (2.0 * allowedStress * jointEfficiency - p));
  const float c1 = thicknessDeviation(productForm, kind, delta);
  const float effective =
      static_cast<float>(static_cast<double>(nominalThickness) - c1 - corrosionAllowance);
  const float stress = static_cast<float>(p * (static_cast<double>(innerDiameter) + effective) /
                                          (2.0 * effective * jointEfficiency));
  if (testStress != nullptr) *testStress = stress;
  if (!(stress > allowedStress)) return 0;

  auto wholeMillimetres = [&](float deviation) {
    const float t = static_cast<float>(static_cast<double>(delta) + deviation + corrosionAllowance);
    return std::ceil(t);
  };
  float n = wholeMillimetres(c1);
  const float c1AtWhole = thicknessDeviation(productForm, kind, n);
  if (c1AtWhole != c1) n = wholeMillimetres(c1AtWhole);  // once only: the new n is final
  if (requiredThickness != nullptr) *requiredThickness = n;
  return 1;
}

}  // namespace vesdoc::material
