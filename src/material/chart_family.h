// Chart families: case-sensitive substring tests on the whole chart path as passed, folder
// names included (a folder named "copper" makes every chart below it a copper chart).
#ifndef VESDOC_MATERIAL_CHART_FAMILY_H_
#define VESDOC_MATERIAL_CHART_FAMILY_H_

namespace vesdoc::material {

bool isNickelAlloyChart(const char* path);
bool isCopperChart(const char* path);
// Curves by room-temperature yield strength ("Q370R-1" .. "Q370R-6", "06Ni9DR").
bool isYieldParameterChart(const char* path);

// Whether B between the curves of this chart comes from interpCurves rather than interp2.
// "16mnr" counts only for a curve value above 20 and below 300; forFactorA adds "4tiao".
bool isAcrossCurveChart(const char* path, float curveValue, bool forFactorA);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_CHART_FAMILY_H_
