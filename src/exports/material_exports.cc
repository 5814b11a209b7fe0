// Exports of the material property look-up: thin, guarded, calling the core.
#include "exports/guard.h"
#include "material/pressure_test_check.h"
#include "material/property_lookup.h"
#include "vesdoc/vesdoc.h"

extern "C" {

VESDOC_API int m61(short propertyType, short stressRow, char* materialName, float temperature,
                   float thickness, MaterialProps* props) {
  // An escaping exception returns 1, and props may then be untouched or partly filled. The cast to
  // int runs inside the body, under the same guard as the look-up.
  return vesdoc::exports::guarded(1, [&] {
    return static_cast<int>(vesdoc::material::m61(propertyType, stressRow, materialName,
                                                  temperature, thickness, props));
  });
}

VESDOC_API int TestCheck(float testPressure, float innerDiameter, int productForm,
                         char* materialName, float nominalThickness, float corrosionAllowance,
                         float jointEfficiency, float allowedStress, float* testStress,
                         float* requiredThickness) {
  // The fallback is 0 here, not the 1 of m61, so one test cannot serve both results. testStress
  // and requiredThickness are left to the core; after an exception they may still hold the
  // caller's earlier values.
  return vesdoc::exports::guarded(0, [&] {
    return vesdoc::material::TestCheck(testPressure, innerDiameter, productForm, materialName,
                                       nominalThickness, corrosionAllowance, jointEfficiency,
                                       allowedStress, testStress, requiredThickness);
  });
}

}  // extern "C"
