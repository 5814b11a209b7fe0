// The choice of a property record among the run of its key in m61.db: binary search by key,
// selection by thickness range and temperature, the lowest thickness of the run and its
// thickness span. Every operation opens m61.db, reads whole records and closes it again.
#ifndef VESDOC_MATERIAL_RECORD_SELECTION_H_
#define VESDOC_MATERIAL_RECORD_SELECTION_H_

#include <string>

#include "material/material_records.h"

namespace vesdoc::material {

// The walks of the lowest thickness and the thickness span stop after this many steps.
inline constexpr int kMaxRunSteps = 9;
// Tubes whose names carry these standards and "S3" count with shorter upper bounds.
inline constexpr float kSeamlessS3ThickMax = 30.0f;  // "(GB14976)"
inline constexpr float kWeldedS3ThickMax = 8.0f;     // "(GB24593)"

struct Selection {
  PropertyRecord record;  // the chosen record (tube overrides applied where read upwards)
  short recordNumber = -1;
  short code = 0;  // 0, 2 (thickness outside the run) or 3 (temperature outside the record)
};

struct ThicknessSpan {
  float thickMinAll = 0;
  float thickMaxAll = 0;
};

class PropertyTable {
 public:
  // path: m61.db below the data root. propertyType and name (the caller's name as passed)
  // decide the tube overrides.
  PropertyTable(std::string path, short propertyType, const char* name);

  // A record with that key, or -1.
  short m61FindKey(int key);
  // Starting from record (found by m61FindKey), the record whose range holds thickness, and the
  // temperature check on it.
  Selection m61SelectRange(short record, int key, float thickness, float temperature,
                           short propertyType, const char* name);
  // thickMin of the first record of the run (at most kMaxRunSteps back from record).
  float lowestThickness(short record, int key);
  ThicknessSpan thicknessSpan(short record, int key);

  // True once an operation found m61.db missing. The first such operation shows the plain
  // message (titled like the host's own message boxes: its program name); later ones do not.
  bool missing() const { return missing_; }

 private:
  class Reader;
  bool readRecord(Reader& in, long r, bool upwards, PropertyRecord* out);
  void setTubeName(short propertyType, const char* name);
  void applyTubeOverrides(PropertyRecord* record) const;
  short firstOfRun(Reader& in, short record, int key, PropertyRecord* first);

  std::string path_;
  bool tube_;
  bool seamlessS3_;
  bool weldedS3_;
  bool missing_ = false;
};

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_RECORD_SELECTION_H_
