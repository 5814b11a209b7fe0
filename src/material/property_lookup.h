// The material property look-up: allowable stress, yield strength at temperature and creep
// rupture strength with modulus, expansion coefficient, kind and density, from the standard
// tables (matn.db, m61.db, EM.db, alpe.db below <data root>\data) and the user library
// (data\User\matu.db). The data root is the profile key NewServerPath, read on every call.
//
// Choices where the tables or the caller give nothing better:
// - matn.db missing or unreadable: the name counts as not in the standard library, so the
//   user library is tried.
// - m61.db missing: one plain message box per call, then code 1 with the failure tail (text 1);
//   the user library is not tried, the message has already told the user.
// - EM.db or alpe.db missing, or a curve number past the end of its file, or a curve with no
//   points: modulus or expansion 0 (none).
// - A property type outside 1-4, 11-14, 21-24: nothing is looked up; code 1, empty type label.
// - A material kind outside 1-7: density 0.
// - A name longer than 19 bytes matches nothing: code 1 (the text quotes its working name).
// - Reason texts longer than 201 bytes are cut at 201 bytes, never inside a double-byte
//   character.
// - Records that break the table invariants never make a read leave a record: a valueCount
//   above its grid or 22 counts as the grid's length, a curve count above 20 as 20, and a
//   temperature above the last point of a curve that has no slot after it takes the value of
//   that last point. Runs of more than 10 records give the bounds of the 10 records from where
//   the walks start.
// - Upper-casing changes the ASCII letters of single-byte characters only; the second byte of
//   a GBK character is left as it is.
// - The kept stress row is updated when the key is formed, i.e. once the name was found in
//   matn.db.
// - User library: the alpe.db shift above 425 degrees uses the materialIndex of the last
//   material record that the name-index scan read (0, no shift, when it read none). A stress
//   row other than 0 and 1 is quoted in text 6 as its number. An own curve of 20 points gives
//   the value of its last point above that point.
// - The plain message about m61.db is titled with the host program's name, as the hosts' own
//   plain messages are.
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
