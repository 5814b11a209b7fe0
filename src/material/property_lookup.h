// The material property look-up: allowable stress, yield strength at temperature and creep
// rupture strength with modulus, expansion coefficient, kind and density, from the standard
// tables (matn.db, m61.db, EM.db, alpe.db below <data root>\data) and the user library
// (data\User\matu.db). The data root is the profile key NewServerPath, read on every call.
#ifndef VESDOC_MATERIAL_PROPERTY_LOOKUP_H_
#define VESDOC_MATERIAL_PROPERTY_LOOKUP_H_

#include "material/property_codes.h"
#include "vesdoc/vesdoc.h"

namespace vesdoc::material {

// Looks up propertyType (1-4 allowable stress, 11-14 yield strength at temperature, 21-24
// creep rupture strength; last digit 1 plate, 2 tube, 3 forging, 4 bolt) of materialName at
// temperature (degrees C) and thickness (mm; exactly 0: the lowest thickness of the material).
// stressRow 0 is the higher allowable-stress row, 1 the lower; other values keep the row of
// the last allowable-stress look-up. Fills *props and returns the error code 0-6; on failure
// props->reason holds the Chinese reason text and value, modulus, expansion, kind, density and
// the strengths are 0. materialName is not changed. Not re-entrant.
short m61(short propertyType, short stressRow, const char* materialName, float temperature,
          float thickness, MaterialProps* props);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_PROPERTY_LOOKUP_H_
