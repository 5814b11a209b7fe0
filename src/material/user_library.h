// The user material library data\User\matu.db, the fall-back of the look-up for materials that
// the standard tables do not hold.
#ifndef VESDOC_MATERIAL_USER_LIBRARY_H_
#define VESDOC_MATERIAL_USER_LIBRARY_H_

#include <string>

#include "vesdoc/vesdoc.h"

namespace vesdoc::material {

struct UserRequest {
  std::string dataRoot;
  short propertyType = 0;
  short stressRow = 0;      // as the caller passed it
  std::string workingName;  // upper-cased, without "#"
  float temperature = 0;    // of the look-up (after the floor of 20 for yield strength)
  float thickness = 0;      // the caller's
  int materialIndex = 0;    // the index that the name-index scan read last (0: none)
};

// What the reason texts of codes 4 to 6 quote: the bounds of the last record that had the name
// and the property type but failed a check.
struct UserMismatch {
  float thickMin = 0, thickMax = 0;
  float tempMin = 0, tempMax = 0;
  short recordStressRow = 0;
};

// Scans matu.db for a fitting record. 0: *props filled from it (source 2; the final checks of
// the look-up still apply). Otherwise 1 (no record of the name and type, or no library), 4
// (thickness), 5 (temperature) or 6 (stress row), *props untouched and *mismatch set.
short userLibraryLookup(const UserRequest& request, MaterialProps* props, UserMismatch* mismatch);

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_USER_LIBRARY_H_
