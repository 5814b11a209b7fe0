// The test-pressure check of a cylindrical shell: the test stress from the nominal thickness
// less the product's thickness deviation C1 and the corrosion allowance, against the allowed
// stress, and the whole-millimetre thickness that would do.
#ifndef VESDOC_MATERIAL_PRESSURE_TEST_CHECK_H_
#define VESDOC_MATERIAL_PRESSURE_TEST_CHECK_H_

namespace vesdoc::material {

// Product forms (also the m61 property type of their allowable stress).
inline constexpr int kPlate = 1;
inline constexpr int kTube = 2;
inline constexpr int kForging = 3;

// C1 in mm by product form, material kind (1 carbon and low-alloy, 2 high-alloy steel) and
// thickness; -1 where the tables have no row or no table.
float thicknessDeviation(int productForm, int kind, float thickness);

// Writes *testStress always and *requiredThickness only when the result is 1 (the test stress
// exceeds allowedStress). The material kind comes from m61 at 100 degrees C; a failing look-up
// leaves kind 0 and the check runs on with that kind's C1.
int TestCheck(float testPressure, float innerDiameter, int productForm, const char* materialName,
              float nominalThickness, float corrosionAllowance, float jointEfficiency,
              float allowedStress, float* testStress, float* requiredThickness);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_PRESSURE_TEST_CHECK_H_
