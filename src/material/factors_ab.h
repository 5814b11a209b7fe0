// Factors A and B of the external-pressure charts for the hosts: A from the geometry of a
// cylindrical shell (the geometry table ga.dat, or a formula outside it) and B from the chart,
// B from a given A, or A from a given B.
//
// ga.dat ("../data/ga.dat", relative to BIN) holds kDiameterRatioCount rows of
// kLengthRatioCount little-endian 32-bit floats: factor A at diameterRatioGrid[r] (Do/de) and
// lengthRatioGrid[c] (L/Do) lies at byte offset (r * kLengthRatioCount + c) * 4.
#ifndef VESDOC_MATERIAL_FACTORS_AB_H_
#define VESDOC_MATERIAL_FACTORS_AB_H_

#include <cstddef>

struct m71;

namespace vesdoc::material {

inline constexpr short kLengthRatioCount = 34;
inline constexpr short kDiameterRatioCount = 24;
inline constexpr std::size_t kGeometryTableBytes =
    std::size_t{kLengthRatioCount} * kDiameterRatioCount * 4;
extern const float lengthRatioGrid[kLengthRatioCount];
extern const float diameterRatioGrid[kDiameterRatioCount];

// What valueab computes.
inline constexpr short kModeGeometry = 1;  // *A from the geometry, then *B
inline constexpr short kModeBFromA = 2;
inline constexpr short kModeAFromB = 3;

// Factor A at (lengthRatio, diameterRatio), interpolated in ga.dat between the four values
// around it (flags of 1: log10 on that axis or on the values). Above the second-last diameter
// grid value the thin-shell formula 1.3 D^-1.5 / (L - 0.45 D^-0.5) gives A without reading
// the values. Gives the failure value 1.0 when ga.dat cannot be opened or is shorter than the
// whole table (a short table is as good as none), and when a value read is not positive while
// logValue is 1.
float factorA(short lengthCount, short diameterCount, const float* lengthGrid,
              const float* diameterGrid, float lengthRatio, float diameterRatio, short logLength,
              short logDiameter, short logValue);

// Mode 1: *A from the geometry (lengthRatio held to 0.05 .. 50; below a diameter ratio of 4,
// A = 1.1 / D^2 up to 0.1), then *B from the chart at that A. Returns 1 when *B is the failure
// value, else 0. When factor A fails (ga.dat missing or short) *A and *B get the failure value
// and the result is 1: a failure is never passed on to the chart as a factor A. A factor A of
// 1.0 read off the table is no failure: it goes on to the chart like any other.
short abFromGeometry(const char* chartPath, float lengthRatio, float diameterRatio, float* A,
                     float curveValue, float* B, short language);
// The same on a nickel-alloy chart.
short abFromGeometryNickel(const char* chartPath, float lengthRatio, float diameterRatio, float* A,
                           float curveValue, float* B, short language);

// The member function m71::valueab, with the host's object first. Sets self.chartCurveValue in
// every mode (the material's room-temperature yield strength for a yield-parameter chart when
// m61 finds it under savedMaterialName(), else temperature), then computes by mode with the
// nickel-alloy or the general chart functions. 0 on success, 1 when the value computed is the
// failure value 1.0; any other mode computes nothing and gives 0.
short valueab(m71& self, const char* chartPath, float lengthRatio, float diameterRatio, float* A,
              float temperature, float* B, short mode, short language, float thickness,
              int propertyType);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_FACTORS_AB_H_
